/*
 * Places numbers, short texts and a speech bubble over one unit. Damage numbers, resist texts and
 * buff names pass through stack, which lifts the earlier entries while m_stackTime is running;
 * buff damage and buff texts get a random height instead and are not stacked. The two update
 * functions have to be called with the elapsed time, because they run down the stack, the resist
 * cool-downs and the bubble.
 */
#include "battle/units/UnitTexts.h"

#include "battle/effects/BattleEffects.h"
#include "battle/units/Buff.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/DamageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Fonts.h"
#include "foundation/Text.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr float kNumberHeight = 10;
constexpr float kCriticalHeight = 28;
constexpr float kTextHeight = 11;
// How long an entry stays in m_stack and can still be pushed up, in the unit of dt.
constexpr float kStackedLife = 0.6f;

constexpr int kBubbleZ = 1000;
constexpr int kSmallBubble = 1;
constexpr int kPictureBubble = 3;
constexpr Color3 kBubbleInk{61, 43, 43};

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

std::string textOrNothing(TextId id) {
    return id > TextId{} ? formatText(id) : std::string();
}

}  // namespace

Vec2 UnitTexts::overhead() const {
    return m_unit.getPosition() + Vec2{0, m_unit.getHeight() + 15};
}

void UnitTexts::playDamageNumber(int amount, HitKind kind) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    const bool large = kind == HitKind::Critical || kind == HitKind::EinherjarCritical;
    stack(effects->playDamageNumber(overhead(), amount, kind, m_unit.isHumanTeam()),
          large ? kCriticalHeight : kNumberHeight);
}

void UnitTexts::playResistText(Resist resist, TextId text) {
    // Each Resist value has its own slot, so a poison text does not hold back a stun text.
    // Resist::Count is the array's size and must not be passed.
    float& cooldown = m_resistCooldowns[static_cast<std::size_t>(resist)];
    if (Util::isOver(cooldown, 0.0f)) return;
    cooldown = globals().m_resistTextInterval;
    if (auto* effects = BattleEffects::current()) {
        stack(effects->playStateResistText(overhead(), textOrNothing(text)), kTextHeight);
    }
}

void UnitTexts::playActiveBuffName(TextId text) {
    if (auto* effects = BattleEffects::current()) {
        stack(effects->playActiveBuffName(overhead(), textOrNothing(text)), kTextHeight);
    }
}

void UnitTexts::stack(const FloatingNumber& number, float height) {
    if (!number.node) return;
    // Once the interval has run out, the newcomer pushes nothing.
    if (Util::isOver(m_stackTime, 0.0f)) {
        // A full stack is forgotten, not trimmed, so this number lifts none of the earlier ones.
        if (std::ssize(m_stack) >= globals().m_maxDamageNumbers) m_stack.clear();
        for (const Stacked& earlier : m_stack) {
            // The stack doesn't own its nodes: one may be gone, or DamageManager may no longer
            // know its id.
            if (!earlier.node || !DamageManager::sharedInstance()->isData(earlier.id)) continue;
            // Half of both heights keeps neighbours apart: a critical (28) after a normal number
            // (10) lifts by 19. All earlier entries rise by the same step, so their own gaps stay.
            earlier.node->setPositionY(earlier.node->getPositionY() + (m_lastHeight + height) * 0.5f);
        }
    }
    // Every newcomer restarts the interval, so a steady run of hits keeps stacking.
    m_stackTime = globals().m_damageNumberInterval;
    m_stack.push_back({number.id, number.node, kStackedLife});
    m_lastHeight = height;
}

void UnitTexts::playBuffDamageNumber(int amount, const Buff& buff) {
    // Drawn even where nothing is shown, so that the sequence is the same on every screen.
    const Vec2 at = m_unit.getPosition() + Vec2{0, m_unit.getHeight()} + Vec2{0, Util::getRandom(10) - 5};
    if (auto* effects = BattleEffects::current()) {
        effects->playBuffDamageNumber(at, amount, buff.getBuffTemplate(), std::min(buff.getCount(), Buff::kFullStack),
                                      m_unit.isHumanTeam());
    }
}

void UnitTexts::playBuffText(TextId text) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    const Vec2 at = m_unit.getPosition() + Vec2{0, m_unit.getHeight() * 0.5f} + Vec2{0, Util::getRandom(20)};
    effects->playBuffText(at, textOrNothing(text));
}

void UnitTexts::updateDamageNumber(float dt) {
    for (Stacked& number : m_stack) number.life -= dt;
    std::erase_if(m_stack, [](const Stacked& number) { return Util::isBelow(number.life, 0.0f); });
    if (m_stackTime > 0 && timers::countDown(m_stackTime, dt)) {
        m_stackTime = 0;
        // This only drops weak pointers; it takes nothing off the screen.
        m_stack.clear();
    }
    for (float& cooldown : m_resistCooldowns) cooldown = std::max(cooldown - dt, 0.0f);
}

void UnitTexts::showSpeechBubble(int type, float duration, TextId text, std::string_view imageName) {
    removeSpeechBubble();
    // With a duration of zero or less the countdown never starts, and the bubble stays until it is
    // hidden or replaced.
    m_bubbleTime = duration;
    m_bubble = m_unit.addChild(Sprite::create("ui_nonpack/" + std::string(imageName)), kBubbleZ);
    if (!m_bubble) return;

    const bool small = type == kSmallBubble;
    const float y = m_unit.getHeight() + (small ? 20.0f : type == kPictureBubble ? 14.0f : 34.0f);
    // The bubble starts 15 below its place, overshoots by 4 and settles. For a unit of height 60 a
    // small bubble goes from 65 to 84 to 80, in the same 0.2 seconds as the fade.
    m_bubble->setPosition(0, y - 15);
    m_bubble->setOpacity(0);
    // Lets the words fade together with the bubble, whose child they are.
    m_bubble->setCascadeOpacityEnabled(true);
    m_bubble->runAction(spawn(sequence(moveTo(0.15f, {0, y + 4}), moveTo(0.05f, {0, y})), fadeIn(0.2f)));
    if (type == kPictureBubble || text <= TextId{}) return;

    if (Label* words = m_bubble->addChild(Label::create(formatText(text), kGameFont, small ? 10 : 12))) {
        words->setColor(kBubbleInk);
        words->setAlignment(HAlign::Center);
        words->setPosition(small ? Vec2{40, 23} : Vec2{58, 34});
    }
}

void UnitTexts::updateSpeechBubble(float dt) {
    if (m_bubbleTime > 0 && timers::countDown(m_bubbleTime, dt)) hideSpeechBubble();
}

void UnitTexts::hideSpeechBubble() {
    // Stops the countdown, so that a bubble hidden early is not hidden a second time.
    m_bubbleTime = 0;
    if (!m_bubble) return;
    const float y = m_bubble->getPositionY();
    // A rise still under way would otherwise move the bubble against the actions below, which
    // start from its present height.
    m_bubble->stopAllActions();
    m_bubble->runAction(sequence(moveTo(0.15f, {0, y + 4}), spawn(moveTo(0.2f, {0, y - 15}), fadeOut(0.2f)),
                                 after(0.1f, [this] { removeSpeechBubble(); })));
}

void UnitTexts::removeSpeechBubble() {
    if (!m_bubble) return;
    engine::log("[CharacterBase::onRemoveSpeechBubble]");
    removeAndClear(m_bubble);
}
