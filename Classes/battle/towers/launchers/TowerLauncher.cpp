/*
 * Turns a barrel until the simulated landing point meets the target, and fires on a timer that
 * ignores the aim. updateAim compares m_landingX with the target, turns the part by one step and
 * calls refreshDotLine, which traces the new trajectory and stores the landing point for the next
 * update. A shot takes the same launch velocity as that trace. initLauncher must come after
 * TowerBase::initTower, since it reads the row, and before any aiming or firing.
 */
#include "battle/towers/launchers/TowerLauncher.h"

#include <algorithm>
#include <optional>

#include "battle/Battlefield.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilMath.h"
#include "rig/RigAniNode.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

constexpr float kMaxAngle = 30;
constexpr float kRotationSpeed = 50;
constexpr float kAimMargin = 10;

constexpr std::string_view kFiring = "attack1";
constexpr float kShotMoment = 0.09f;

constexpr float kSampleStep = 0.03333f;
constexpr int kStepsPerSample = 10;
constexpr int kSampledSteps = 300;

}  // namespace

void TowerLauncher::initLauncher(float muzzleLength, float aimHoldTime) {
    m_muzzleLength = muzzleLength;
    m_aimHoldTime = aimHoldTime;
    // A speed set through setRotationSpeed before this call is overwritten.
    m_rotationSpeed = kRotationSpeed;
    m_missile = tower::templates().findMissileTemplate(row().missile_id);
    check(m_missile, "미사일 템플릿 없으면 절대 안된다.!!");
}

void TowerLauncher::setColor(Color3 color) {
    // A launcher's skeleton is its body.
    tintWithSkeleton(color);
    if (m_barrel) m_barrel->setColor(color);
}

bool TowerLauncher::canFight() const {
    return !m_die && battlefield::isBattleScene() && tower::game().isPlaying();
}

void TowerLauncher::checkImpactTime(float dt) {
    if (!m_barrel) return;
    const bool due = timers::countDownToZero(m_shotTimer, dt);
    if (m_barrel->getAniName() == kFiring) {
        const float time = m_barrel->getAniTime();
        // A step from 0.08 to 0.10 passes 0.09 and fires; the next starts at 0.10 and does not.
        // When the timer is due the animation is about to restart, so no shot is taken.
        if (!due && m_previousAniTime <= kShotMoment && kShotMoment < time) shootMissile();
        m_previousAniTime = time;
    }
    if (due) {
        m_shotTimer = row().missile_per_time;
        m_barrel->playAni(kFiring, false);
        m_previousAniTime = 0;
    }
    if (m_barrel->isEndAni()) m_barrel->playAni("stand", true);
}

void TowerLauncher::updateAim(float dt) {
    if (!timers::countDownToZero(m_aimHold, dt)) return;
    if (isOnTarget()) {
        m_aimHold = m_aimHoldTime;
        return;
    }
    const bool fallsShort = fallsShortOf(getAimX());
    // At the default 50 degrees a second, an update of 0.02 seconds turns the barrel by one
    // degree, and it stays within 30 degrees of level.
    m_angle = std::clamp(m_angle + dt * (fallsShort ? m_rotationSpeed : -m_rotationSpeed), -kMaxAngle, kMaxAngle);
    if (Node* part = getTurningPart()) part->setRotation(m_angle);
    refreshDotLine();
}

void TowerLauncher::refreshDotLine() {
    const Vec2 muzzle = getMuzzle();
    const Vec2 velocity = getLaunchVelocity();
    // Looks at steps 10, 20 and so on to 300, and takes the x of the first sample below the
    // ground. If none gets there, the earlier landing point stays.
    for (int steps = kStepsPerSample; steps <= kSampledSteps; steps += kStepsPerSample) {
        const Vec2 point = UtilMath::getTrajectoryPoint(kSampleStep, muzzle, velocity, static_cast<float>(steps)) +
                           getMissileWorldOffset();
        if (point.y < battlefield::kGroundY) {
            m_landingX = point.x;
            return;
        }
    }
}

void TowerLauncher::shootMissile() const {
    if (!m_missile) return;
    MissileBase* shot = tower::shoot(*m_missile, tower::rollOwner(*m_missile, 1), getShotStart());
    if (!shot) return;
    shot->setVelocity(getLaunchVelocity());
    shot->setAngle(m_angle);
}

std::optional<float> TowerLauncher::findTargetX() const {
    const CharacterBase* first = tower::units().getFirstHumanCharacter();
    return first ? std::optional(first->getPositionX()) : std::nullopt;
}

bool TowerLauncher::isOnTarget() const {
    const std::optional<float> x = findTargetX();
    // A scope of 100 gives a reach of 40, so a landing point of 500 accepts targets between 460
    // and 540.
    const float reach = getMissileScope() / 2 - kAimMargin;
    return x && Util::isInMinMax(*x, m_landingX - reach, m_landingX + reach);
}

Node* TowerLauncher::getTurningPart() const {
    return m_barrel;
}

Vec2 TowerLauncher::getShotStart() const {
    const Vec2 offset = getMissileOffset();
    // With an offset of (5, 8) and side -1, the world offset adds (-5, 8) and this adds (5, -8),
    // which leaves position plus muzzle.
    return getMissileWorldOffset() + getMuzzle() + Vec2{offset.x, -offset.y};
}

float TowerLauncher::getMissileVelocity() const {
    return m_missile ? static_cast<float>(m_missile->getVelocity(1)) : 0;
}

float TowerLauncher::getMissileScope() const {
    return m_missile ? static_cast<float>(m_missile->getScope(1)) : 0;
}

Vec2 TowerLauncher::getMissileOffset() const {
    return m_missile ? m_missile->offset : Vec2{};
}

Vec2 TowerLauncher::getMissileWorldOffset() const {
    return getPosition() + Vec2{getMissileOffset().x * getOffsetSide(), getMissileOffset().y};
}

Vec2 TowerLauncher::getMuzzle() const {
    // At angle 0 the barrel points left, so a length of 30 gives (-30, 0). getLaunchVelocity turns
    // by the same angle, which sends the shot along the barrel.
    return UtilMath::rotateByDegree({-m_muzzleLength, 0}, -m_angle);
}

Vec2 TowerLauncher::getLaunchVelocity() const {
    return UtilMath::rotateByDegree({-getMissileVelocity(), 0}, -m_angle);
}
