/*
 * Draws a war machine from a body and a cannon skeleton, shield pictures and a few ornaments. The
 * body leads: on every update both skeletons advance, and then the cannon, shield and ornaments
 * are set on the body's bones. Body and cannon each play animations on a channel of their own,
 * which falls back to standing or to the firing loop when one ends. The sheet must be loaded
 * before the parts that look up their frames in it. A kind without art leaves the figure empty, so
 * the methods check for absent parts.
 */
#include "battle/machine/TankFigure.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "foundation/Text.h"
#include "rig/RigAniNode.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"

using namespace engine;

namespace {

constexpr int kOrnamentZ = 3;
constexpr int kCannonZ = 4;
constexpr int kBodyZ = 5;
constexpr int kShieldZ = 6;

struct TankArt {
    TankKind kind;
    const char* name;  // Of its sheet and its two skeletons.
    const char* shieldFrames;
    bool hasSkin;
};

constexpr TankArt kArt[] = {
    {TankKind::Dwarf, "dwarf", "dwarf_shield_0%d.png", false},
    {TankKind::Fenrir, "fenrir", "fenrir_shield_0%d.png", false},
    {TankKind::Audhumla, "audhumla", "audhumla_shield_0%d.png", false},
    {TankKind::Gulltoppr, "gulltoppr", "gultoppr_sheild_0%d.png", false},
    {TankKind::Heidrun, "heidrun", "heidrun_shield_0%d.png", false},
    {TankKind::Sleipnir, "sleipnir", "sleipnir_shield_0%d.png", false},
    {TankKind::DwarfCannon, "dwarf_cannon", "dwarf_shield_cannon_00%d.png", false},
    {TankKind::Berserker, "berserker", "berserker_shield_00%d.png", true},
    {TankKind::HeidrunB, "heidrun_b", "heidrun_b_shield_0%d.png", false},
    {TankKind::Griffon, "griffon", "griffon_shield_0%d.png", true},
    {TankKind::Fefnir, "fefnir", "fefnir_shield_0%d.png", true},
    {TankKind::Orc, "orc", "orc_shield_00%d.png", true},
    {TankKind::Einherjar, "einherjar", "einherjar_shield_0%d.png", true},
    {TankKind::Rusalka, "rusalka", "rusalka_shield_%02d.png", true},
};

/// Empty for an animation that the figure does not have.
std::string animationName(TankAniType type, bool mobile) {
    // On the mobile figure every animation has the prefix: Shoot is "m_shoot" there and "shoot"
    // otherwise.
    const std::string prefix = mobile ? "m_" : "";
    switch (type) {
        case TankAniType::Stand: return prefix + "stand";
        case TankAniType::Shoot: return prefix + "shoot";
        case TankAniType::Shoot2Loop: return prefix + "shoot2_loop";
        case TankAniType::Shoot2Begin: return prefix + "shoot2_begin";
        case TankAniType::Shoot2End: return prefix + "shoot2_end";
        case TankAniType::MoveFront: return mobile ? "m_move_front" : "";
        case TankAniType::None: break;
    }
    return {};
}

}  // namespace

void TankFigure::Channel::play(TankAniType next, bool force) {
    // Asking for what is already playing does not restart it, unless forced. Repeated shots need
    // the force to begin again from the first frame.
    if (!force && next == type) return;
    type = next;
    // Only standing and moving loop by themselves; the others end, and update then chooses what
    // follows.
    if (node) node->playAni(animationName(type, mobile), type == TankAniType::Stand || type == TankAniType::MoveFront);
}

// True only in the tick when an animation ended and the channel went back to standing. The steps
// of the firing loop do not report an end.
bool TankFigure::Channel::update(float dt) {
    if (!node) return false;
    node->update(dt);
    if (!node->isEndAni()) return false;

    const bool keepsFiring = type == TankAniType::Shoot2Begin || type == TankAniType::Shoot2Loop;
    // Shoot2Begin leads into Shoot2Loop, which is replayed until someone plays Shoot2End. The
    // force is needed because the loop follows itself.
    play(keepsFiring ? TankAniType::Shoot2Loop : TankAniType::Stand, true);
    // Poses the skeleton in the new animation at once, so that bone positions read in this tick
    // belong to it.
    node->update(0);
    return !keepsFiring;
}

TankFigure::TankFigure(TankKind kind, bool mobile) {
    const TankArt* art = std::ranges::find(kArt, kind, &TankArt::kind);
    if (art == std::end(kArt)) return;

    m_hasSkin = art->hasSkin;
    initSpriteFrame(art->name);
    initTankRig(kind, art->name, art->hasSkin, mobile);
    for (int stage = 0; stage < kShieldStages; ++stage) {
        m_shields[stage] = addChild(make<Sprite>(), kShieldZ);
        // Frame numbers start at 1 while the stages start at 0.
        m_shields[stage]->setFrame(formatPattern(art->shieldFrames, stage + 1));
        m_shields[stage]->setAnchorPoint(anchor::kLeft);
    }
    refreshShieldSprite(1);

    playBody(TankAniType::Stand, false);
    playCannon(TankAniType::Stand, false);
    // An update of no time puts the cannon, shield and ornaments in place before the first real
    // tick.
    updateAni(0);
}

void TankFigure::initSpriteFrame(std::string_view name) {
    m_sheet = fmt::format("tank/{}.plist", name);
    SpriteFrameCache::get().addSheet(m_sheet);
}

void TankFigure::initTankRig(TankKind kind, std::string_view name, bool hasSkin, bool mobile) {
    m_body.mobile = mobile;
    m_body.node = addSkeleton(fmt::format("rig/{}_body.skel", name), hasSkin, kBodyZ);
    m_cannon.node =
        addSkeleton(fmt::format("rig/{}_cannon.skel", name), hasSkin, kind == TankKind::Einherjar ? kBodyZ : kCannonZ);

    if (kind == TankKind::Fefnir) addOrnament("fefnir_006.png", "back_horn");
    if (kind == TankKind::Orc) {
        addOrnament("orc_turret_006.png", "back_horn");
        addOrnament("orc_turret_008.png", "back_body_top");
    }
}

RigAniNode* TankFigure::addSkeleton(const std::string& file, bool hasSkin, int z) {
    const RefPtr<RigSkeletonData> data = RigSkeletonBinary().readSkeletonData(file);
    RigAniNode* node = addChild(RigAniNode::create(data, {}, true), z);
    if (node && hasSkin) node->setSkin("001_01");
    return node;
}

void TankFigure::addOrnament(const char* frame, const char* bone) {
    if (Sprite* sprite = addChild(Sprite::createWithFrameName(frame), kOrnamentZ))
        m_ornaments.push_back({sprite, bone});
}

void TankFigure::releaseSpriteFrame() {
    // The name is empty when the kind had no art, and then no sheet was loaded.
    if (!m_sheet.empty()) SpriteFrameCache::get().removeSheet(m_sheet);
}

void TankFigure::playBody(TankAniType type, bool force) {
    // A body that is moving forward is not interrupted by a shot, even a forced one. The cannon
    // has its own channel and still plays it.
    if (type == TankAniType::Shoot && m_body.type == TankAniType::MoveFront) return;
    m_body.play(type, force);
}

void TankFigure::playCannon(TankAniType type, bool force) {
    m_cannon.play(type, force);
}

bool TankFigure::updateAni(float dt) {
    // Only the body's end is reported; the cannon's result is dropped. Both must be updated before
    // placeAttachments, which reads the bones of this tick.
    const bool shotEnded = m_body.update(dt);
    m_cannon.update(dt);
    placeAttachments();
    return shotEnded;
}

void TankFigure::placeAttachments() {
    if (!m_body.node) return;
    for (const auto& [sprite, bone] : m_ornaments) sprite->setPosition(m_body.node->getBonePos(bone));
    // The cannon hangs on a bone of the body, so it follows the body's recoil while rotateCannon
    // turns it separately.
    if (m_cannon.node) m_cannon.node->setPosition(m_body.node->getBonePos("cannon"));
    const Vec2 shieldPosition = m_body.node->getBonePos("shield");
    for (Sprite* shield : m_shields) shield->setPosition(shieldPosition);
}

bool TankFigure::hasCannonPassed(float seconds) const {
    return m_cannon.node && m_cannon.node->isCheckImpackTime(seconds);
}

void TankFigure::rotateCannon(float degrees) {
    if (m_cannon.node) m_cannon.node->setRotation(degrees);
}

void TankFigure::refreshShieldSprite(float share) {
    for (int stage = 0; stage < kShieldStages; ++stage) {
        // Each stage covers an equal part of the share, with the upper bound included. If there
        // were four stages, a share of 0.6 would show the second, which covers from 0.5 up to
        // 0.75. A share of 0 shows no shield.
        const float most = 1 - static_cast<float>(stage) / kShieldStages;
        const float least = most - 1.f / kShieldStages;
        if (m_shields[stage]) m_shields[stage]->setVisible(share > least && share <= most);
    }
}

void TankFigure::setFlippedX(bool flipped) {
    for (RigAniNode* node : {m_body.node, m_cannon.node}) {
        if (node) node->setFlippedX(flipped);
    }
    for (Sprite* shield : m_shields) {
        if (!shield) continue;
        shield->setFlippedX(flipped);
        // The shield is held at its other edge when flipped, so that it reaches out from the bone
        // in the new direction.
        shield->setAnchorPoint(flipped ? anchor::kRight : anchor::kLeft);
    }
    // Flipping moves the bones, so the attachments are placed anew without waiting for the next
    // tick.
    updateAni(0);
}

void TankFigure::setColor(Color3 color) {
    // Skeletons and shield are tinted by methods of their own, so that either can be coloured
    // without the rest.
    tintSkeletons(color);
    tintShield(color);
    for (const Ornament& ornament : m_ornaments) ornament.sprite->setColor(color);
}

void TankFigure::tintShield(Color3 color) {
    for (Sprite* shield : m_shields) {
        if (shield) shield->setColor(color);
    }
}

void TankFigure::tintSkeletons(Color3 color) {
    for (RigAniNode* node : {m_body.node, m_cannon.node}) {
        if (node) node->setColor(color);
    }
}
