/*
 * Shows the short-lived numbers, words and icons that rise from a spot on the ground layer. A
 * digit strip, picture or text is built first and then handed to pop, slam or drift, and these
 * motions end by removing the node they run on. Damage numbers, resist texts and active buff names
 * sit in a container that is registered with DamageManager and returned to the caller; the other
 * kinds go straight onto the layer and give nothing back.
 */
#include <fmt/format.h>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/units/DamageManager.h"
#include "data/player/ResourceManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/CharMapLabel.h"
#include "templates/BuffTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;
using namespace engine::act;
using battlefield::kSmallEffectZ;

namespace {

/// A strip of digits. Before them stand two signs, written "." and "/".
struct Digits {
    // The strip starts at '.', and ASCII has '.', '/' and '0' to '9' in one row, so '7' comes from
    // cell 55 - 46 = 9. A minus sign has no cell.
    const char* file;
    Size cell;
};
constexpr Digits kNormalDigits{"ui_nonpack/ingame_number_normal.png", {7, 10}};
constexpr Digits kEnemyCriticalDigits{"ui_nonpack/ingame_number_critical_enemy.png", {10, 16}};
constexpr Digits kOwnCriticalDigits{"ui_nonpack/ingame_number_critical_me.png", {10, 16}};
constexpr Digits kGainDigits{"ui_nonpack/common_number_18pt_stroke.png", {7, 10}};

constexpr Color3 kHurtColor{240, 71, 39};
constexpr Color3 kFireColor{244, 121, 66};
constexpr Color3 kPoisonColor{0, 227, 64};
constexpr Color3 kGoldColor{255, 196, 38};
constexpr Color3 kDiamondColor{23, 229, 230};

constexpr float kTextSize = 9;
constexpr float kIconWidth = 16;
constexpr float kBuffNumberScale = 0.8f;

/// Never null: without its strip the number is an empty node.
Node* addNumber(Node* parent, const Digits& digits, const std::string& text, Vec2 at, Color3 color = palette::kWhite) {
    Node* number = CharMapLabel::create(text, digits.file, digits.cell, '.');
    if (!number) number = make<Node>();
    number->setPosition(at);
    number->setColor(color);
    return parent->addChild(number, kSmallEffectZ);
}

Node* addPicture(Node* parent, std::string_view name, Vec2 at = {}) {
    return kit::image(parent, name, {.at = at, .z = kSmallEffectZ});
}

Node* addText(Node* parent, const std::string& text, Vec2 at, Color3 color) {
    return kit::label(parent, text, {.at = at, .size = kTextSize, .color = color, .z = kSmallEffectZ});
}

// Takes 0.45 seconds and closes both pop and slam, so neither needs a removal of its own.
Action fadeAway(float rise) {
    return sequence(delay(0.05f), easeIn(spawn(moveBy(0.4f, {0, rise}), fadeOut(0.4f)), 3), removeSelf());
}

// The scale to return to is read while the sequence is being built, so a node must get its own
// scale before it is popped. The peak is an absolute scale, not a factor. The whole lasts 0.05 +
// 0.15 + 0.45 = 0.65 seconds.
void pop(Node* node, float rise = 30, float peak = 1.6f) {
    node->runAction(sequence(scaleTo(0.05f, peak), easeOut(scaleTo(0.15f, node->getScale()), 3), fadeAway(rise)));
}

void popBuffNumber(Node* number) {
    number->setScale(kBuffNumberScale);
    pop(number, 30, 1.4f);
}

void slam(Node* node) {
    node->setScale(3);
    node->runAction(sequence(easeOut(scaleTo(0.2f, 1), 3), fadeAway(30)));
}

// Climbs 15 in the first 0.4 seconds and 5 more while fading. The scale is left alone, so one set
// beforehand holds.
void drift(Node* node) {
    node->runAction(sequence(moveBy(0.4f, {0, 15}), spawn(moveBy(0.4f, {0, 5}), fadeOut(0.4f)), removeSelf()));
}

// The motions run on the children, so the container can be moved without disturbing them.
FloatingNumber addContainer(Node* ground, Vec2 at) {
    Node* container = kit::group(ground, at, kSmallEffectZ);
    return {container, DamageManager::sharedInstance()->addData(container)};
}

FloatingNumber playPlate(Node* ground, Vec2 at, std::string_view plate, const std::string& text) {
    const FloatingNumber shown = addContainer(ground, at);
    pop(addPicture(shown.node, plate));
    pop(addText(shown.node, text, {}, palette::kWhite));
    return shown;
}

// An empty icon name drops the picture but still shows the number. The two drift separately and
// keep together because the motion is the same.
void playGain(Node* ground, Vec2 at, const std::string& icon, const std::string& text, Color3 color) {
    if (!icon.empty()) drift(kit::image(ground, icon, {.at = at + Vec2{-5, 5}, .scale = 0.5f, .z = kSmallEffectZ}));
    drift(addNumber(ground, kGainDigits, text, at, color));
}

}  // namespace

FloatingNumber BattleEffects::playDamageNumber(Vec2 at, int amount, HitKind kind, bool humanTeam) {
    // Leaves before addContainer, so nothing is registered and the caller gets an empty
    // FloatingNumber.
    if (amount == 0 || !GameManager::sharedGameManager()->isDrawUI()) return {};
    const FloatingNumber shown = addContainer(m_layers.ground, at);
    const std::string text = std::to_string(amount);
    if (kind == HitKind::Critical || kind == HitKind::EinherjarCritical) {
        slam(addNumber(shown.node, humanTeam ? kOwnCriticalDigits : kEnemyCriticalDigits, text, {0, -6}));
        slam(addPicture(shown.node, "damage_critical.png", {0, 8}));
    } else if (humanTeam) {
        // An amount of 25 becomes "/25", with the second sign of the strip in front.
        pop(addNumber(shown.node, kNormalDigits, "/" + text, {}, kHurtColor));
    } else {
        pop(addNumber(shown.node, kNormalDigits, text, {}));
    }
    return shown;
}

FloatingNumber BattleEffects::playStateResistText(Vec2 at, const std::string& text) {
    return playPlate(m_layers.ground, at, "ui_nonpack/ingame_immunetext_bg.png", text);
}

FloatingNumber BattleEffects::playActiveBuffName(Vec2 at, const std::string& text) {
    return playPlate(m_layers.ground, at, "ui_nonpack/ingame_transfx_bg.png", text);
}

// With a rise of 0 the plate and its text swell and fade on the spot.
void BattleEffects::playBuffText(Vec2 at, const std::string& text) {
    pop(addPicture(m_layers.ground, "ui_nonpack/ingame_debuff_bg.png", at), 0);
    pop(addText(m_layers.ground, text, at, kHurtColor), 0);
}

// The buff may be null, which gives the plain number. The team matters only there, since fire and
// poison bring their own colours.
void BattleEffects::playBuffDamageNumber(Vec2 at, int amount, const BuffTemplate* buff, int stackCount,
                                         bool humanTeam) {
    const std::string text = std::to_string(amount);
    const bool fire = buff && buff->isFire();
    const bool poison = buff && (buff->isPoison() || buff->isPoisonStack());
    if (!fire && !poison) {
        return popBuffNumber(
            addNumber(m_layers.ground, kNormalDigits, text, at, humanTeam ? kHurtColor : palette::kWhite));
    }

    // Icon and digits are centred on the spot as one row: for 125 the width is 16 + 7 * 3 = 37, so
    // the row begins 18.5 to the left and the digits 16 after that.
    const float width = kIconWidth + kNormalDigits.cell.width * static_cast<float>(text.size());
    const Vec2 left = at - Vec2{width / 2, 0};
    // Fire wins if a buff is both. The stack count picks the poison picture, padded to two digits,
    // so 3 ends in "_03.png".
    const std::string icon = fire ? "ui_nonpack/ingame_damage_flame.png"
                                  : fmt::format("ui_nonpack/ingame_damage_poison_{:02}.png", stackCount);
    pop(kit::image(m_layers.ground, icon, {.at = left, .anchor = anchor::kLeft, .z = kSmallEffectZ}));
    Node* number =
        addNumber(m_layers.ground, kNormalDigits, text, left + Vec2{kIconWidth, 0}, fire ? kFireColor : kPoisonColor);
    // The position given is the left edge of the digits, so the anchor must lie there too. It also
    // holds that edge still while pop changes the scale.
    number->setAnchorPoint(anchor::kLeft);
    popBuffNumber(number);
}

void BattleEffects::playHealNumber(Vec2 at, int amount) {
    Node* number = addNumber(m_layers.ground, kGainDigits, fmt::format(".{}", amount), at);
    number->setScale(0.9f);
    drift(number);
}

void BattleEffects::playGoldNumber(Vec2 at, int amount) {
    playGain(m_layers.ground, at, ResourceManager::getSmallResourceIconName(ResourceType::Gold),
             fmt::format(".{}", amount), kGoldColor);
}

void BattleEffects::playGainDiamond(Vec2 at, int amount) {
    playGain(m_layers.ground, at, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
             fmt::format(".{}", amount), kDiamondColor);
}

void BattleEffects::playTimeNumber(Vec2 at, int amount) {
    playGain(m_layers.ground, at, "ui_nonpack/i_time.png", fmt::format("/{}", amount), palette::kWhite);
}

void BattleEffects::playDamageMiss(Vec2 at) {
    drift(addPicture(m_layers.ground, "damage_miss.png", at));
}
