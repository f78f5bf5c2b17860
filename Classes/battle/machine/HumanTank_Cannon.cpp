// The war machine's cannon: how it picks a target, and when and what it fires.
#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/TankAim.h"
#include "battle/machine/TankFigure.h"
#include "battle/machine/TankSkillKinds.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/stage/StageManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilMath.h"
#include "templates/SkillTemplate.h"

using namespace engine;

namespace {

// Flyers at this x or beyond are passed over, so the barrel is not raised for them until they come
// closer.
constexpr float kFarthestFlyerX = 1035;
constexpr float kOnTargetRange = 10;
// Matters only for a target that is not exact, such as the castle: for an exact one the wider
// kOnTargetRange has already stopped the cannon.
constexpr float kSteeringSlack = 5;
constexpr float kAngleSlack = 1;

// How far into the cannon's animation these two let the shot go.
constexpr float kDwarfReleaseTime = 0.1f;
constexpr float kGulltopprReleaseTime = 0.05f;

constexpr int kCrackingMissileClass = 13;
// These shells are for the player's own units, which only a missile of the other side can hit.
constexpr std::array kSupportMissileClasses{94, 95};

struct CannonTarget {
    float x = 0;
    bool high = false;
    bool exact = false;  // Something stands at x, so that near it is good enough.
};

float cannonAngle() {
    return GameManager::sharedGameManager()->getCannonAngle();
}

/// `length` along a barrel that stands at this angle.
Vec2 alongBarrel(float length, float angle) {
    // The sign is turned because a raised barrel has a negative angle: at -30 the vector is
    // rotated by +30 degrees.
    return UtilMath::rotateByDegree({length, 0}, -angle);
}

// Takes the first fitting unit in the order of the list, without comparing distances, and gives
// null when none fits.
const CharacterBase* firstOf(const CharacterList& units, bool (*suits)(const CharacterBase*)) {
    const auto found = std::ranges::find_if(units, suits);
    return found == units.end() ? nullptr : *found;
}

bool isAttackable(const CharacterBase* unit) {
    return unit->canAttackable();
}

bool isFlyerInRange(const CharacterBase* unit) {
    const CharacterTemplate& row = unit->row();
    return unit->canAttackable() && (row.isBomber() || row.isGargoyle() || row.isLavaBeholder()) &&
           Util::isBelow(unit->getPositionX(), kFarthestFlyerX);
}

CannonTarget chooseAlly() {
    const CharacterBase* ally = firstOf(CharacterManager::sharedCharacterManager()->getHumanCharacters(), isAttackable);
    return ally ? CannonTarget{.x = ally->getPositionX(), .exact = true} : CannonTarget{};
}

// Units come first, then towers, then the castle. Of the two units found, the one with the smaller
// x wins: a flyer at 700 beats a walker at 900, but a flyer at 900 loses to a walker at 700.
CannonTarget chooseEnemy() {
    const auto* units = CharacterManager::sharedCharacterManager();
    const CharacterBase* flyer = firstOf(units->getUndeadFlyCharacters(), isFlyerInRange);
    const CharacterBase* walker = firstOf(units->getUndeadCharacters(), isAttackable);
    if (flyer && (!walker || Util::isUnder(flyer->getPositionX(), walker->getPositionX()))) {
        return {.x = flyer->getPositionX(), .high = true, .exact = true};
    }
    if (walker) return {.x = walker->getPositionX(), .exact = true};
    // A tower is looked for only when neither a flyer nor a walker was found. An air tower is
    // aimed at with the high arc, as a flyer is.
    if (const TowerBase* tower = TowerManager::sharedTowerManager()->getFirstUndeadTower(true)) {
        return {.x = tower->getPositionX(), .high = tower->isAirTower(), .exact = true};
    }
    // The castle's front is not marked exact, so steerToward skips the wider range and goes on
    // until the shot lands within kSteeringSlack of it.
    if (const UndeadPortal* castle = units->getUndeadPortal()) return {.x = castle->getFrontX()};
    return {};
}

/// Up while the value is too low, down while it is too high.
CannonState closeGap(float excess, float slack) {
    if (Util::isBelow(std::abs(excess), slack)) return CannonState::Stop;
    // With a slack of 5, an excess of 12 lowers the barrel, -12 raises it, and 3 would have
    // stopped it above.
    return excess > 0 ? CannonState::Down : CannonState::Up;
}

// Compares where the shot would come down now with where the target stands. For an exact target at
// 800, a landing at 808 stops the cannon, while one at 830 is 30 too far and lowers it.
CannonState steerToward(const CannonTarget& target, const TankAim& aim) {
    const float overshoot = (target.high ? aim.getHighArcLandingX() : aim.getLandingX()) - target.x;
    if (target.exact && Util::isBelow(std::abs(overshoot), kOnTargetRange)) return CannonState::Stop;
    // A near flyer is caught on the way up, by the flattest of the high arcs.
    if (target.high && Util::isBelow(target.x, TankAim::kHighArcMinX)) {
        // The high arc's landing point is never reported below kHighArcMinX, so for a flyer at 400
        // the overshoot could not close. The angle is steered instead: at -20 the excess is 9 and
        // the barrel comes down, at 0 it is -11 and the barrel goes up.
        return closeGap(TankAim::kHighArcAngle - cannonAngle(), kAngleSlack);
    }
    return closeGap(overshoot, kSteeringSlack);
}

}  // namespace

float HumanTank::getMissileVelocity() const {
    return static_cast<float>(rowOrBlank(m_cannonMissile).getVelocity(m_tankLevel));
}

Vec2 HumanTank::getMissileOffset() const {
    return m_cannonMissile ? m_cannonMissile->offset : Vec2{};
}

int HumanTank::getMissileID() const {
    return rowOrBlank(m_slots[TankSkill::kCannon].skill).missile_id;
}

int HumanTank::getMissileCount() const {
    return rowOrBlank(m_slots[TankSkill::kCannon].skill).missile_count;
}

int HumanTank::getMissileAddValue() const {
    return rowOrBlank(m_slots[TankSkill::kCannon].skill).missile_add_value;
}

// Before there is an aim to ask, the landing point counts as 0.
float HumanTank::getMissileLandX() const {
    return m_aim ? m_aim->getLandingX() : 0;
}

float HumanTank::getAttackPowerMin() const {
    return rowOrBlank(m_cannonMissile).getAttackPowerMin(m_tankLevel, 0);
}

float HumanTank::getAttackPowerMax() const {
    return rowOrBlank(m_cannonMissile).getAttackPowerMax(m_tankLevel, 0);
}

float HumanTank::getCriticalRate() const {
    return rowOrBlank(m_cannonMissile).getCriticalRate(m_tankLevel);
}

float HumanTank::getCriticalRatio() const {
    return rowOrBlank(m_cannonMissile).getCritical(m_tankLevel, 0);
}

void HumanTank::rotateCannon(float degrees) {
    if (!m_figure) return;
    // The Berserker's cannon art stays as it is, yet its line of fire below still follows the
    // angle.
    if (!isBerserker()) m_figure->rotateCannon(degrees);
    refreshDotLine(degrees);
}

// Besides drawing the arc, this stores the muzzle offset and shot velocity that shootMissile and
// shootActiveMissile fire with. It has to run again after a change of angle, missile or level, or
// shots leave along the old line. The Einherjar is left out and gets neither value here.
void HumanTank::refreshDotLine(float angle) {
    if (isEinherjar() || !m_cannonMissile) return;
    m_muzzleOffset = alongBarrel(kBarrelLength, angle);
    m_shotVelocity = alongBarrel(getMissileVelocity(), angle);
    m_aim->refreshDotLine({.origin = getPosition(),
                           .baseHeight = m_baseHeight,
                           .angle = angle,
                           .muzzle = m_muzzleOffset,
                           .offset = m_cannonMissile->offset,
                           .velocity = m_shotVelocity,
                           .scope = static_cast<float>(m_cannonMissile->getScope(m_tankLevel))});
}

void HumanTank::updateAutoCannonControl(float dt) {
    if (isDie() || isEinherjar()) return;
    // While the delay is running nothing is steered; steering begins on the tick in which it runs
    // out.
    if (timers::isRunning(m_autoCannonDelay) && !timers::runsOut(m_autoCannonDelay, dt)) return;
    GameUILayer* hud = UtilGame::getGameUILayer();
    if (!hud) return;

    // The Rusalka aims at the player's own units, and every other machine at the enemy. That is
    // also why the field's far edge is the limit for the one and x 0 for the others.
    const CannonTarget target = isRusalka() ? chooseAlly() : chooseEnemy();
    const bool offTheField = isRusalka() ? Util::isAbove(target.x, StageManager::getInstance()->getScrollWidth())
                                         : Util::isBelow(target.x, 0.f);
    hud->setReservedCannonState(offTheField ? CannonState::Stop : steerToward(target, *m_aim), false);
}

// One tick of all firing. New shots and cooldowns come first, then the volleys of every slot, and
// last the cannon's pause after a volley and the shots that wait for their animation.
void HumanTank::updateImpact(float dt) {
    updateShotTimer(dt);
    updateCooldowns(dt);
    for (int slot = 0; slot < TankSkill::kCount; ++slot) {
        // A volley whose missile has no row ends the whole tick here, so later slots, the resume
        // delay and the delayed shot are not reached.
        if (!updateVolley(slot, dt)) return;
    }
    // Filling the timer up to the full cooldown makes the cannon due at the next updateShotTimer,
    // instead of after another whole cooldown.
    if (timers::runsOut(m_cannonResumeDelay, dt)) m_shotTimer = m_slots[TankSkill::kCannon].cooldownTotal;
    if (!timers::isRunning(m_cannonResumeDelay)) updateDelayedShot();
}

void HumanTank::updateShotTimer(float dt) {
    const SkillSlot& cannon = m_slots[TankSkill::kCannon];
    // The timer stands still during a cannon volley and during a shooting animation, so the time
    // between shots is longer than the cooldown: 2 seconds of cooldown and 0.5 of animation give
    // about 2.5.
    if (!cannon.skill || timers::isRunning(cannon.volley.timeLeft) || isCannonShootAni()) return;
    m_shotTimer += dt;
    if (Util::isUnder(m_shotTimer, cannon.cooldownTotal)) return;

    m_shotTimer = 0;
    // These two only start the animation here. Their missile leaves later, from updateDelayedShot,
    // when the animation reaches its release time.
    if (isDwarf() || m_kind == TankKind::Gulltoppr) {
        playCannonAni(TankAniType::Shoot);
    } else if (shootTypeOf(*cannon.skill) == ShootType::Volley) {
        startVolley(TankSkill::kCannon);
    } else {
        playBothAni(TankAniType::Shoot, false);
        shootMissile(getMissileCount());
        if (isEinherjar()) playEinherjarBlast();
    }
}

void HumanTank::updateDelayedShot() {
    if (!isDwarf() && m_kind != TankKind::Gulltoppr) return;
    const float releaseTime = isDwarf() ? kDwarfReleaseTime : kGulltopprReleaseTime;
    // Nothing here remembers that the missile has left, so one shot per animation depends on
    // hasCannonPassed being true for a single tick.
    if (m_figure->getCannonType() == TankAniType::Shoot && m_figure->hasCannonPassed(releaseTime)) {
        shootMissile(getMissileCount());
    }
}

bool HumanTank::isCannonShootAni() const {
    const TankAniType type = m_figure->getCannonType();
    // Relies on the order of TankAniType: everything from Shoot to Shoot2End counts as shooting,
    // so a new value put between them would hold up the shot timer too.
    return type >= TankAniType::Shoot && type <= TankAniType::Shoot2End;
}

void HumanTank::playBothAni(TankAniType type, bool force) {
    playTankAni(type, force);
    playCannonAni(type, force);
}

void HumanTank::playEinherjarBlast() const {
    struct Blast {
        const char* animation;
        Vec2 fromFront;
    };
    // Offsets count from the machine's front: with the front at 300 and the machine at height 100,
    // bomb1 bursts at 350, 147. The dust rises at the front itself.
    static constexpr Blast kBlasts[] = {{"bomb1", {50, 47}}, {"bomb2", {90, 67}}, {"bomb3", {100, 27}}, {"dust", {}}};

    auto* effects = BattleEffects::current();
    if (!effects) return;
    for (const Blast& blast : kBlasts) {
        effects->playRigEffect({.skeleton = "rig/einherjar_bomb.skel",
                                .sheet = "effect/einherjar_bomb.plist",
                                .animation = blast.animation,
                                .at = Vec2{getFrontX(), getPositionY()} + blast.fromFront,
                                .z = battlefield::kLargeEffectZ});
    }
}

// Fires the first missile along the line stored by refreshDotLine and the rest as a fan around it.
// A count below 1 fires nothing.
void HumanTank::shootMissile(int count) {
    const SkillTemplate* skill = m_slots[TankSkill::kCannon].skill;
    if (!skill || !m_cannonMissile || count < 1) return;

    const float angle = cannonAngle();
    Vec2 start = getPosition() + m_muzzleOffset;
    Vec2 velocity = m_shotVelocity;
    if (m_kind == TankKind::Sleipnir) {
        // Sleipnir's shots scatter: one random number changes both the speed and the place across
        // the barrel. A jitter of 6 adds 3 to velocity.x and shifts the start by 10.
        const auto jitter = static_cast<float>(Util::getRandom(20) - 10);
        velocity.x += jitter * 0.5f;
        start += UtilMath::rotateByDegree({0, jitter + 4}, -angle);
    }
    createMissile(m_cannonMissile, start, velocity, angle);

    // The others fan out, below and above by turns.
    for (int i = 1; i < count; ++i) {
        // The fan numbers run 1, -1, 2, -2 and so on. At an angle of -20 with an add value of 5,
        // the extra missiles leave at -15, -25, -10 and -30.
        const int fan = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
        const float spread = angle + static_cast<float>(fan * getMissileAddValue());
        // Each of these starts from the muzzle of a barrel turned to its own angle, so the stored
        // offset and velocity cannot be used, and Sleipnir's jitter does not reach them.
        createMissile(m_cannonMissile, getPosition() + alongBarrel(kBarrelLength, spread),
                      alongBarrel(getMissileVelocity(), spread), spread);
    }
}

// Every missile of the machine, from the cannon or a skill, is made here, so that owner, level,
// side and damage are filled in one way.
void HumanTank::createMissile(const MissileTemplate* missile, Vec2 start, Vec2 velocity, float angle) {
    if (!missile) return;
    MissileOwnerData owner;
    owner.ownerType = MissileOwnerType::HumanTank;
    owner.level = m_tankLevel;
    owner.humanTeam = std::ranges::count(kSupportMissileClasses, missile->class_) == 0;
    owner.critical = missile->isCritical(m_tankLevel);
    owner.damage.attackPower = missile->calculateFinalAttackPower(m_tankLevel, 0);
    GameManager::sharedGameManager()->setLogTankMaxDamage(static_cast<int>(owner.damage.attackPower));

    const int z = isEinherjar() ? battlefield::kLargeEffectZ : battlefield::kMissileZ;
    MissileBase* shot = MissileManager::sharedMissileManager()->createMissile(missile, owner, start, true, z);
    if (missile->class_ == kCrackingMissileClass) SoundManager::getInstance()->playEffect(SoundId::IceBoltExplosion);
    if (!shot) return;
    shot->setVelocity(velocity);
    shot->setAngle(angle);
    // The missile takes its first step at once, so its velocity and angle must be set before this.
    shot->update(battlefield::kStep);
}
