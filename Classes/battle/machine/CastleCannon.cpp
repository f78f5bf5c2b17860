/*
 * Aims and fires the gun of a castle whose stage skill has a missile. Each update first counts
 * down to a shot, then either holds its aim or turns the barrel a little toward the target. Every
 * turn goes through pointBarrel, which derives the muzzle and the launch velocity from the angle,
 * and then refreshLandingX, which predicts where a shell would come down. That landing point is
 * what the next update compares with the target, so the three must stay in step. The castle stands
 * at the right end of the field and shoots left, so a smaller x is farther away.
 */
#include "battle/machine/CastleCannon.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/machine/CastleLook.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/UtilMath.h"
#include "templates/GlobalTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

constexpr float kRotationSpeed = 50;
constexpr float kAimHoldTime = 1;
constexpr float kTankPriorityRange = 730;  // From the right end of the field.
constexpr float kUnitAimMargin = 10;

// Thirty samples, ten steps of 0.03333 apart, follow a shell for about 10 seconds at intervals of
// a third of a second.
constexpr float kFlightStep = 0.03333f;
constexpr int kStepsPerSample = 10;
constexpr int kSampleCount = 30;

constexpr int kMountZ = 67;
constexpr int kBarrelZ = 70;
constexpr int kBaseZ = 72;
constexpr int kFixedTurretZ = 73;

struct Barrel {
    CastleType castle;
    const char* frame;
    CastleLook::Place place;
    float length;
};

constexpr Barrel kBarrels[] = {
    {CastleType::Midgard, "undead_cannon_102_03.png", {{-146.5, 239}, kBarrelZ, {0.8, 0.5}}, -62},
    {CastleType::Nidavellir, "undead_cannon_402_03.png", {{-139.5, 231}, kBarrelZ, {0.55, 0.5}}, -53},
    {CastleType::Muspellheim, "undead_cannon_602_03.png", {{-137, 225}, kBarrelZ, {0.66, 0.5}}, -56},
};

struct Support {
    CastleType castle;
    const char* frame;
    CastleLook::Place place;
};

constexpr Support kSupports[] = {
    {CastleType::Midgard, "undead_cannon_102_02.png", {{}, kMountZ}},
    {CastleType::Muspellheim, "undead_cannon_602_02.png", {{-181, 193}, kMountZ, anchor::kBottomLeft}},
    {CastleType::Muspellheim, "undead_cannon_602_01.png", {{-172, 193}, kBaseZ, anchor::kBottomLeft}},
};

constexpr float kDefaultAngleLimit = 30;

const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}

int chapter() {
    return StageManager::getInstance()->getChapter();
}

float fieldWidth() {
    return StageManager::getInstance()->getScrollWidth();
}

bool isTutorialRunning() {
    const auto* player = GameDataManager::sharedGameDataManager();
    return player->isTutorial() && !player->isTutorialEnd();
}

}  // namespace

std::unique_ptr<CastleCannon> CastleCannon::create(const UndeadPortal& castle, CastleLook& look,
                                                   const StageTemplate& stage) {
    const SkillTemplate* skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(stage.skill_id);
    // Without a skill row or a missile there is no weapon to update, but a Muspellheim castle
    // still gets a fixed turret as scenery.
    if (skill && skill->missile_id > 0) return std::make_unique<CastleCannon>(castle, look, stage);

    if (CastleType{stage.castle_type} == CastleType::Muspellheim) {
        look.addGunPart("undead_castle_03.png", {{-187, 193}, kFixedTurretZ, anchor::kBottomLeft});
    }
    return nullptr;
}

CastleCannon::CastleCannon(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage)
    : CastleWeapon(castle, stage) {
    const CastleType type{stage.castle_type};
    for (const Support& support : kSupports) {
        if (support.castle == type) look.addGunPart(support.frame, support.place);
    }
    for (const Barrel& barrel : kBarrels) {
        if (barrel.castle != type) continue;
        m_barrel = look.addGunPart(barrel.frame, barrel.place);
        m_muzzleLength = barrel.length;
    }
    // This must follow the loop, because it needs m_muzzleLength. It gives the muzzle and the
    // velocity valid values before the first shot, even for a castle that has no barrel in the
    // table.
    pointBarrel(0);
}

// The barrel stays drawn as it stood; its first turn in the new battle starts from rest.
void CastleCannon::reset() {
    m_skillCooltimeLeft = m_skillCooltime;
    m_cannonAngle = 0;
    m_landingX = 0;
    m_aimHoldTimer = 0;
}

void CastleCannon::update(float dt) {
    if (!mayAct() || isTutorialRunning()) return;
    // The shot does not depend on the aim: it comes before the returns below, and uses the
    // direction left by the last turn.
    if (timers::runsOut(m_skillCooltimeLeft, dt)) {
        m_skillCooltimeLeft = m_skillCooltime;
        doSkill();
    }

    // After finding its target the barrel rests for a second, and looks again in the frame where
    // that time runs out.
    if (timers::isRunning(m_aimHoldTimer) && !timers::runsOut(m_aimHoldTimer, dt)) return;
    if (isTargetUnderAim()) {
        m_aimHoldTimer = kAimHoldTime;
        return;
    }
    // A landing at 900 with the target at 700 falls short, so the barrel rises; a step of 0.02
    // turns it by one degree.
    const bool fallsShort = Util::isOver(m_landingX, getTargetX());
    rotateCannon((fallsShort ? dt : -dt) * kRotationSpeed);
}

float CastleCannon::getCannonAngleMin() {
    switch (chapter()) {
        case 1: return globals().m_cannonAngleMin1;
        case 4: return globals().m_cannonAngleMin4;
        case 6: return globals().m_cannonAngleMin6;
        default: return -kDefaultAngleLimit;
    }
}

float CastleCannon::getCannonAngleMax() {
    switch (chapter()) {
        case 1: return globals().m_cannonAngleMax1;
        case 4: return globals().m_cannonAngleMax4;
        case 6: return globals().m_cannonAngleMax6;
        default: return kDefaultAngleLimit;
    }
}

const MissileTemplate& CastleCannon::shell() const {
    return rowOrBlank(m_missileTemplate);
}

Vec2 CastleCannon::getMissileWorldOffset() const {
    // The offset is measured leftward from the right end: in a field 2000 wide an offset of 100
    // gives x = 1900.
    return {fieldWidth() - shell().offset.x, shell().offset.y};
}

bool CastleCannon::isTargetUnderAim() const {
    const auto isBetween = [](const Node* target, float from, float to) {
        return target && Util::isAbove(target->getPositionX(), from) && Util::isBelow(target->getPositionX(), to);
    };
    const auto* units = CharacterManager::sharedCharacterManager();
    const auto scope = static_cast<float>(shell().getScope(1));
    const float half = scope * 0.5f - kUnitAimMargin;
    // The tank counts as hit from the landing point to a full scope left of it, other units on
    // both sides of it. With a scope of 200 that is 200 to the left for the tank, and 90 each way
    // for a unit.
    return isBetween(units->getHumanTank(), m_landingX - scope, m_landingX) ||
           isBetween(units->getFirstHumanCharacter(), m_landingX - half, m_landingX + half);
}

float CastleCannon::getTargetX() const {
    const auto* units = CharacterManager::sharedCharacterManager();
    const HumanTank* tank = units->getHumanTank();
    // In a field 2000 wide the tank comes first only beyond x = 1270; before that the foremost
    // unit is the target. With no unit at all the target is 0, the far left end.
    if (tank && Util::isAbove(tank->getPositionX(), fieldWidth() - kTankPriorityRange)) return tank->getPositionX();
    const CharacterBase* foremost = units->getFirstHumanCharacter();
    return foremost ? foremost->getPositionX() : 0;
}

void CastleCannon::rotateCannon(float degrees) {
    // The clamp keeps the angle within the chapter's limits, so a target out of range leaves the
    // barrel resting at one of them.
    pointBarrel(std::max(getCannonAngleMin(), std::min(m_cannonAngle + degrees, getCannonAngleMax())));
    refreshLandingX();
}

void CastleCannon::pointBarrel(float angle) {
    m_cannonAngle = angle;
    // The vectors turn by the opposite sign to the sprite. At an angle of 30 a muzzle at (-62, 0)
    // moves to about (-53.7, 31), which is up and to the left.
    m_muzzleOffset = UtilMath::rotateByDegree({m_muzzleLength, 0}, -angle);
    m_launchVelocity = UtilMath::rotateByDegree({-shell().getVelocity(1), 0}, -angle);
    if (m_barrel) m_barrel->setRotation(angle);
}

void CastleCannon::refreshLandingX() {
    // The first sample below the ground is taken as the landing, without interpolation, so the
    // result is a little beyond the true point. If no sample gets that low, the previous landing
    // stays.
    for (int sample = 1; sample <= kSampleCount; ++sample) {
        const auto steps = static_cast<float>(sample * kStepsPerSample);
        const Vec2 point = UtilMath::getTrajectoryPoint(kFlightStep, m_muzzleOffset, m_launchVelocity, steps) +
                           getMissileWorldOffset();
        if (Util::isUnder(point.y, battlefield::kGroundY)) {
            m_landingX = point.x;
            return;
        }
    }
}

void CastleCannon::doSkill() {
    // A missile that faces left adds its row's offset, mirrored, to the point that it is given.
    const Vec2 ownOffset{-shell().offset.x, shell().offset.y};
    const Vec2 muzzle = getMissileWorldOffset() + m_muzzleOffset;
    // Taking the offset away here cancels the one that the missile adds, so that the shell starts
    // exactly at the muzzle.
    MissileBase* shot = createMissile(m_missileTemplate, muzzle - ownOffset, battlefield::kMissileZ);
    if (!shot) return;
    shot->setVelocity(m_launchVelocity);
    shot->setAngle(GameManager::sharedGameManager()->getCannonAngle());
}
