/*
 * Drives three skills by their own clocks: venom shot at intervals inside a window of the
 * animation, a roll that runs through the states of `m_spin`, and a short spin that strikes at
 * intervals. `setUpAfterCritical` loads the timers of the chosen skill, `update` advances that
 * skill alone, and `checkEndAni` leads from the opening animation to the loop and from the back
 * animation to the end of the attack. The roll and the spin finish by playing the back animation;
 * their own state is then at rest, and only the end of that animation is waited for.
 */
#include "battle/heroes/ActionAttackJormungand.h"

#include <array>

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "templates/MissileTemplate.h"

using namespace actions;
using namespace engine;

namespace {

// Values of the skill's `class_`. Another number is still a valid value of the enum and lands in
// the `default` branches.
enum class SerpentSkill { Poison = 4, Roll = 5, ShortSpin = 16 };

constexpr float kPoisonInterval = 0.1f;
constexpr float kFranticPoisonInterval = 0.05f;
constexpr int kPoisonZ = 69;
/// Where each venom shot leaves the mouth, facing right. Later shots leave where the last did.
constexpr std::array<Vec2, 17> kMouth{{{55, 53},
                                       {66, 54},
                                       {77, 56},
                                       {77, 68},
                                       {77, 81},
                                       {72, 91},
                                       {67, 104},
                                       {62, 111},
                                       {57, 118},
                                       {51, 125},
                                       {45, 133},
                                       {42, 138},
                                       {35, 145},
                                       {25, 147},
                                       {15, 150},
                                       {5, 155},
                                       {0, 158}}};

constexpr float kRollStartSpeed = 400;
constexpr float kRollAcceleration = 400;
constexpr float kWindUp = 0.5f;
constexpr float kRollStrikeInterval = 0.1f;
constexpr float kBlockWait = 1;
/// The roll stops this far in front of a guardian, or of the field's left end.
constexpr float kBlockDistance = 60;
constexpr int kGuardianBlockAni = 210301005;
// The brace jumps back to 0.2333 once it passes 0.3333, so that tenth of a second repeats while
// the serpent pushes.
constexpr float kGuardianBlockHoldEnd = 0.3333f;
constexpr float kGuardianBlockHoldStart = 0.2333f;
constexpr float kBounceSpeed = 200;
constexpr float kBounceLift = 15;
constexpr float kLandingSpeed = 500;
constexpr float kGround = 65;

}  // namespace

void ActionAttackJormungand::jumpReset() {
    m_verticalSpeed = 50;
    m_bounceTimeUnit = 0.1f;
    m_bounceGravity = 5;
}

void ActionAttackJormungand::setUpAfterCritical() {
    switch (SerpentSkill{m_skill->class_}) {
        case SerpentSkill::Poison:
            // 0 is due at once, so the first shot leaves as soon as the window opens.
            m_poisonCountdown = 0;
            m_shot = 0;
            break;
        case SerpentSkill::Roll:
            m_spin = Spin::WindUp;
            m_rollSpeed = kRollStartSpeed;
            m_windUpTime = kWindUp;
            m_rollDamageCountdown = kRollStrikeInterval;
            m_blockWait = kBlockWait;
            break;
        case SerpentSkill::ShortSpin:
            m_shortSpinTime = m_skill->getDuration(1);
            m_shortSpinCountdown = m_skill->per_time;
            break;
        default: break;
    }
}

void ActionAttackJormungand::update(float dt) {
    if (!guard(dt)) return;
    switch (SerpentSkill{m_skill->class_}) {
        case SerpentSkill::Roll: updateRoll(dt); break;
        case SerpentSkill::ShortSpin: updateShortSpin(dt); break;
        case SerpentSkill::Poison: updatePoison(dt); break;
        // Only this branch looks for impacts to fire; the skills above strike or shoot by their
        // own countdowns.
        default: checkImpactTime(); break;
    }
    if (isCurrent() && m_skill) checkEndAni();
}

void ActionAttackJormungand::fireImpact(int impact) {
    checkDamage(impact);  // Whatever the skill's type.
}

void ActionAttackJormungand::updateRoll(float dt) {
    switch (m_spin) {
        case Spin::WindUp:
            if (countDown(m_windUpTime, dt)) m_spin = Spin::Rolling;
            break;
        case Spin::Rolling: roll(dt); break;
        case Spin::Bouncing: bounce(dt); break;
        case Spin::None: break;
    }
}

void ActionAttackJormungand::roll(float dt) {
    // The speed rises before the move: a step of 0.1 seconds from 400 gives 440 and moves 44.
    m_rollSpeed += kRollAcceleration * dt;
    float x = m_owner->getPositionX();
    if (m_owner->isHumanTeam()) {
        x += dt * m_rollSpeed;
    } else if (!rollIntoGuardian(dt, x)) {
        return;
    }
    m_owner->setPositionX(x);
    if (countDown(m_rollDamageCountdown, dt)) {
        m_rollDamageCountdown = kRollStrikeInterval;
        checkDamage(0);
        // Damage drawn back may have ended the attack, and the base must not be struck after that.
        if (!isCurrent()) return;
    }
    // The wait at the line may just have set `m_spin` to None; reaching the base now would start a
    // bounce over the back animation.
    if (m_spin == Spin::Rolling) hitTheBase();
}

// True while the serpent rolls, and also while it pushes against a guardian, so its strikes go on
// there with `x` unchanged. False only when it is held with no guardian, which skips both the
// strikes and the base. Thor at 200 with a front of 40 puts the line at 300; another guardian, or
// none, puts it at 60.
bool ActionAttackJormungand::rollIntoGuardian(float dt, float& x) {
    CharacterBase* guardian = units().getNumenCharacter();
    const float blockLine = guardian && guardian->row().isThor()
                                ? guardian->getPositionX() + guardian->getWidthHalfFront() + kBlockDistance
                                : kBlockDistance;
    if (Util::isOver(x, blockLine)) {
        x -= dt * m_rollSpeed;
        return true;
    }
    // The guardian braces against the serpent until it gives up and rolls back. Held at the line with nobody to hold
    // it, as where there is no war machine, it waits as long and rolls back too, rather than roll on the spot for ever.
    if (!guardian) {
        waitAtTheLine(dt);
        return false;
    }
    if (guardian->getNowActionType() == ActionType::Stand) {
        if (guardian->getNowAniType() != AniType::Skill) {
            guardian->playAni(AniType::Skill, kGuardianBlockAni, true, false);
        } else if (Util::isAbove(guardian->getAniTime(), kGuardianBlockHoldEnd)) {
            guardian->setAniTime(kGuardianBlockHoldStart);
        }
    } else if (guardian->getNowActionType() == ActionType::Move) {
        // Stopped first; the brace starts in a later step, once the guardian stands. Its other
        // actions are left to run, and the wait counts all the same.
        guardian->playAction(ActionType::Stand);
    }
    waitAtTheLine(dt);
    return true;
}

void ActionAttackJormungand::waitAtTheLine(float dt) {
    if (!countDown(m_blockWait, dt)) return;
    m_blockWait = 0;
    m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id, true, false);
    m_spin = Spin::None;
}

void ActionAttackJormungand::hitTheBase() {
    const float x = m_owner->getPositionX();
    const float half = m_owner->getWidthHalfFront();
    HumanTank* tank = m_owner->isHumanTeam() ? nullptr : units().getHumanTank();
    UndeadPortal* castle = m_owner->isHumanTeam() ? units().getUndeadPortal() : nullptr;
    // A missing base stands at 0, so the roll ends at the field's left end and strikes nothing.
    if (m_owner->isHumanTeam()) {
        const float edge = castle ? castle->getPositionX() - castle->getWidthHalfFront() : 0;
        if (!Util::isAbove(x, edge - half)) return;
    } else {
        const float edge = tank ? tank->getFrontX() : 0;
        if (!Util::isBelow(x, edge + half)) return;
    }

    // Leaving Rolling before the blow keeps the same roll from striking the base again.
    m_spin = Spin::Bouncing;
    m_rollSpeed = kBounceSpeed;
    m_verticalSpeed = kBounceLift;
    m_bounceTimeUnit = 0.1f;
    m_bounceGravity = 5;
    m_inAir = true;

    const float power = m_skill->getAttackPower(m_owner->getLevel(), 0);
    // The hit shows at half the serpent's height, or at the top of a lower base: a serpent 180
    // high against a tank of 70 shows it 70 up, not 90.
    const float lift = m_owner->getHeight() * 0.5f;
    if (tank) {
        const Vec2 at{tank->getFrontX(), m_owner->getPositionY() + std::min(tank->getHeight(), lift)};
        // Passed as a critical hit whatever the attack's own draw was.
        tank->doDamage(power, HitKind::Critical, at);
        tank->startShake(5);
    } else if (castle) {
        const Vec2 at{castle->getPositionX() + castle->getWidthHalfFront(),
                      m_owner->getPositionY() + std::min(castle->getHeight(), lift)};
        castle->damageByCharacter(m_owner, power, HitKind::Critical, at);
        castle->startShake();
    }
}

void ActionAttackJormungand::bounce(float dt) {
    Vec2 position = m_owner->getPosition();
    position.x -= ahead(*m_owner) * dt * m_rollSpeed;
    if (m_inAir) {
        // Vertical speed counts per 0.1 seconds: a lift of 15 rises at 150 a second, and gravity
        // takes 50 a second off the 15. The leap peaks about 22 up after 0.3 seconds and is back
        // at its starting height after 0.6, some 120 away from the base.
        position.y += m_verticalSpeed * dt / m_bounceTimeUnit;
        m_verticalSpeed -= m_bounceGravity * dt / m_bounceTimeUnit;
        if (Util::isBelow(position.y, kGround)) {
            position.y = kGround;
            m_rollSpeed = kLandingSpeed;
            m_inAir = false;
        }
    }
    if (Util::isBelow(position.y, kGround)) {
        m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id, true, false);
        m_spin = Spin::None;
    }
    m_owner->setPosition(position);
}

void ActionAttackJormungand::updateShortSpin(float dt) {
    // At 0 the spin is over and only the back animation is still playing.
    if (!isRunning(m_shortSpinTime)) return;
    if (runsOut(m_shortSpinCountdown, dt)) {
        m_shortSpinCountdown = m_skill->per_time;
        checkDamage(0);
        if (!isCurrent()) return;
    }
    if (countDown(m_shortSpinTime, dt)) {
        m_shortSpinTime = 0;
        m_owner->playAni(AniType::SkillBack, m_skill->ani_back_id, true, false);
    }
}

void ActionAttackJormungand::updatePoison(float dt) {
    const AniTemplate* animation = m_owner->getAniTemplate();
    // The two times are the start and the end of the spraying; with any other number of them no
    // venom is shot.
    if (!animation || animation->m_impactTimes.size() != 2) return;
    if (!Util::isInMinMax(m_owner->getAniTime(), animation->m_impactTimes[0], animation->m_impactTimes[1])) return;
    if (!countDown(m_poisonCountdown, dt)) return;
    m_poisonCountdown = m_owner->hasPassiveFrantic() ? kFranticPoisonInterval : kPoisonInterval;
    shootPoisonMissile();
    ++m_shot;
}

void ActionAttackJormungand::shootPoisonMissile() {
    const MissileTemplate* row = tables().findMissileTemplate(m_skill->missile_id);
    if (!row) return;
    const int level = m_owner->getLevel();
    const int strengthen = m_owner->getStrengthenLevel();
    MissileOwnerData shooter = skillMissileOwner(m_shot);
    // The power is worked out for each shot, from the missile's own range and with the
    // strengthening that the shared shooter data leaves at 0.
    shooter.damage.attackPower =
        calculateAttackPower(row->getAttackPowerMin(level, strengthen), row->getAttackPowerMax(level, strengthen));
    // Shot 20 still leaves from the seventeenth place, while the missile itself is given the true
    // shot number.
    Vec2 mouth = kMouth[std::min<size_t>(m_shot, kMouth.size() - 1)];
    if (!m_owner->isHumanTeam()) mouth.x = -mouth.x;
    MissileManager::sharedMissileManager()->createMissile(row, shooter, m_owner->getPosition() + mouth,
                                                          m_owner->isFaceRight(), kPoisonZ, false);
}

void ActionAttackJormungand::checkEndAni() {
    if (!m_owner->isEndAni()) return;
    const int playing = m_owner->getNowAniID();
    if (playing == m_skill->ani_id && m_skill->ani_loop_id > 0) {
        m_owner->playAni(AniType::SkillLoop, m_skill->ani_loop_id, true, false);
    } else if (playing == m_skill->ani_back_id) {
        // With hit points at 0 or less the serpent dies here instead of standing up.
        m_owner->playAction(m_owner->getHP() <= 0 ? ActionType::Die : ActionType::Stand);
    } else {
        stand();
    }
}
