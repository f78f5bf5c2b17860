/*
 * Strikes units and checks the damage that arrives: how the amount is worked out, what stops a
 * blow, what it sets off in return, and how death and the bosses' damage counts follow. The
 * fixture posts a warrior for the humans at 100 and a skeleton against them at 900, and strike
 * takes the victim first and the attacker second. Game state, game data and the random seed are
 * shared, so tests set them before they rely on them.
 */
#include <json/value.h>

#include "UnitsTest.h"
#include "battle/actions/ActionBase.h"
#include "battle/units/UnitEffects.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"

namespace {

class UnitDamage : public UnitsTest {
protected:
    CharacterBase* m_hero = post(kWarrior, true, 100);
    CharacterBase* m_foe = post(kSkeleton, false, 900);
};

/// Lets a test ask for the extra damage of a blow.
class AddDamageProbe : public ActionBase {
public:
    AddDamageProbe() : ActionBase(ActionType::Attack) {}
    using ActionBase::calculateAddDamage;
};

// An add-damage buff's kind says whom it spares and its class what its value is a share of: here 10% of 1,000
// maximum HP, of 400 HP, of the 600 HP lost, or a flat 10.
TEST_F(UnitDamage, AddDamageSparesWhomItsKindSaysAndTakesItsShare) {
    loadRows(TemplateType::Buff, R"([
        {"id": 1, "type": 1, "class": 1, "kind": 1, "value": 10}, {"id": 2, "type": 1, "class": 2, "kind": 2, "value": 10},
        {"id": 3, "type": 1, "class": 3, "kind": 3, "value": 10}, {"id": 4, "type": 1, "class": 4, "kind": 4, "value": 10},
        {"id": 5, "type": 1, "class": 1, "kind": 5, "value": 10}, {"id": 6, "type": 1, "class": 2, "kind": 6, "value": 10},
        {"id": 7, "type": 1, "class": 3, "kind": 7, "value": 10}, {"id": 8, "type": 1, "class": 9, "kind": 0, "value": 10}])");
    const CharacterBase* boss = post(kBoss, false, 700);
    enum class Victim { Hero, Foe, Boss, Building };
    const auto victimOf = [&](Victim victim) -> const CharacterBase* {
        switch (victim) {
            case Victim::Hero: return m_hero;
            case Victim::Foe: return m_foe;
            case Victim::Boss: return boss;
            // A building goes in as null, and the separate flag in the call tells that one was
            // hit.
            case Victim::Building: return nullptr;
        }
        return nullptr;
    };
    // Buff 6, say, is class 2 and kind 6: 10% of 400 HP is 40 for the boss, while the hero and a
    // building are spared. Buff 8 has class 9 and kind 0, and buff 0 has no row; both add nothing.
    const struct {
        int buff;
        Victim victim;
        float extra;
    } cases[] = {
        {1, Victim::Boss, 0},       {1, Victim::Foe, 100}, {1, Victim::Building, 100}, {2, Victim::Building, 0},
        {2, Victim::Boss, 40},      {3, Victim::Hero, 0},  {3, Victim::Building, 60},  {4, Victim::Boss, 0},
        {4, Victim::Building, 0},   {4, Victim::Hero, 10}, {5, Victim::Hero, 0},       {5, Victim::Boss, 0},
        {5, Victim::Building, 100}, {6, Victim::Hero, 0},  {6, Victim::Building, 0},   {6, Victim::Boss, 40},
        {7, Victim::Building, 0},   {7, Victim::Foe, 60},  {8, Victim::Foe, 0},        {0, Victim::Foe, 0},
    };
    AddDamageProbe blow;
    blow.init(m_hero);
    for (const auto& hit : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << hit.buff << ", victim " << static_cast<int>(hit.victim));
        EXPECT_FLOAT_EQ(
            blow.calculateAddDamage(100, hit.buff, victimOf(hit.victim), hit.victim == Victim::Building, 1000, 400),
            hit.extra);
    }

    // Without a chance there is no draw; with one, the draw must not pass it.
    Util::setRandomSeed(4);
    const int draw = Util::getRandom(100);
    ASSERT_GT(draw, 0);
    Util::setRandomSeed(4);
    // With a chance of 0 this must not draw, or the next call would get a later number than the
    // one read above. The draw passes when it equals the chance and fails when the chance is one
    // lower.
    EXPECT_EQ(blow.calculateAddDamage(0, 1, m_foe, false, 1000, 400), 0);
    EXPECT_EQ(blow.calculateAddDamage(draw, 1, m_foe, false, 1000, 400), 100);
    Util::setRandomSeed(4);
    EXPECT_EQ(blow.calculateAddDamage(draw - 1, 1, m_foe, false, 1000, 400), 0);
}

TEST_F(UnitDamage, DefenceComesOffBeforeTheCriticalAndTheFlatDamageAfter) {
    const DamageData hit{100, 3, 2, 1.5f, 7};
    // The skeleton takes the 100 as it is, the warrior twice and the boss three times that.
    // Defence takes 10 off, the critical multiplies the rest and the flat 7 comes last, not
    // multiplied: (100 - 10) * 1.5 + 7 = 142.
    EXPECT_FLOAT_EQ(m_foe->calculateFinalDamage(hit), 90 * 1.5f + 7);
    EXPECT_FLOAT_EQ(m_hero->calculateFinalDamage(hit), 190 * 1.5f + 7);
    EXPECT_FLOAT_EQ(post(kBoss, false, 1000)->calculateFinalDamage(hit), 290 * 1.5f + 7);
}

TEST_F(UnitDamage, AWeakHitDoesItsFloorAndIsNeverCritical) {
    // The defence of 10 leaves nothing of a 10 point hit, so the floor of 1 applies. The critical
    // of 5 is neither drawn for nor applied, or the result would be 5.
    EXPECT_EQ(countDraws([&] { EXPECT_FLOAT_EQ(m_foe->calculateFinalDamage({10, 1, 1, 5}), 1); }), 0);
}

TEST_F(UnitDamage, NothingIsHurtOutsidePlayOrWhileInvincible) {
    GameManager::sharedGameManager()->setGameState(GameState::Pause);
    EXPECT_FALSE(strike(m_foe, m_hero, 100));
    GameManager::sharedGameManager()->setGameState(GameState::Play);
    m_foe->setSuper(true);
    strike(m_foe, m_hero, 100);
    EXPECT_EQ(m_foe->getHP(), 1000);
    // With true as its last argument, minusHP gets past the invincibility that stopped the blow.
    m_foe->minusHP(40, false, true);
    EXPECT_EQ(m_foe->getHP(), 960);
}

TEST_F(UnitDamage, EvasionTakesOneDrawAndStillRevealsTheHidden) {
    give(m_foe, {kEvasion, kHide});
    EXPECT_FALSE(m_foe->canAttackable());
    EXPECT_EQ(countDraws([&] { EXPECT_FALSE(strike(m_foe, m_hero, 100)); }), 1);
    EXPECT_EQ(m_foe->getHP(), 1000);
    EXPECT_TRUE(m_foe->canAttackable());
}

TEST_F(UnitDamage, ThornsHurtTheAttackerAndLifeStealHealsIt) {
    give(m_foe, {kThorns});
    give(m_hero, {kLifeSteal});
    // Of the 110, 100 arrive after defence. Thorns send 50 back and the life steal returns 25,
    // which leaves the hero with 975.
    strike(m_foe, m_hero, 110);
    EXPECT_EQ(m_foe->getHP(), 900);
    EXPECT_EQ(m_hero->getHP(), 1000 - 50 + 25);
}

TEST_F(UnitDamage, LowHPTradesThePassiveForItsBuffs) {
    give(m_foe, {kLastStand});
    // This leaves 301 HP and the passive stays; one point more makes it 300, and the passive gives
    // way to its buffs.
    m_foe->minusHP(699, false, false);
    EXPECT_TRUE(m_foe->getBuffManager().hasPassiveCheckHP());
    m_foe->minusHP(1, false, false);
    stepBattle();
    EXPECT_FALSE(m_foe->getBuffManager().hasPassiveCheckHP());
    EXPECT_TRUE(m_foe->isSuper());
}

TEST_F(UnitDamage, AWorldBossOnlyCountsWhatItTakes) {
    GameDataManager::sharedGameDataManager()->setGameData(Json::objectValue);
    CharacterBase* boss = units().createUndeadBoss(kWorldBoss, 1);
    const double hp = boss->getHP();
    EXPECT_NEAR(hp, 100, 0.01);  // Its week is over.
    // Three hits of 60, less 10 each for defence, add up to 150. That is more than the 100 HP the
    // boss has, yet its HP does not move and the sum is kept in the game data.
    for (int hit = 0; hit < 3; ++hit) strike(boss, m_hero, 60);
    EXPECT_EQ(boss->getHP(), hp);
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getBossAccrueDamage(), 150);
}

// A world boss comes with the share of its week that is left, counted in whole hours: 168 hours are all of it.
TEST_F(UnitDamage, AWorldBossStartsWithTheWholeHoursLeftOfItsWeek) {
    constexpr double kHour = 3'600'000;
    struct Row {
        double hoursLeft;
        double share;
    };
    // A whole hour is worth 0.5952381%, that is 100 / 168, so 100.5 hours count as 100 and give
    // about 0.595. At 200 hours the share stops at 1, and 5 hours, which would come to about 0.03,
    // are raised to 0.1.
    for (const Row& row :
         {Row{100.5, 100 * 0.5952381 * 0.01}, Row{30.9, 30 * 0.5952381 * 0.01}, Row{200, 1.0}, Row{5, 0.1}}) {
        SCOPED_TRACE(row.hoursLeft);
        const double now = GameDataManager::sharedGameDataManager()->getServerTime();
        WorldBossManager::getInstance()->insertRewardResetTime(now - kHour, now + row.hoursLeft * kHour);
        CharacterBase* boss = units().createUndeadBoss(kWorldBoss, 1);
        EXPECT_DOUBLE_EQ(boss->getHP(), static_cast<float>(boss->getHPMax()) * row.share);
    }
}

TEST_F(UnitDamage, AChapterBossComesWithTheHPItHasLeft) {
    GameDataManager::sharedGameDataManager()->setGameData(Json::objectValue);
    startBattle(R"({"type": 2})");
    BigBossManager::getInstance()->setSelectedBigBossData("boss", kStageId, 300, 5000, 0);
    BigBossManager::getInstance()->getSelectedBigBossData()->m_startHp = 300;
    CharacterBase* boss = units().createUndeadBoss(kBigBoss, 1);
    EXPECT_EQ(boss->getHPMax(), 5000);
    EXPECT_EQ(boss->getHP(), 300);
    boss->minusHP(9000, false, false);
    // Damage beyond the HP left is not counted: 9,000 against 300 adds 300.
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getBossAccrueDamage(), 300);
}

TEST_F(UnitDamage, AnExplodingUnitThatIsStruckBackDiesOnce) {
    loadRows(TemplateType::Skill, R"([{"id": 1, "scope": 400, "att_count": 2, "att_min": 110, "att_max": 110,
        "critical": 1, "buff1": 22}])");
    CharacterBase* bomb = post(kBomb, false, 200);
    give(m_hero, {kCounterStrike});
    strike(bomb, m_hero, 5000);
    // One explosion of 110, less 10 for defence, costs the hero 100. Entering Die a second time
    // would have made it the previous action as well, so the last check shows that the blow struck
    // back did not start it again.
    EXPECT_EQ(m_hero->getHP(), 900);
    EXPECT_EQ(bomb->getNowActionType(), ActionType::Die);
    EXPECT_NE(bomb->getPreActionType(), ActionType::Die);
}

TEST_F(UnitDamage, NothingRaisesTheDying) {
    // The fetter and the change of side are still waiting when the blow kills, and the steps after
    // it must drop both. The count of 1 at the end is the warrior alone.
    m_foe->addBuff(kFetter);
    m_foe->setChangeListType(ChangeListType::JoinHumans, kCharm);
    strike(m_foe, m_hero, 5000);
    EXPECT_FALSE(m_foe->playAction(ActionType::Levitation, 0, true));
    EXPECT_FALSE(m_foe->playAction(ActionType::Groggy));
    stepBattle(2);
    EXPECT_EQ(m_foe->getNowActionType(), ActionType::Die);
    EXPECT_FALSE(m_foe->getBuffManager().hasFetter());
    EXPECT_FALSE(m_foe->isHumanTeam());
    EXPECT_TRUE(fightUntil([] { return units().getUndeadCharactersCount() == 0; }, 10));
    EXPECT_EQ(units().getHumanCharactersCount(), 1);
}

// A defending unit that is hit again while it shudders shudders about the same place, along x alone, and stands there
// once it is over.
TEST_F(UnitDamage, BlowsInQuickSuccessionDoNotMoveAShakingUnit) {
    // A shake that took the shifted x as its resting place would let the unit creep away over 20
    // blows, so its place at the end is compared exactly with this one.
    const engine::Vec2 place = m_foe->getPosition();
    bool shook = false;
    for (int blow = 0; blow < 20; ++blow) {
        m_foe->startShake();
        stepBattle(2);
        shook = shook || m_foe->getPositionX() != place.x;
        EXPECT_EQ(m_foe->getPositionY(), place.y);
    }
    EXPECT_TRUE(shook);
    fightFor(0.2f);
    EXPECT_EQ(m_foe->getPosition(), place);
}

TEST_F(UnitDamage, KnockbacksAndPushesAskFirst) {
    EXPECT_EQ(countDraws([&] { EXPECT_TRUE(m_foe->canKnockback(false, false, 0, true)); }), 0);
    EXPECT_EQ(countDraws([&] { EXPECT_TRUE(m_foe->canKnockback(true, false, 100)); }), 1);
    EXPECT_FALSE(m_foe->canKnockback(false, false, 100));

    m_foe->startPush(1, 250);
    fightFor(1);
    EXPECT_NEAR(m_foe->getPositionX(), 960.5, 1);
    m_foe->setSuper(true);
    EXPECT_FALSE(m_foe->canPush());
}

TEST_F(UnitDamage, SpeedMarksDrawOnlyForAFreeSlot) {
    const auto mark = [&] { m_hero->effects().playAttackSpeedUpEffect(); };
    // There are four slots, and filling one takes two draws. A fifth mark finds none free and must
    // leave the random sequence untouched. After 37 updates a slot is free again.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(countDraws(mark), 2);
    EXPECT_EQ(countDraws(mark), 0);
    for (int i = 0; i < 37; ++i) m_hero->update(battlefield::kStep);  // No frame passes.
    EXPECT_EQ(countDraws(mark), 2);
}

}  // namespace
