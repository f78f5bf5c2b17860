/*
 * Creates the missiles of an attack, either at once or spread over time. At an impact the way of
 * shooting is picked by the class of the skill, then by the kind of unit, and last by the shoot
 * type in the skill's data. Many of the shooters create a plain missile at the owner and then
 * change its speed, angle or place. Shots over time use two separate timers: the bundle, which
 * runs for a set duration, and the burst, which also stops at a count. Both are only set up at the
 * impact and need their update called each frame to fire.
 */
#include "battle/actions/ActionAttack.h"

#include "battle/actions/ActionRules.h"
#include "battle/missiles/MissileBase.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

// The result can be null, so whoever changes the missile afterwards has to test it first.
MissileBase* ActionAttack::shoot(Vec2 position) {
    return createMissile(m_skill->missile_id, position);
}

MissileBase* ActionAttack::shoot() {
    return shoot(m_owner->getPosition());
}

// The order of the checks is a priority: a gargoyle whose skill has one of the classes above
// shoots by that class and never reaches its poison.
void ActionAttack::shootMissile(int impact) {
    switch (classOf(*m_skill)) {
        case SkillClass::RogueDaggers: return throwRogueDaggers();
        case SkillClass::DownArrow: return shootArcherDownArrow();
        case SkillClass::ArrowRain:
        case SkillClass::SkeletonRapidBullet:
        case SkillClass::SkeletonBombRain: return startBundleMissile();
        case SkillClass::MultiShot: return shootArcherMultiShot();
        case SkillClass::DragonArcher: return shootDragonArcherSkill(impact);
        default: break;
    }

    const auto& row = m_owner->row();
    if (row.isGargoyle()) return shootGargoylePoison();
    if (isGoldSpirit(*m_owner)) return shootSpititGoldLuneStone(impact);
    if (row.isLavaBeholder()) return shootLavaBeholderFireSpore(impact);
    if (row.isEnt()) return shootEntPlantSpore();

    const int shootType = m_skill->missile_shoot_type;
    if (shootType == ShootType::kMarchingBurst || shootType == ShootType::kScatteredBurst) {
        // The grace time keeps the burst open a little beyond its last shot, so that it normally
        // ends by count.
        startBurst(shootType, m_skill->missile_count, MissileBurst::kGrace);
    } else {
        shootSingle();
    }
}

void ActionAttack::shootSingle() {
    const bool human = m_owner->isHumanTeam();
    // Gives the x of the foremost target on one side, optionally looking at ground targets alone.
    const auto frontOf = [](bool humanSide, bool groundOnly) {
        return humanSide ? UtilGame::getFirstHumanTargetX(groundOnly, false)
                         : UtilGame::getFirstUndeadTargetX(groundOnly, false, false);
    };
    const auto offset = static_cast<float>(m_skill->autotarget_x_pos);

    Vec2 position = m_owner->getPosition();
    // The three front aims replace x and keep the owner's height, and they add the offset to x as
    // it stands. Ahead is the one that follows the owner's facing.
    switch (aimOf(*m_skill)) {
        case SkillAim::OwnFront: position.x = frontOf(human, false) + offset; break;
        case SkillAim::EnemyFront: position.x = frontOf(!human, false) + offset; break;
        case SkillAim::EnemyGroundFront: position.x = frontOf(!human, true) + offset; break;
        case SkillAim::Ahead: position = aheadOf(*m_owner, offset); break;
        default: break;
    }
    if (classOf(*m_skill) == SkillClass::BerserkerArcherShot) m_owner->hidePassiveRigNode();
    shoot(position);
}

// Fans the daggers out from one point by giving each its own speed and angle. Facing right, three
// daggers fly at v, v + 300 and v + 600 and are turned to -100, -110 and -120.
void ActionAttack::throwRogueDaggers() {
    constexpr float kSpeedStep = 300;
    constexpr float kAngleStep = 10;
    const float firstAngle = m_owner->isFaceRight() ? -100 : -90;
    for (int index = 0; index < m_skill->missile_count; ++index) {
        MissileBase* dagger = shoot();
        if (!dagger) return;
        const float spread = facing(*m_owner) * static_cast<float>(index);
        dagger->setVelocityX(dagger->getVelocityX() + kSpeedStep * spread);
        dagger->setSpriteRotation(firstAngle - kAngleStep * spread);
    }
}

void ActionAttack::shootArcherDownArrow() {
    MissileBase* arrow = shoot();
    if (!arrow) return;
    constexpr float kShortfall = 10;
    const Vec2 start = arrow->getPosition();
    const float forward = facing(*m_owner);
    // Measured in the direction the owner faces and stopped 10 short of the target. From 100 a
    // target at 400 gives 290, while one at 105 gives the minimum of 10. The minimum keeps the
    // arrow flying forward even if the target is beside or behind the archer.
    const float distance = std::max((m_target.position.x - start.x) * forward - kShortfall, kShortfall);
    const float angle = Vec2{distance, m_target.position.y - start.y}.angle();
    // The sign is dropped because the direction comes from forward and the angle; a negative speed
    // would turn the arrow round.
    const auto speed = static_cast<float>(std::abs(arrow->row().getVelocity(m_owner->getLevel())));
    arrow->setVelocity(Vec2{forward * std::cos(angle), std::sin(angle)} * speed);
    arrow->setSpriteRotation(-forward * toDegrees(angle));
}

void ActionAttack::shootArcherMultiShot() {
    constexpr std::array<float, 5> kRises{0, 10, -10, 20, -20};
    for (int index = 0; index < m_skill->missile_count; ++index) {
        MissileBase* arrow = shoot();
        // Arrows beyond the fifth have no entry in the table and stay at the height they were
        // created with.
        if (arrow && index < std::ssize(kRises)) arrow->setPositionY(arrow->getPositionY() + kRises[index]);
    }
}

void ActionAttack::shootDragonArcherSkill(int impact) {
    shoot(aheadOf(*m_owner, impact == 0 ? 15 : -35) + Vec2{0, 42});
}

// The first poison keeps its course, the second has no sideways speed and the third flies the
// opposite way.
void ActionAttack::shootGargoylePoison() {
    for (int index = 0; index < m_skill->missile_count; ++index) {
        MissileBase* poison = shoot();
        if (!poison) return;
        if (index == 1) poison->setVelocityX(0);
        if (index == 2) poison->setVelocityX(-poison->getVelocityX());
    }
}

void ActionAttack::shootSpititGoldLuneStone(int impact) {
    const bool big = m_owner->row().isSpiritGoldBig();
    const float scale = big ? 1.5f : 1;
    // The type is read from the table, because the muzzle effect needs it before a stone exists. A
    // missing row gives a blank type.
    const MissileType type{rowOrBlank(tables().findMissileTemplate(m_skill->missile_id)).type};
    auto* effects = BattleEffects::current();
    if (effects && type == MissileType::LuneStoneStraight && impact == 0) {
        const Vec2 muzzle{big ? 60 : 50, m_owner->getHeight() / 2 - (big ? 50 : 20)};
        effects->playEffectSpiritGoldLuneStoneBomb(inFrontOf(*m_owner, muzzle * scale), scale,
                                                   battlefield::kSmallEffectZ);
    }

    MissileBase* stone = shoot();
    if (!stone) return;
    stone->setScale(scale);
    Vec2 position = stone->getPosition();
    if (type == MissileType::LuneStone) {
        // This stone leaves its placing to the shooter, so it still stands at the layer's origin.
        const int spacing = big ? 92 : 77;
        position = m_owner->getPosition();
        // Each impact puts its stone one spacing further on. Facing right, a big spirit's third
        // stone (impact 2) stands at 184 - 75 = 109 from its owner.
        position.x += facing(*m_owner) * static_cast<float>(impact * spacing) - 50 * scale;
    } else if (type == MissileType::LuneStoneStraight) {
        // The first stone stays level, the second starts slightly higher and the third lower, so
        // that they do not fly in one line.
        if (impact == 1) position.y += 7 * scale;
        if (impact == 2) position.y -= 12 * scale;
    }
    stone->setPosition(position);
}

void ActionAttack::shootLavaBeholderFireSpore(int impact) {
    constexpr std::array kVents{Vec2{16, 110}, Vec2{0, 120}};
    // The first two impacts have a vent each; any later one starts from the owner's own position.
    lobSpore(impact < std::ssize(kVents) ? kVents[impact] : Vec2{}, 30, 10);
}

void ActionAttack::shootEntPlantSpore() {
    lobSpore({85, 120}, 150, 30);
}

// Aims past the target by the overshoot, in the direction of facing: a target at 400 with an
// overshoot of 150 gives 550. A missile of another type keeps the flight it was created with.
void ActionAttack::lobSpore(Vec2 offset, float overshoot, float arc) {
    MissileBase* spore = shoot(inFrontOf(*m_owner, offset));
    if (!spore || spore->getType() != MissileType::Parabola) return;
    spore->setParabola(m_target.position + Vec2{facing(*m_owner) * overshoot, 0}, arc);
}

void ActionAttack::startBundleMissile() {
    // The duration is that of level 1 for every owner. No count is set, so the number of shots
    // follows from this time and the skill's interval.
    m_bundle = {.timeLeft = m_skill->getDuration(1)};
}

// Advances both clocks of the bundle and reports whether to fire now. The total time is tested
// first, so a shot that falls due in the very frame the bundle ends is dropped.
bool ActionAttack::isBundleShotDue(float dt, float interval) {
    if (!isRunning(m_bundle.timeLeft)) return false;
    if (countDown(m_bundle.timeLeft, dt)) {
        endBundleMissile();
        return false;
    }
    if (!countDown(m_bundle.countdown, dt)) return false;
    m_bundle.countdown = interval;
    return true;
}

void ActionAttack::updateBundleMissile(float dt) {
    if (!isBundleShotDue(dt, m_skill->per_time)) return;
    switch (classOf(*m_skill)) {
        case SkillClass::ArrowRain: shootArcherArrowRain(); break;
        case SkillClass::SkeletonBombRain: shootSkeletonBombRain(); break;
        case SkillClass::SkeletonRapidBullet: shootSkeletonRapidBullet(); break;
        default: break;
    }
    // Raised after the shot, so the shooters above see 0 for the first one.
    ++m_bundle.counter;
}

void ActionAttack::shootArcherArrowRain() {
    shootRain();
}

void ActionAttack::shootSkeletonBombRain() {
    shootRain();
}

// Each shot of a rain falls one "distance" further on.
void ActionAttack::shootRain() {
    MissileBase* missile = shoot();
    if (!missile) return;
    const auto shot = static_cast<float>(m_bundle.counter);
    // With an added value of 50 and a distance of 30, the shots land 50, 80 and 110 ahead. Only x
    // is changed; the height stays as the missile was created.
    const float distance = static_cast<float>(m_skill->missile_add_value) + shot * m_skill->distance;
    missile->setPositionX(inFrontOf(*m_owner, {distance, 0}).x);
}

// The gun kicks back and up.
void ActionAttack::shootSkeletonRapidBullet() {
    MissileBase* missile = shoot();
    if (!missile) return;
    const auto shot = static_cast<float>(m_bundle.counter);
    // The shift grows with every bullet: shot 3 starts 3 back and 6 up.
    missile->setPosition(missile->getPosition() + Vec2{-facing(*m_owner) * shot, 2 * shot});
}

// Replaces any burst that is still running. The first shot comes after one interval, not at once;
// callers that want one immediately call shoot themselves.
void ActionAttack::startBurst(int shootType, int count, float grace) {
    m_burst = {.timeLeft = grace + static_cast<float>(count) * m_skill->missile_per_time,
               .countdown = m_skill->missile_per_time,
               .shootType = shootType,
               .missileId = m_skill->missile_id,
               .count = count};
}

void ActionAttack::updateMissile(float dt) {
    if (!isRunning(m_burst.timeLeft)) return;
    // The interval follows the animation speed, while the total time below runs in plain seconds.
    // At double speed an interval of 0.2 passes in 0.1 seconds.
    if (countDown(m_burst.countdown, dt * m_owner->getAniSpeed())) {
        ++m_burst.shots;
        // Adding instead of setting keeps the part by which the interval was overrun, so the rate
        // holds at uneven frame times.
        m_burst.countdown += m_skill->missile_per_time;
        createMissile(m_burst.missileId, nextBurstPosition(), m_burst.shots);
    }
    // Whichever comes first ends the burst, the time or the count.
    if (countDown(m_burst.timeLeft, dt) || m_burst.shots >= m_burst.count) resetMissile();
}

// Called after the shot has been counted, so the first missile of an ordinary burst is number 1.
// The special places by class apply to marching bursts alone; a type that is neither marching nor
// scattered fires from the owner.
Vec2 ActionAttack::nextBurstPosition() const {
    if (m_burst.shootType == ShootType::kScatteredBurst) return burstPosition(m_burst);
    if (m_burst.shootType != ShootType::kMarchingBurst) return m_owner->getPosition();
    switch (classOf(*m_skill)) {
        case SkillClass::BoneBurst: return m_owner->getRigBoneWorldPos("skill_point");
        case SkillClass::MissileFan: return m_owner->getPosition() + Vec2{0, m_owner->getHeight() / 2 - 20};
        case SkillClass::RusalkaFarewell:
            // With an added value of 60 the first missile starts 60 ahead and the second 120.
            return aheadOf(*m_owner, static_cast<float>(m_burst.shots * m_skill->missile_add_value));
        default: return burstPosition(m_burst);
    }
}
