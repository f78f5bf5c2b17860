// A tower's pictures, its gauge, and what shows when it is hit or breaks.
#include <fmt/format.h>
#include <initializer_list>

#include "battle/Battlefield.h"
#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/units/DamageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/Palette.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

// In a row's picture names this word means no picture, just as a blank name does.
constexpr std::string_view kNoPicture = "empty";

constexpr Color3 kHitColor{255, 100, 100};
constexpr float kTintTime = 0.1f;

constexpr int kGaugeZ = 10;
constexpr float kGaugeX = -13.75f;
// The size of the full bar. refreshHPBar scales the width alone, so half the hit points show 15 by
// 4.
constexpr Size kGaugeBar{30, 4};

constexpr float kNumberHeight = 10;
constexpr float kCriticalNumberHeight = 28;
constexpr float kNumberStackingTime = 0.25f;
constexpr float kNumberLifetime = 0.6f;

constexpr int kThickWallCost = 2;

// The row's break_eff_type is cast straight to this, so the order here is the numbering of the
// data: 1 is Gimmick and 7 is PoisonGas. Add new effects at the end.
enum class BreakEffect { None, Gimmick, Tower, SiegeGimmick, SiegeWall, SiegeTower, SiegeTower2, PoisonGas };

bool namesPicture(std::string_view name) {
    return !name.empty() && name != kNoPicture;
}

}  // namespace

// Must run before addFrame is asked for a frame of this sheet, as initBody does.
void TowerBase::loadSheet() {
    if (namesPicture(row().plist_name)) m_sheets.add("tower/" + row().plist_name);
}

// A name without a slash is a frame of a loaded sheet, and one with a slash is a picture file of
// its own. Null when the row names no picture or the sprite cannot be made, so callers must be
// ready for a missing picture.
Sprite* TowerBase::addFrame(std::string_view name, const FrameStyle& style) {
    if (!namesPicture(name)) return nullptr;
    Sprite* sprite = name.find('/') == name.npos ? Sprite::createWithFrameName(name) : Sprite::create(name);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(style.anchor);
    sprite->setPosition(style.at);
    sprite->setVisible(style.visible);
    return addChild(sprite, style.z);
}

void TowerBase::initBody(int z, Vec2 at) {
    loadSheet();
    m_body = addFrame(row().image_layer1, {.at = at, .z = z});
}

// Stacks up to three pictures. In the air layer 1 lies between the others (layer 2 at 3, layer 1
// at 4, layer 3 at 5), while on the ground it covers both (3, 5 and 4). The third picture is kept
// in no member, so setColor does not reach it.
void TowerBase::initSpriteLayer() {
    const auto addLayer = [this](const std::string& name, const FrameStyle& style) {
        // The name is tested before the folder is put in front, because "tower/nonpack/empty"
        // would pass the test in addFrame.
        return namesPicture(name) ? addFrame("tower/nonpack/" + name, style) : nullptr;
    };
    const bool air = isAirTower();
    m_body2 = addLayer(row().image_layer2, {air ? Vec2{40, 50} : Vec2{38, 122}, anchor::kBottomRight, 3});
    if (air) m_body = addLayer(row().image_layer1, {.z = 4});
    addLayer(row().image_layer3, {air ? Vec2{45, 55} : Vec2{45, 122}, anchor::kBottomRight, air ? 5 : 4});
    if (!air) m_body = addLayer(row().image_layer1, {.z = 5});
}

// Returns the node without a parent; addSkeletonFile attaches it to the tower.
RigAniNode* TowerBase::createSkeleton(std::string_view file, std::string_view sheetFile, const SkeletonStyle& style) {
    auto* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(file, sheetFile);
    RigAniNode* node = RigAniNode::create(data, style.animation, style.loop);
    if (!node) return nullptr;
    node->setSkin(style.skin);
    node->setFlippedX(style.flipped);
    node->setPosition(style.at);
    node->setZOrder(style.z);
    node->update(style.lead);  // Poses the bones, on which other parts are placed.
    return node;
}

RigAniNode* TowerBase::addSkeletonFile(std::string_view file, std::string_view sheetFile, const SkeletonStyle& style) {
    return addChild(createSkeleton(file, sheetFile, style));
}

// The name "x" with the sheet "y" loads rig/x.skel and tower/y.plist. The shorter form below uses
// one name for both.
RigAniNode* TowerBase::addSkeleton(std::string_view name, std::string_view sheet, const SkeletonStyle& style) {
    if (!namesPicture(name)) return nullptr;
    const std::string sheetFile = sheet.empty() ? "" : fmt::format("tower/{}.plist", sheet);
    return addSkeletonFile(fmt::format("rig/{}.skel", name), sheetFile, style);
}

RigAniNode* TowerBase::addSkeleton(std::string_view name, const SkeletonStyle& style) {
    return addSkeleton(name, name, style);
}

void TowerBase::playAni(std::string_view name, bool loop) {
    if (m_skeleton) m_skeleton->playAni(name, loop);
}

// False without a skeleton, so a tower that waits here for its animation to end needs one.
bool TowerBase::isEndAni() const {
    return m_skeleton && m_skeleton->isEndAni();
}

bool TowerBase::isPlaying(std::string_view name) const {
    return m_skeleton && m_skeleton->getAniName() == name;
}

// The second picture serves as the wreck: it stays for lingerTime, fades over fadeTime, and only
// then does onEndDie flag the tower. Without that picture there is nothing to wait for, and the
// tower is flagged at once.
void TowerBase::leaveWreck(float lingerTime, float fadeTime) {
    tower::setShown(m_body, false);
    if (!m_body2) return setDelete(true);
    m_body2->setVisible(true);
    m_body2->runAction(
        act::sequence(act::delay(lingerTime), act::fadeOut(fadeTime), act::call([this] { onEndDie(); })));
}

// Only raises the flag. TowerManager::update takes the tower off the field in its own time.
void TowerBase::onEndDie() {
    setDelete(true);
}

void TowerBase::playSelectedAction() {
    runAction(act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)));
}

bool TowerBase::isHP() const {
    const bool shownHere = battlefield::isBattleScene() ||
                           SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::MultiCommandCenter;
    return shownHere && !row().isGimmickThornTrap() && !row().isGimmickLotus() && !row().isGimmickSwamp();
}

// Measured from the tower's own origin. For a height of 100 the gauge sits at 105 by default, at
// 40 on a cage, at 50 on a ceiling turret and at -50 on a Vana trigger.
Vec2 TowerBase::getHPBarOffset() const {
    const float height = getHeight();
    if (row().isGimmickRegenBomb()) return {kGaugeX, height + 10};
    if (row().isGimmickCeilingBomb()) return {kGaugeX, 30};
    if (row().isGimmickDamageNest()) return {-30, 30};
    if (row().isCage()) return {kGaugeX, height / 2 - 10};
    if (row().isCeilingTurret()) return {kGaugeX, height / 2};
    if (row().isGimmickLotusCharmedGas()) return {kGaugeX, height + row().offset};
    if (row().isVanaTrigger()) return {kGaugeX, -height / 2};
    return {kGaugeX, height + 5};
}

void TowerBase::initHPBar() {
    // The last value leaves the gauge hidden until showHPBar is called.
    m_gauge = addFrame("ui_nonpack/ingame_hpgauge_bg.png", {getHPBarOffset(), anchor::kBottomLeft, kGaugeZ, false});
    if (!m_gauge) return;
    const char* bar = m_humanTeam ? "ui_nonpack/ingame_hpgauge_bar_me.png" : "ui_nonpack/ingame_hpgauge_bar_enemy.png";
    // Anchored at the left, so that the bar shrinks towards that end as refreshHPBar narrows it.
    m_gaugeBar = kit::image(m_gauge, bar, {.anchor = anchor::kBottomLeft});
}

void TowerBase::showHPBar() {
    tower::setShown(m_gauge, true);
}

void TowerBase::hideHPBar() {
    tower::setShown(m_gauge, false);
}

void TowerBase::refreshHPBar() {
    if (m_gaugeBar) m_gaugeBar->setTextureRect({0, 0, kGaugeBar.width * getHPPercentage(), kGaugeBar.height});
}

void TowerBase::setColor(Color3 color) {
    for (Node* picture : {m_body, m_body2}) {
        if (picture) picture->setColor(color);
    }
}

void TowerBase::tintWithSkeleton(Color3 color) {
    // The qualified call keeps to this class's version, so an override of setColor can call
    // tintWithSkeleton without calling itself again.
    TowerBase::setColor(color);
    if (m_skeleton) m_skeleton->setColor(color);
}

// A further hit during the tint sets the time back to the full 0.1 seconds; tints do not add up.
void TowerBase::startColor() {
    m_tintTime = kTintTime;
    setColor(kHitColor);
}

void TowerBase::updateColor(float dt) {
    if (timers::runsOut(m_tintTime, dt)) endColor();
}

void TowerBase::endColor() {
    // Clears the time as well, so that a tint ended early leaves no countdown behind.
    m_tintTime = 0;
    setColor(palette::kWhite);
}

// The area is in the tower's own coordinates. {-25, 10, 50, 40} gives x from -25 to 24 and y from
// 10 to 49. Both draws come before the test for effects, so the shared generator advances equally
// with and without them.
void TowerBase::playCrashEffect(const Rect& area) {
    const int x = Util::getRandom(static_cast<int>(area.width));
    const int y = Util::getRandom(static_cast<int>(area.height));
    if (auto* effects = BattleEffects::current()) {
        effects->playCrashEffect(toField(area).origin() + Vec2{x, y}, 1, battlefield::kLargeEffectZ);
    }
}

void TowerBase::playWallDamageEffect() {
    startColor();
    // Thin walls and rows without a break effect only flash, and draw no random numbers.
    if (BreakEffect{row().break_eff_type} == BreakEffect::None || row().grid_cost < kThickWallCost) return;
    playCrashEffect({-25, 10, 50, 40});
}

// Plays at m_breakPos, not at the present position, so that must be set beforehand. A type outside
// the enum matches no case and shows nothing.
void TowerBase::playBreakEffect() const {
    BattleEffects* effects = BattleEffects::current();
    if (!effects) return;
    const int z = getZOrder();
    switch (BreakEffect{row().break_eff_type}) {
        case BreakEffect::None: return;
        case BreakEffect::Gimmick: return effects->playGimmickBreakEffect(m_breakPos, z);
        case BreakEffect::Tower: return effects->playTowerBreakEffect(m_breakPos, z);
        case BreakEffect::SiegeGimmick: return effects->playMultiGimmickBreakEffect(m_breakPos, z);
        case BreakEffect::SiegeWall: return effects->playMultiWallGimmickBreakEffect(m_breakPos, z);
        case BreakEffect::SiegeTower: return effects->playMultiTowerBreakEffect(m_breakPos, z);
        case BreakEffect::SiegeTower2: return effects->playMultiTowerBreakEffect2(m_breakPos, z);
        case BreakEffect::PoisonGas:
            effects->playMultiGimmickBreakEffect(m_breakPos, z);
            return effects->playPoisonGasEffect(m_breakPos, z);
    }
}

// Puts the new number at the tower's top and lifts the earlier ones out of its way.
void TowerBase::playDamageNumber(int damage, HitKind kind) {
    log("[TowerBase::playDamageNumber] id({}), damage : {}, hitType : {}", getID(), damage, static_cast<int>(kind));
    BattleEffects* effects = BattleEffects::current();
    if (!effects) return;
    const FloatingNumber shown =
        effects->playDamageNumber(getPosition() + Vec2{0, getHeight()}, damage, kind, m_humanTeam);
    if (!shown.node) return;

    // A full list is forgotten as a whole: with a limit of 5, the sixth number starts a new stack
    // and the five before it are no longer lifted.
    if (std::ssize(m_numbers) >= tower::templates().globals().m_maxDamageNumbers) m_numbers.clear();
    const float height = kind == HitKind::Critical ? kCriticalNumberHeight : kNumberHeight;
    for (const DamageNumber& number : m_numbers) {
        // DamageManager is asked by id before the node is touched, since a number may have ended
        // while it is still listed here.
        if (!number.node || !DamageManager::sharedInstance()->isData(number.id)) continue;
        // Half of each height separates the centres of two neighbours: 10 for two plain numbers,
        // 19 for a plain and a critical one, 28 for two critical ones. All older numbers rise
        // equally and keep their gaps.
        number.node->setPositionY(number.node->getPositionY() + (m_lastNumberHeight + height) / 2);
    }
    m_stackingTime = kNumberStackingTime;
    m_numbers.push_back({shown.id, shown.node, kNumberLifetime});
    // Set after the loop, which still needs the height of the number before.
    m_lastNumberHeight = height;
}

// Two limits apply. Each number leaves the list after its own 0.6 seconds, and the whole list is
// dropped once 0.25 seconds pass without a new number, so the next hit then lifts nothing.
void TowerBase::updateDamageNumber(float dt) {
    for (DamageNumber& number : m_numbers) number.timeLeft -= dt;
    std::erase_if(m_numbers, [](const DamageNumber& number) { return Util::isBelow(number.timeLeft, 0.0f); });
    if (timers::countDownToZero(m_stackingTime, dt)) m_numbers.clear();
}
