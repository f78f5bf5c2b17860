/*
 * Moves the lure in two states. While it is in Move, each update glides it a step and then asks
 * checkDamage whether to burst; in Burst it stays put until the animation is over, and is then
 * marked for deletion. The switch goes one way, so at most one unit is charmed.
 */
#include "battle/missiles/MissileFreyjaLure.h"

#include "battle/missiles/MissileField.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {
constexpr float kRampPerStep = 0.1f;
constexpr float kSinkDepth = 50;
constexpr float kSinkSlowingPerStep = 3;
}  // namespace

void MissileFreyjaLure::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                             bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSkeletonRow()) createSkeleton(faceRight);
    setPosition(m_startPos);
    m_endX = m_startPos.x + (faceRight ? row().att_distance : -row().att_distance);
}

void MissileFreyjaLure::update(float dt) {
    if (!m_skeleton) return;  // Without its picture it is inert, and goes with the battle.
    m_prePos = getPosition();
    if (m_state == MissileState::Move) {
        glide(dt);
        if (checkDamage()) setState(MissileState::Burst);
    } else if (isAnimationOver()) {
        setDelete(true);
    }
    m_skeleton->update(dt);
}

void MissileFreyjaLure::setState(MissileState state) {
    m_state = state;
    if (m_skeleton) m_skeleton->playAni(state == MissileState::Move ? "move" : "burst", false);
}

void MissileFreyjaLure::glide(float dt) {
    // The ramp grows per update, not per second, and reaches full speed at about the tenth.
    m_speedRamp = std::min(m_speedRamp + kRampPerStep, 1.0f);
    setPositionX(getPositionX() + dt * m_velocity.x * m_speedRamp);
    // Two limits end the sinking: a depth of 50 below the start, and a sink speed that loses 3 per
    // update and is spent after 44. At 60 updates a second the speed runs out first, after about
    // 48.
    if (Util::isBelow(getPositionY(), m_startPos.y - kSinkDepth)) return;
    setPositionY(getPositionY() - dt * m_sinkSpeed);
    m_sinkSpeed = slowed(m_sinkSpeed, kSinkSlowingPerStep);
}

bool MissileFreyjaLure::checkDamage() {
    const float x = getPositionX();
    const float ahead = battlefield::forward(isHumanTeam());
    // Multiplying by the forward direction lets one comparison serve both sides: moving left to an
    // end at 300, x 299 compares as -299 over -300 and has passed it. Range, base and tower come
    // before the units, so a lure stopped by them charms nobody.
    if (Util::isOver(ahead * x, ahead * m_endX) || hitOpposingBase() || hitTower()) return true;
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        // Either side's body is measured as if it faced left.
        if (!bodyOf(unit, Side::Undead).contains(x)) continue;
        charm(unit);
        return true;
    }
    return false;
}
