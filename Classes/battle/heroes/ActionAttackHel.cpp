/*
 * Draws Hel's skill by weight and carries it out at the impacts: she charms foes to her side,
 * calls a wave, strikes the whole enemy side, or lays a line of fire. The fire outlasts its
 * impact: attackFire only sets the clocks, and update then places one burst after another from
 * them. Setup comes before the impacts, as it stores the limit of the charm and starts the show of
 * the counter. The side she fights for decides which list, which base and which direction are used
 * throughout.
 */
#include "battle/heroes/ActionAttackHel.h"

#include <algorithm>

#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "engine/core/Director.h"
#include "foundation/Timers.h"

using namespace actions;
using namespace engine;

namespace {

enum class HelSkill { Attraction = 7, Fire = 8, Regen = 9, LesserRegen = 17, Counter = 18 };

// The regens draw a number that nothing reads, but the draws of the whole battle follow it.
constexpr int kRegenDraw = 5;
constexpr int kLesserRegenDraw = 10;

constexpr Vec2 kEmblem1{82, 108};
constexpr Vec2 kEmblem2{110, 108};
constexpr float kCounterEffectY = 50;

constexpr float kFireTime = 0.9f;
constexpr float kBetweenBursts = 0.15f;
constexpr float kFirstBurst = 30;
constexpr float kBurstSpacing = 50;
constexpr float kBurstY = 65;
constexpr float kFirstBurstScale = 1.1f;
constexpr float kBurstScaleStep = 0.15f;
constexpr int kLastBurst = 5;  // Lands a little short, and smaller.
constexpr float kLastBurstPullBack = 15;
constexpr float kBurstReach = 30;
constexpr int kBurstVictims = 2;

}  // namespace

bool ActionAttackHel::compareCharacterGrade(const CharacterBase* a, const CharacterBase* b) {
    // Orders by rising grade, so the charm tries the lowest grades first.
    return a->getGrade() < b->getGrade();
}

void ActionAttackHel::drawSkill() {
    if (isTutorial()) {
        useSkill(m_owner->getSkillID(0));
        return;
    }
    // Slots are walked from the last to the first while their weights add up, and the first sum to
    // reach the draw wins. With weights of 20 for slot 2 and 30 for slot 1, a draw of 45 passes 20
    // and stops at 50, taking slot 1; a draw of 60 falls to slot 0.
    const int draw = Util::getRandom(100);
    int sum = 0;
    for (int slot = countedSlots() - 1; slot >= 0; --slot) {
        sum += slotWeight(slot);
        if (slot == 0) sum = std::max(sum, 100);  // Her first skill takes whatever the others leave.
        if (sum >= draw) {
            m_specialSkill = slot != 0;
            useSkill(m_owner->getSkillID(slot));
            return;
        }
    }
    // With no slots to count the loop does not run at all, and the draw ends here.
    reportMissingSkill();
}

void ActionAttackHel::setUpBeforeCritical() {
    switch (HelSkill{m_skill->class_}) {
        // Stored now and read at the impact, so this setup has to run before attackAttraction.
        case HelSkill::Attraction: m_attractionLimit = m_skill->m_attackCount; break;
        case HelSkill::Regen: Util::getRandom(kRegenDraw); break;
        case HelSkill::LesserRegen: Util::getRandom(kLesserRegenDraw); break;
        case HelSkill::Counter:
            // The counter's effects begin with the skill itself, ahead of the blow that comes at
            // the impact.
            playCounterEffect();
            playCounterEmblemEffect();
            break;
        default: break;
    }
}

void ActionAttackHel::update(float dt) {
    if (!guard(dt)) return;
    // Fire is stepped before the impacts, so a fire lit by an impact in this update places its
    // first burst in a later one. A burst may end the action, hence the test that follows.
    updateFireAttack(dt);
    if (!isCurrent()) return;
    checkImpactTime();
    if (isCurrent()) checkEndAni();
}

// The number of the impact is not used: an animation with two impacts does the skill's work twice.
void ActionAttackHel::fireImpact(int /*impact*/) {
    switch (HelSkill{m_skill->class_}) {
        case HelSkill::Attraction: attackAttraction(); break;
        case HelSkill::Fire: attackFire(); break;
        case HelSkill::Regen:
        case HelSkill::LesserRegen: attackRegen(); break;
        case HelSkill::Counter: attackCounter(); break;
        default:
            if (typeOf(*m_skill) == SkillType::Missile) createMissile(m_skill->missile_id, m_owner->getPosition());
            break;
    }
}

void ActionAttackHel::attackAttraction() {
    playEmblem1Effect();
    const bool human = m_owner->isHumanTeam();
    CharacterList enemies = units().getCharacters(!human);
    // Stable, so that units of one grade keep the order of their list, in a replay too.
    std::ranges::stable_sort(enemies, &ActionAttackHel::compareCharacterGrade);

    const float x = m_owner->getPositionX();
    const float range = m_owner->getAttackRange2();
    // Only the ground before her counts: at x 500 with a range of 200, a human hero charms from
    // 500 to 700 and an undead one from 300 to 500.
    const float from = human ? x : x - range;
    const float to = human ? x + range : x;
    const BuffTemplate* charm = tables().findBuffTemplate(m_skill->buff1);
    int count = 0;
    for (CharacterBase* enemy : enemies) {
        if (!enemy->canAttackable() || !Util::isInMinMax(enemy->getPositionX(), from, to)) continue;
        // A foe that resists the charm or is super keeps its side.
        if (!enemy->checkBuffResist(charm) && !enemy->isSuper()) {
            enemy->setChangeListType(human ? ChangeListType::JoinHumans : ChangeListType::JoinUndead, m_skill->buff1);
        }
        // Counted whether or not the charm took. With a limit of 3 and one foe resisting, two
        // change sides and no fourth is tried.
        if (++count >= m_attractionLimit) break;
    }
}

void ActionAttackHel::attackFire() {
    playEmblem2Effect();
    resetFireAttack();
}

// Sets all three together, so that lighting the fire again starts the line from its first burst.
// The countdown starts at zero so that the first burst need not wait.
void ActionAttackHel::resetFireAttack() {
    m_fireRemaining = kFireTime;
    m_fireCountdown = 0;
    m_burst = 0;
}

void ActionAttackHel::updateFireAttack(float dt) {
    // Two clocks run here: one for the whole fire and one for the gap between bursts. At 0.15
    // apart, 0.9 leaves room for six bursts, numbered 0 to 5.
    if (!isRunning(m_fireRemaining)) return;
    timers::countDownToZero(m_fireRemaining, dt);
    if (!countDown(m_fireCountdown, dt)) return;

    m_fireCountdown = kBetweenBursts;
    const auto burst = static_cast<float>(m_burst);
    // Bursts 0 to 4 land 30, 80, 130, 180 and 230 ahead of her, growing in scale from 1.1 to 1.7.
    // Burst 5 would land at 280, but is drawn back to 265 at scale 1.
    float distance = kFirstBurst + kBurstSpacing * burst;
    float scale = kFirstBurstScale + kBurstScaleStep * burst;
    if (m_burst == kLastBurst) {
        distance -= kLastBurstPullBack;
        scale = 1;
    }
    const Vec2 point{m_owner->getPositionX() + ahead(*m_owner) * distance, kBurstY};
    playFireEffect(point, scale);

    if (m_owner->isHumanTeam()) {
        checkDamageByUndeadCharacter(point);
        // Her fire reaches the base of the side she fights, never her own.
        checkDamageByUndeadPortal(point, point.x, 0);
    } else {
        checkDamageByHumanCharacter(point);
        checkDamageByHumanTank(point, point.x, 0);
    }
    // Raised last, as the distance and scale above are worked out from the number of the present
    // burst.
    ++m_burst;
}

void ActionAttackHel::checkDamageByHumanCharacter(Vec2 point) {
    burnAt(point, true);
}

void ActionAttackHel::checkDamageByUndeadCharacter(Vec2 point) {
    burnAt(point, false);
}

// Shared by both sides; the flag tells whose units burn. Bursts 50 apart that reach 30 each way
// overlap, so a foe 105 ahead of her can be burnt by the bursts at 80 and at 130.
void ActionAttackHel::burnAt(Vec2 point, bool humanVictims) {
    const HitKind kind = m_critical ? HitKind::Critical : HitKind::Normal;
    int burnt = 0;
    for (CharacterBase* victim : CharacterList(units().getCharacters(humanVictims))) {
        if (!victim->canAttackable() || !Util::isBelow(std::abs(victim->getPositionX() - point.x), kBurstReach)) {
            continue;
        }
        victim->damageByCharacter(rollCounter(*victim), m_owner, 0, kind, false);
        // Only foes really burnt are counted, so those out of reach do not use up the two places
        // of a burst.
        if (++burnt >= kBurstVictims) break;
    }
}

void ActionAttackHel::attackRegen() {
    callWaveBeside();
}

// Serves the fire as well as the counter. It is rolled for each victim, since the added damage is
// worked out from that victim's full and present health.
DamageData ActionAttackHel::rollCounter(const CharacterBase& victim) {
    const int level = m_owner->getLevel();
    return {
        .attackPower = calculateAttackPower(m_skill->getAttackPowerMin(level, 0), m_skill->getAttackPowerMax(level, 0)),
        .criticalDamageRate = calculateCriticalDamageRate(),
        .addDamage = calculateAddDamage(m_skill->add_buff_rate, m_skill->add_buff, &victim, false, victim.getHPMax(),
                                        victim.getHP())};
}

void ActionAttackHel::attackCounter() {
    playScreenSparkle();
    const bool human = m_owner->isHumanTeam();
    // No range and no limit apply: every enemy that can be attacked is struck, and as a critical
    // hit whatever m_critical holds.
    for (CharacterBase* victim : CharacterList(units().getCharacters(!human))) {
        if (victim->canAttackable())
            victim->damageByCharacter(rollCounter(*victim), m_owner, 0, HitKind::Critical, true);
    }

    const int level = m_owner->getLevel();
    const auto rollPower = [&] {
        return calculateAttackPower(m_skill->getAttackPowerMin(level, 0), m_skill->getAttackPowerMax(level, 0));
    };
    // A base is not a character, so no victim is passed and its health is given directly, with the
    // flag set to true in place of false.
    const auto addDamage = [&](double hpMax, double hp) {
        return calculateAddDamage(m_skill->add_buff_rate, m_skill->add_buff, nullptr, true, hpMax, hp);
    };
    if (human) {
        if (UndeadPortal* castle = units().getUndeadPortal()) {
            // Power and extra are worked out in separate statements, which fixes the order of the
            // two calls; within one sum C++ would leave it open.
            const float power = rollPower();
            const float extra = addDamage(castle->getHPMax(), castle->getHP());
            // The blow is shown on the edge that faces her, at half height: a castle at 2000, 100
            // with a half front of 80 and a height of 200 is hit at 1920, 200.
            const Vec2 at = castle->getPosition() + Vec2{-castle->getWidthHalfFront(), castle->getHeight() * 0.5f};
            castle->damageByCharacter(m_owner, power + extra, HitKind::Critical, at);
        }
    } else if (HumanTank* tank = units().getHumanTank()) {
        const float power = rollPower();
        const float extra = addDamage(tank->getHPMax(), tank->getHP());
        // The mirror of the castle's case: the war machine faces the other way, so its half front
        // is added.
        const Vec2 at = tank->getPosition() + Vec2{tank->getWidthHalfFront(), tank->getHeight() * 0.5f};
        tank->doDamage(power + extra, HitKind::Critical, at);
    }
}

void ActionAttackHel::playEmblem1Effect() {
    if (auto* effects = BattleEffects::current()) {
        // Only the sideways offset is turned by ahead, so the emblem stays before her at the same
        // height on either side.
        effects->playHelEmblem1Effect(m_owner->getPosition() + Vec2{ahead(*m_owner) * kEmblem1.x, kEmblem1.y});
    }
    // Outside the test, as the sparkle makes its own check for effects.
    playScreenSparkle();
}

void ActionAttackHel::playEmblem2Effect() {
    if (auto* effects = BattleEffects::current()) {
        effects->playHelEmblem2Effect(m_owner->getPosition() + Vec2{ahead(*m_owner) * kEmblem2.x, kEmblem2.y});
    }
    playScreenSparkle();
}

void ActionAttackHel::playCounterEffect() {
    if (auto* effects = BattleEffects::current()) {
        // Placed by the window and not by her position, in the middle of its width.
        effects->playHelCounterEffect({Director::get().getWinSize().width * 0.5f, kCounterEffectY});
    }
}

void ActionAttackHel::playCounterEmblemEffect() {
    if (auto* effects = BattleEffects::current()) {
        // Half her height is added to set the emblem at the middle of her body.
        effects->playHelCounterEmblemEffect(m_owner->getPosition() + Vec2{0, m_owner->getHeight() * 0.5f});
    }
}

void ActionAttackHel::playFireEffect(Vec2 point, float scale) {
    if (auto* effects = BattleEffects::current()) effects->playAniHelFireEffect(point, scale, m_owner->isFaceRight());
}

void ActionAttackHel::playScreenSparkle() {
    if (auto* effects = BattleEffects::current()) effects->startSparkle(FlashKind::Long);
}
