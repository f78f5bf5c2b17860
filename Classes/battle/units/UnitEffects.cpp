/*
 * Keeps the skeletons and sprites that hang on one unit while a buff, a passive or an aura lasts.
 * Each skeleton has one slot in m_rigs, indexed by UnitEffect, and an empty slot means that the
 * unit lacks the effect. show() fills a slot, release() empties it, and update() steps what is in
 * between, except for the passive skeleton, which updatePassiveRigNode() steps. The order of the
 * enumerators matters, because update() and releaseAll() cut their ranges out of it. Ice, shield
 * and wizard mark are plain sprites that run by actions, and the aura circles lie on the character
 * layer instead of on the unit.
 */
#include "battle/units/UnitEffects.h"

#include "battle/effects/BattleEffects.h"
#include "battle/units/BuffManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/UnitRules.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace engine;
using namespace engine::act;

namespace {

// Orders among the children of the unit, except for kAuraZ, which is an order on the character
// layer.
constexpr int kBackWaveZ = 4;
constexpr int kFrontWaveZ = 6;
constexpr int kEffectZ = 9;
constexpr int kWizardMarkZ = 10;
constexpr int kAuraZ = 48;

constexpr float kSmallScale = 0.6f;
// The unit height at which the ice is drawn at its own size: a unit 110 high gets it at scale 2.
// kShieldHeight works the same way for the shield.
constexpr float kIceHeight = 55;
constexpr float kShieldHeight = 50;
constexpr float kSpeedMarkTime = 0.6f;

// Types 21 to 26 pick the six colours in turn, so type 23 has index 2 and takes {255, 130, 138}.
constexpr int kFirstWizardMark = 21;
constexpr std::array<Color3, 6> kWizardMarkColors{
    {{255, 255, 255}, {255, 196, 255}, {255, 130, 138}, {172, 255, 127}, {255, 196, 44}, {255, 255, 44}}};

bool isWarlordOrGolem(const CharacterTemplate& row) {
    return row.isWarlord() || row.isGolem();
}

bool isLarge(const CharacterTemplate& row) {
    return isWarlordOrGolem(row) || row.isCyclops() || row.isEnt() || row.isDeathWorm() || row.isIceQueen() ||
           row.isLamia() || row.isYetiNormal() || row.isBossType();
}

}  // namespace

// The look that show() gives to a skeleton. Several callers fill it by position, so a change in
// the order of the fields would silently shift their values. The views must outlive the call to
// show().
struct UnitEffects::Art {
    std::string name;  // Of its skeleton and its sheet.
    std::string_view animation;
    std::string_view skin = "001_01";
    float y = 0;
    float scale = 1;
    int z = kEffectZ;
    bool loop = true;
    bool flipped = false;
    // Built from the name, which is declared first and therefore already set: "effect_star" gives
    // "effect/effect_star.plist".
    std::string sheet = "effect/" + name + ".plist";
};

Vec2 UnitEffects::drawScatter() {
    // Two statements fix the order of the draws, x before y.
    const int x = Util::getRandom(30) - 15;
    const int y = Util::getRandom(30) - 15;
    return {x, y};
}

// Returns null both when the unit already has the effect and when the skeleton could not be made.
// An effect that is present is left as it is, so a caller that wants to start it again must
// release it first.
RigAniNode* UnitEffects::show(UnitEffect effect, const Art& art) {
    if (has(effect)) return nullptr;
    auto* data =
        SkeletonDataResourceManager::sharedInstance()->createSkeletonData("rig/" + art.name + ".skel", art.sheet);
    // The slot takes the result before the null check, so after a failure it is empty and a later
    // call tries again.
    RigAniNode* rig = node(effect) = m_unit.addChild(RigAniNode::create(data, art.animation, art.loop), art.z);
    if (!rig) return nullptr;
    rig->setSkin(art.skin);
    rig->setFlippedX(art.flipped);
    rig->setPosition(0, art.y);
    rig->setScale(art.scale);
    return rig;
}

// Covers the effects whose look follows from the unit alone. For the web, the waves and the water
// ball it does nothing.
void UnitEffects::create(UnitEffect effect) {
    const float middle = m_unit.getHeight() * 0.5f;
    switch (effect) {
        case UnitEffect::Stun:
            show(effect, {.name = "effect_star", .animation = "star_002", .y = m_unit.getHeight() - 5});
            break;
        case UnitEffect::Thunder:
            if (isWarlordOrGolem(m_unit.row())) {
                // Warlords and golems have a skeleton of their own at full scale; other units
                // share the second one at half scale.
                show(effect, {"banshee_discharge_002_01", "discharge", "002_01", middle});
            } else {
                show(effect, {"banshee_discharge_001_01", "discharge", "001_01", middle, 0.5f});
            }
            break;
        case UnitEffect::Fire: show(effect, {"dot_damage_fire_001_01", "damage"}); break;
        case UnitEffect::DefenderShield: show(effect, {"b_d_protective", "defend"}); break;
        case UnitEffect::BeastWarlordOrb:
            show(effect, {.name = "b_warlord_orb", .animation = "attack", .y = middle});
            break;
        case UnitEffect::EinherjarWarlordOrb:
            show(effect, {.name = "ein_warlord_orb", .animation = "attack", .y = middle});
            break;
        case UnitEffect::WizardPush:
            show(effect, {.name = "ein_wizard_push", .animation = "defend", .y = middle});
            break;
        // Shares its slot with createPassiveBladeDefense(), so whichever comes first stays until
        // it is released.
        case UnitEffect::Passive: show(effect, {"ein_warrior_protective", "defend"}); break;
        default:  // The others come in several looks, and have their own operations.
            break;
    }
}

// node() yields a reference to the slot, so clearing it also makes has() answer false and lets
// show() work again.
void UnitEffects::release(UnitEffect effect) {
    removeAndClear(node(effect));
}

void UnitEffects::setVisible(UnitEffect effect, bool visible) {
    if (has(effect)) node(effect)->setVisible(visible);
}

void UnitEffects::setScale(UnitEffect effect, float scale) {
    if (has(effect)) node(effect)->setScale(scale);
}

void UnitEffects::update(float dt) {
    // Steps the effects declared before Wave, which need nothing but time. A new effect that only
    // loops belongs in front of Wave, or it stands still. Passive is left out because it would
    // advance twice if it were stepped here too.
    for (RigAniNode* rig : std::span(m_rigs).first(static_cast<std::size_t>(UnitEffect::Wave))) {
        if (rig) rig->update(dt);
    }
    updateRusalkaWave(dt);
    updateWaterBallEffect(dt);
    // Clamped, so that a spent slot comes back to the 0 it began with: in steps of 0.25 it goes
    // 0.6, 0.35, 0.1, 0.
    for (SpeedMark& mark : m_speedMarks) mark.timeLeft = std::max(mark.timeLeft - dt, 0.0f);
}

void UnitEffects::updateRusalkaWave(float dt) {
    // The back wave advances in a statement of its own and the front wave as the left operand, so
    // neither is skipped. A unit with the small wave has an empty front slot, which answers false.
    const bool backEnded = advancePhases(UnitEffect::Wave, "appearance_begin", "appearance_loop", dt);
    if (advancePhases(UnitEffect::FrontWave, "appearance_begin", "appearance_loop", dt) || backEnded) {
        releaseRusalkaWave();
    }
}

void UnitEffects::updateWaterBallEffect(float dt) {
    if (advancePhases(UnitEffect::WaterBall, "attack_begin", "attack_loop", dt)) release(UnitEffect::WaterBall);
}

// An effect starts with `begin` unlooped, is switched to `loop` here, and stays there until a
// playEndAni method plays its end.
bool UnitEffects::advancePhases(UnitEffect effect, std::string_view begin, std::string_view loop, float dt) {
    RigAniNode* rig = node(effect);
    if (!rig) return false;
    rig->update(dt);
    if (!rig->isEndAni()) return false;
    // An animation other than `begin` that has finished is taken for the end. This relies on the
    // loop being played with looping on, since a loop that reported its end would get the effect
    // removed.
    if (rig->getAniName() != begin) return true;
    rig->playAni(loop, true);
    return false;
}

void UnitEffects::releaseAll() {
    // Starting at Web spares Stun, which must therefore remain the first enumerator.
    for (RigAniNode*& rig : std::span(m_rigs).subspan(static_cast<std::size_t>(UnitEffect::Web))) removeAndClear(rig);
    removeAndClear(m_ice);
    removeAndClear(m_shield);
    removeAndClear(m_wizardMark);
    releaseAttackSpeedUpEffect();
    releaseAura();
}

void UnitEffects::createBuffSpiderWebEffect(int kind) {
    constexpr std::array kNames{"g_spider_web_002_01", "berserker_bomb_002_01"};
    // The range check protects the index into kNames. With an unknown kind, or on a dead unit,
    // nothing is shown.
    if (m_unit.isDie() || kind < 0 || kind >= std::ssize(kNames)) return;
    show(UnitEffect::Web, {kNames[kind], "lock", "002_01", 0, isLarge(m_unit.row()) ? 1 : kSmallScale});
}

void UnitEffects::playBuffSpiderWebBreakEffect(int kind) {
    release(UnitEffect::Web);
    // The web is gone even when no battle effects exist to show the break. The burst is given a
    // position, half the unit's height above its feet.
    if (auto* effects = BattleEffects::current()) {
        effects->playEffectSpiderWebBreak(kind, m_unit.getPosition() + Vec2{0, m_unit.getHeight() * 0.5f},
                                          isWarlordOrGolem(m_unit.row()) ? 1 : kSmallScale, battlefield::kSmallEffectZ);
    }
}

void UnitEffects::createWaterBallEffect() {
    // Without this release show() would refuse, and a second water ball would not start again from
    // attack_begin.
    release(UnitEffect::WaterBall);
    show(UnitEffect::WaterBall, {.name = "ru_wizard_waterdrop",
                                 .animation = "attack_begin",
                                 .y = m_unit.getHeight() * 0.5f,
                                 .scale = isLarge(m_unit.row()) || m_unit.row().isDeathKnight() ? 1 : kSmallScale,
                                 .loop = false});
}

// Only starts the last phase. updateWaterBallEffect() removes the skeleton once that has run out,
// so update() must keep being called.
void UnitEffects::playEndAniWaterBallEffect() {
    if (has(UnitEffect::WaterBall)) node(UnitEffect::WaterBall)->playAni("attack_end", false);
}

void UnitEffects::createRusalkaWave() {
    // Not looped, so that advancePhases() can see the beginning finish.
    const auto raise = [this](UnitEffect wave, const char* name, std::string_view skin, int z) {
        show(wave, {name, "appearance_begin", skin, 0, 1, z, false, m_unit.isFaceRight()});
    };
    releaseRusalkaWave();
    // The big wave is a pair at orders 4 and 6, leaving room between them; the small one is a
    // single skeleton at order 6.
    if (m_unit.row().isRusalkaGolem() || m_unit.row().isRusalkaWarlord()) {
        raise(UnitEffect::Wave, "ru_wave_big_001_02", "001_02", kBackWaveZ);
        raise(UnitEffect::FrontWave, "ru_wave_big_001_01", "001_01", kFrontWaveZ);
    } else {
        raise(UnitEffect::Wave, "ru_wave_small_001_01", "001_01", kFrontWaveZ);
    }
    // The release above refreshed the state sprite while both slots were empty, so it is refreshed
    // again now that they are filled.
    m_unit.getBuffManager().refreshStateSprite();
}

void UnitEffects::playEndAniRusalkaWave() {
    for (const UnitEffect wave : {UnitEffect::Wave, UnitEffect::FrontWave}) {
        if (has(wave)) node(wave)->playAni("appearance_end", false);
    }
}

void UnitEffects::releaseRusalkaWave() {
    release(UnitEffect::Wave);
    release(UnitEffect::FrontWave);
    m_unit.getBuffManager().refreshStateSprite();
}

void UnitEffects::createPassiveBladeDefense() {
    const std::string& skin = m_unit.getSkinName();
    // The skin's name picks the skeleton as well as the skin in it: with "001_01" the skeleton is
    // einherjar_archer_knife_shield_001_01. "start" runs once, after which updatePassiveRigNode()
    // goes over to "loop".
    show(UnitEffect::Passive, {.name = "einherjar_archer_knife_shield_" + skin,
                               .animation = "start",
                               .skin = skin,
                               .loop = false,
                               .flipped = m_unit.isHumanTeam()});
}

void UnitEffects::playAniPassiveRigNode(std::string_view animation, bool loop) {
    RigAniNode* rig = node(UnitEffect::Passive);
    // Asking for the animation that is already playing must not start it afresh.
    if (!rig || rig->getAniName() == animation) return;
    // Once this archer has reached "loop" it stays there, whatever is asked for.
    if (m_unit.row().isEinherjarBerserkerArcher() && rig->getAniName() == "loop") return;
    rig->playAni(animation, loop);
}

void UnitEffects::updatePassiveRigNode(float dt) {
    RigAniNode* rig = node(UnitEffect::Passive);
    if (!rig) return;
    rig->update(dt);
    // Whatever has finished gives way to "loop", so a caller can play a single animation and need
    // not restore the loop itself.
    if (rig->isEndAni()) rig->playAni("loop", true);
}

// Keeps no record of the sprite. The caller holds the pointer and guards against adding a second
// one.
Sprite* UnitEffects::addSprite(std::string_view frame) {
    AnimationResourceManager::sharedInstance()->initAnimation();
    return m_unit.addChild(Sprite::createWithFrameName(frame), kEffectZ);
}

void UnitEffects::createBuffIceEffect() {
    if (m_ice || m_unit.isDie()) return;
    m_ice = addSprite("ice_hold_a_01.png");
    if (!m_ice) return;
    // Anchored at the bottom, the ice grows upwards from the feet when it is scaled.
    m_ice->setAnchorPoint(anchor::kBottom);
    m_ice->setScale(m_unit.getHeight() / kIceHeight);
    const Animation freezing = AnimationResourceManager::sharedInstance()->getAniIceHoldEffect();
    m_ice->runAction(repeatForever(sequence(animate(freezing), delay(0.5f))));
}

void UnitEffects::playBuffIceBreakEffect() {
    removeAndClear(m_ice);
    if (auto* effects = BattleEffects::current()) {
        // The same scale as the ice had, so that the pieces match the block.
        effects->playIceHoldBreakEffect(m_unit.getPosition(), m_unit.getHeight() / kIceHeight);
    }
}

void UnitEffects::createBuffSuperEffect() {
    if (m_shield || m_unit.row().isOrcWarrior()) return;
    m_shield = addSprite("state_shield_effect.png");
    if (!m_shield) return;
    m_shield->setAnchorPoint(anchor::kBottom);
    m_shield->setScale(m_unit.getHeight() / kShieldHeight);
}

void UnitEffects::releaseBuffSuperEffect() {
    removeAndClear(m_shield);
}

void UnitEffects::playAttackSpeedUpEffect() {
    const auto mark =
        std::ranges::find_if(m_speedMarks, [](const SpeedMark& slot) { return Util::isBelow(slot.timeLeft, 0.0f); });
    // With all four slots busy the mark is dropped, and this must happen before drawScatter(), so
    // that a dropped mark draws no random numbers.
    if (mark == m_speedMarks.end()) return;
    // Drawn before the sprite is made, so the shared generator advances equally whether or not the
    // picture is found.
    const Vec2 position = Vec2{0, m_unit.getHeight() - 20} + drawScatter();
    Sprite* sprite = addSprite("state_attackspeedup.png");
    *mark = {kSpeedMarkTime, sprite};
    if (!sprite) return;
    sprite->setPosition(position);
    // Rises 20 points in 0.2 + 0.4 seconds, which is kSpeedMarkTime, and then removes itself. The
    // slot holds only a weak pointer for that reason.
    sprite->runAction(sequence(moveBy(0.2f, {0, 10}), spawn(moveBy(0.4f, {0, 10}), fadeOut(0.4f)), removeSelf()));
}

void UnitEffects::releaseAttackSpeedUpEffect() {
    for (SpeedMark& mark : m_speedMarks) {
        m_unit.removeChild(mark.sprite.get());
        // Frees the slot at once instead of after the rest of its time.
        mark = {};
    }
}

void UnitEffects::playWizardBuffEffect(int type) {
    if (!m_wizardMark) m_wizardMark = addSprite("wizard_skill_effect_01.png");
    if (!m_wizardMark) return;
    // The sprite is kept and used again. The last run left it faded out at scale 2, or may still
    // be going, so its actions are stopped and its scale and opacity set anew.
    m_wizardMark->stopAllActions();
    m_wizardMark->setZOrder(kWizardMarkZ);
    m_wizardMark->setBlendFunc(blend::kAdditive);
    m_wizardMark->setPosition(27 * battlefield::forward(m_unit.isHumanTeam()), 55);
    m_wizardMark->setScale(1);
    m_wizardMark->setOpacity(kOpaque);
    // A type outside 21 to 26 leaves the sprite's present colour.
    if (const int index = type - kFirstWizardMark; index >= 0 && index < std::ssize(kWizardMarkColors)) {
        m_wizardMark->setColor(kWizardMarkColors[index]);
    }
    m_wizardMark->runAction(sequence(scaleTo(0.4f, 2), fadeOut(0.1f)));
}

void UnitEffects::createAura() {
    // The first circle stands for the whole aura, so a second call changes nothing.
    if (m_unit.isInCage() || m_circles[0]) return;
    const CharacterTemplate& row = m_unit.row();
    if (row.isWizard()) {
        addAuraCircle(0, "wizard_aura.png");
        addAuraCircle(1, "wizard_aura_2.png");
        // A wizard's two circles start hidden, to be shown by setAuraVisible(), and they skip the
        // scaling below.
        setAuraVisible(false);
        return;
    }
    const bool hasAura = row.aura_buff_id1 > 0;
    // These two warlords have a circle even without an aura buff; other warlords and death knights
    // need one.
    if (row.isBeastWarlord() || row.isEinherjarBerserkerWarlord() ||
        (hasAura && (row.isWarlord() || row.isDeathKnight()))) {
        // The word "empty" in the table counts as no name, and the default image is used.
        const bool named = !row.aura_resource_name.empty() && row.aura_resource_name != "empty";
        addAuraCircle(0, named ? row.aura_resource_name : "warlord_aura.png");
    } else if (hasAura && row.isWitch()) {
        addAuraCircle(0, "wizard_aura.png");
    }
    // Makes the circle as wide as the aura's scope: an image 100 wide becomes scale 2 for a scope
    // of 200.
    if (m_circles[0]) m_circles[0]->setScale(m_unit.getAuraScope() / m_circles[0]->getContentWidth());
}

void UnitEffects::addAuraCircle(int index, std::string_view image) {
    Node* layer = CharacterManager::sharedCharacterManager()->getCharacterLayer();
    Sprite* circle = layer ? layer->addChild(Sprite::create("ui_nonpack/" + std::string(image)), kAuraZ) : nullptr;
    if (!circle) return;
    // A one-time placement. As a child of the layer the circle does not follow the unit by itself.
    circle->setPosition(m_unit.getPosition());
    circle->setBlendFunc(blend::kAdditive);
    m_circles[index] = circle;
}

void UnitEffects::releaseAura() {
    for (RefPtr<Sprite>& circle : m_circles) {
        // Dropping the reference alone would leave the circle on the layer, which holds it too.
        if (circle) circle->removeFromParent();
        circle = nullptr;
    }
}

void UnitEffects::setAuraVisible(bool visible) {
    for (Sprite* circle : m_circles) {
        if (circle) circle->setVisible(visible);
    }
}
