// The war machines and the castles on a bare battlefield, with the packaged rows and art.
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "engine/scene/Sprite.h"
#include "rig/RigAniNode.h"
#include "support/BattlefieldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Posted on the player's side as attacker or target; kSkeleton below is the enemy that the war
// machine shoots at.
constexpr int kWarrior = 110101011;
constexpr int kSkeleton = 110203101;
// startSiegeOf adds the chapter to this, so castle type 502 gets skill 242214005.
constexpr int kCastleSkillBase = 242214000;

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

GameManager& game() {
    return *GameManager::sharedGameManager();
}

const MissileList& missiles() {
    return MissileManager::sharedMissileManager()->getMissiles();
}

class MachineTest : public BattlefieldTest {
protected:
    MachineTest() { loadPackagedTables(); }
    void TearDown() override {
        // The base tears down first, so an assertion logged while the battle is being taken apart
        // fails the test as well.
        BattlefieldTest::TearDown();
        EXPECT_THAT(logged(LogLevel::Assertion), IsEmpty());
    }

    // Each call makes a new machine at x 130 and registers it as the one in play, so a second call
    // within a test replaces the first in the manager.
    HumanTank* addTank(TankKind kind) {
        auto* tank = ground()->addChild(HumanTank::create(), 55);
        tank->initHumanTank(ground(), {.kind = kind, .position = {130, 60}}, true);
        units().setHumanTank(tank);
        return tank;
    }

    // The hundreds of `castleType` are the chapter: 802 gives chapter 8. `moreKeys` is pasted
    // behind the last key of the stage's row, so it must begin with a comma when it isn't empty.
    // The row caps one hit at 300.
    UndeadPortal* startSiegeOf(int castleType, std::string_view moreKeys = "") {
        const int chapter = castleType / 100;
        startBattle(fmt::format(
            R"({{"castle_type": {}, "class": {}, "max_damage": 300, "skill_id": {}, "skill_cooltime": 2 {}}})",
            castleType, chapter, kCastleSkillBase + chapter, moreKeys));
        auto* castle = ground()->addChild(make<UndeadPortal>(), 74);
        castle->initUndeadPortal(nullptr);
        castle->setPosition(kFieldWidth - 85, 40);
        units().setUndeadPortal(castle);
        return castle;
    }

    // The unit holds its place, and 100000 HP keep it standing through a test while a small loss
    // still shows against the maximum.
    static CharacterBase* post(int templateId, bool humanTeam, float x) {
        CharacterBase* unit = spawn(templateId, humanTeam, x);
        unit->setForceStand(true);
        unit->setHPMax(100000);
        unit->setHP(100000);
        return unit;
    }

    /// The pictures on view whose names contain `word`.
    std::vector<std::string> shown(std::string_view word) const {
        // Names come in drawing order, so ElementsAre also checks which picture lies behind which.
        // The word may stand anywhere in a name: "undead_ca" finds castles and cannons alike.
        std::vector<std::string> names;
        ground()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->isShown() && sprite->getImageName().find(word) != std::string::npos) {
                names.push_back(sprite->getImageName());
            }
        });
        return names;
    }
};

TEST_F(MachineTest, TheShieldWearsAwayBesideTheHPAndAFallLosesUntilReset) {
    startBattle();
    HumanTank* tank = addTank(TankKind::Dwarf);
    const float shieldedFront = tank->getFrontX();
    EXPECT_THAT(shown("shield"), ElementsAre("dwarf_shield_01.png"));

    // The same 750 that take the HP from 3000 to 2250 also wear the shield down to its third
    // picture; the next 750 remove it.
    tank->doDamage(750, HitKind::Normal, {});
    EXPECT_EQ(tank->getHP(), 2250);
    EXPECT_THAT(shown("shield"), ElementsAre("dwarf_shield_03.png"));
    tank->doDamage(750, HitKind::Normal, {});
    EXPECT_THAT(shown("shield"), IsEmpty());
    // Without the shield the machine's front lies further back.
    EXPECT_LT(tank->getFrontX(), shieldedFront);

    // 750 + 750 + 1500 use up the 3000 HP exactly.
    tank->doDamage(1500, HitKind::Normal, {});
    EXPECT_TRUE(game().isGameOver());
    EXPECT_FALSE(game().isWin());
    EXPECT_THAT(shown("tank_"), IsEmpty());

    tank->reset();
    EXPECT_EQ(tank->getHP(), 3000);
    EXPECT_EQ(tank->getFrontX(), shieldedFront);
    EXPECT_THAT(shown("shield"), ElementsAre("dwarf_shield_01.png"));
}

TEST_F(MachineTest, EnergyStartsAtTheStagesShareAndABuffSpeedsItUpToTheMaximum) {
    startBattle(R"({"energy_charge_value": 50})");
    HumanTank* tank = addTank(TankKind::Orc);
    // An energy_charge_value of 50 means half of the maximum.
    const double half = tank->getEnergyMax() / 2;
    EXPECT_EQ(tank->getEnergyCur(), half);

    tank->startBuff(TankBuffKind::EnergyUp, 1, 3);
    fightFor(2);
    // The buff triples the gain for one second, and the other second runs at the plain rate: 3 + 1
    // = 4 times the regeneration.
    EXPECT_NEAR(tank->getEnergyCur() - half, 4 * tank->getEnergyRegeneration(), 0.5);
    EXPECT_FALSE(tank->isBuffEnergyUp());
    fightFor(10);
    EXPECT_EQ(tank->getEnergyCur(), tank->getEnergyMax());
}

TEST_F(MachineTest, TheShotLandsOnTheScopeMark) {
    startBattle();
    HumanTank* tank = addTank(TankKind::Fenrir);
    // The angle is set before getMissileLandX is read, because both skeletons are placed by that
    // reading.
    game().setCannonAngle(-10);
    tank->rotateCannon(-10);
    const CharacterBase* marked = post(kSkeleton, false, tank->getMissileLandX());
    // 120 past the mark is outside the reach of the blast, which shows that the shot hits the mark
    // and not the whole field.
    const CharacterBase* beside = post(kSkeleton, false, tank->getMissileLandX() + 120);
    fightFor(1.5f);
    EXPECT_LT(marked->getHP(), marked->getHPMax());
    EXPECT_EQ(beside->getHP(), beside->getHPMax());
}

TEST_F(MachineTest, AVolleyFiresEveryShotAndItsSkillCoolsDown) {
    startBattle();
    // With only the war machine simulated, fired missiles stay in the list, so its size counts the
    // shots so far.
    simulateOnly({Part::Tank});
    HumanTank* tank = addTank(TankKind::Sleipnir);
    fightFor(1);
    EXPECT_EQ(missiles().size(), 3);

    tank->onTopSkill1(600);
    // 1 is a cooldown that has just begun.
    EXPECT_EQ(tank->getTopSkillCooltimePercentage(TankSkill::kTop1), 1);
    fightFor(1.6f);
    // The three shots of the cannon are still listed beside the five of the skill.
    EXPECT_EQ(missiles().size(), 3 + 5);
}

TEST_F(MachineTest, SummonsJoinThePlayersSide) {
    startBattle();
    addTank(TankKind::Fenrir)->onTopSkill2(400);
    stepBattle();
    ASSERT_EQ(units().getHumanCharactersCount(), 1);
    EXPECT_EQ(units().getFirstHumanCharacter()->getPositionX(), 400);

    // The second machine's two summons join the one already on the field, which makes three.
    addTank(TankKind::Rusalka)->onTopSkill1(0);
    fightFor(1);
    EXPECT_EQ(units().getHumanCharactersCount(), 3);
}

// One missile that Rusalka's skill may carry, and the x at which the first of its row must appear.
struct RusalkaRow {
    int missileId;
    float firstX;
};

class RusalkaRowTest : public MachineTest, public testing::WithParamInterface<RusalkaRow> {};

// The skill's class sends the row out from the war machine itself. A bolt stands 6 ahead of where it is laid.
TEST_P(RusalkaRowTest, OnlyTheTideLiesInARowAndAnythingElseAtTheLeftEnd) {
    // The four rows are the skills of the machine's slots; the last is the one under test, three
    // missiles 0.1 s apart with a spacing of 80. Its missile comes from the parameter.
    loadRows(TemplateType::Skill, fmt::format(R"([{{"id": 242014001}}, {{"id": 242014101}}, {{"id": 242014201}},
        {{"id": 242014301, "type": 3, "class": 110, "missile_id": {}, "missile_shoot_type": 2, "missile_count": 3,
          "missile_per_time": 0.1, "missile_add_value": 80, "scope": 80}}])",
                                              GetParam().missileId));
    startBattle();
    simulateOnly({Part::Tank});
    addTank(TankKind::Rusalka)->onTopSkill2(600);
    // Stops at the first step that shows a missile, so that the first of the row is measured
    // alone. The bound of 60 steps, about a second, ends the loop if none comes.
    for (int step = 0; missiles().empty() && step < 60; ++step) stepBattle();
    ASSERT_EQ(missiles().size(), 1);
    EXPECT_EQ(missiles().front()->getPositionX(), GetParam().firstX);
}

// 130 is where addTank puts the machine. The other missile is laid at 0 and so stands at 6.
INSTANTIATE_TEST_SUITE_P(Missiles, RusalkaRowTest,
                         testing::Values(RusalkaRow{250996564, 130}, RusalkaRow{250294564, 6}));

TEST_F(MachineTest, ATowerSkillBuildsForThePlayerAndForItsDuration) {
    // The third row is the tower skill: it builds unit 130104001 for 2 seconds. The tower is
    // therefore there after 1.5 s and gone after 2.5 s.
    loadRows(TemplateType::Skill, R"([{"id": 242001001, "missile_id": 250100551}, {"id": 242001101},
        {"id": 242001201, "type": 7, "missile_id": 130104001, "duration": 2}, {"id": 242001301}])");
    startBattle();
    addTank(TankKind::Dwarf)->onTopSkill1(400);
    const auto* towers = TowerManager::sharedTowerManager();
    fightFor(1.5f);
    ASSERT_EQ(towers->getTowerCount(true), 1);
    EXPECT_EQ(towers->getTowers().front()->getPosition(), Vec2(400, 80));
    fightFor(1);
    EXPECT_EQ(towers->getTowerCount(true), 0);
}

TEST_F(MachineTest, InASiegeItDrivesUpToTheEnemy) {
    startBattle();
    // Must be set before the machine moves, since this drive belongs to the siege between players.
    MultiGameManager::sharedInstance()->setMultiMode(true);
    simulateOnly({Part::Tank});
    HumanTank* tank = addTank(TankKind::Dwarf);
    const CharacterBase* enemy = post(kSkeleton, false, 450);
    // The destination lies well past the enemy at 450, so it is the enemy that stops the machine
    // and not the end of its way.
    tank->setMoveDestX(900);
    fightFor(10);
    // It halts with its front the stop offset short of the enemy's front.
    EXPECT_NEAR(tank->getFrontX() + templates().getMultiTankStopOffset(), enemy->getFrontX(), 1);
    EXPECT_FALSE(tank->isMoving());
}

// Each blow of 5000 counts as 300, so the HP go 1000, 700, 400, 100 and the fourth blow wins. The
// first blow lands exactly on the event's share of 0.7, which is enough to start the wave; the
// later ones must not start it again.
TEST_F(MachineTest, HitsOnTheCastleAreCappedStartAWaveOnceAndWin) {
    provideWave(14001,
                fmt::format(R"([{{"id": 1, "time": 0.1, "unit_id": {}, "unit_level": 1, "count": 1}}])", kSkeleton));
    UndeadPortal* castle = startSiegeOf(102, R"(, "event1_type": 1, "event1_id": 14001, "event1_value": 0.7)");
    const CharacterBase* attacker = post(kWarrior, true, 100);
    const auto hit = [&] {
        castle->damageByCharacter(attacker, 5000, HitKind::Normal, {});
        // Gives the wave time to bring its unit, which is due 0.1 s after the event.
        fightFor(1);
    };

    hit();
    EXPECT_EQ(castle->getHP(), 700);
    EXPECT_EQ(units().getUndeadCharactersCount(), 1);
    hit();
    hit();
    EXPECT_EQ(units().getUndeadCharactersCount(), 1);
    hit();
    EXPECT_TRUE(game().isWin());
    // The short word would also find pictures of the cannon, so this shows that none is left on
    // view once the castle is broken.
    EXPECT_THAT(shown("undead_ca"), ElementsAre("undead_castle_102_01.png", "undead_castle_102_03.png"));

    castle->reset();
    EXPECT_THAT(shown("undead_castle"), ElementsAre("undead_castle_102_01.png", "undead_castle_102_02.png"));
}

TEST_F(MachineTest, BlowsInQuickSuccessionDoNotMoveTheCastle) {
    UndeadPortal* castle = startSiegeOf(101);
    const Vec2 place = castle->getPosition();
    // A new shake starts every two steps, while the one before may still run. A shake that took
    // the shifted place for its home would carry the castle off a little with each blow.
    for (int blow = 0; blow < 20; ++blow) {
        castle->startShake();
        stepBattle(2);
    }
    // Lets the last shake run out before the place is compared.
    fightFor(0.2f);
    EXPECT_EQ(castle->getPosition(), place);
}

class EveryMachineTest : public MachineTest, public testing::WithParamInterface<int> {};

TEST_P(EveryMachineTest, ItsCannonAndSkillsReachTheField) {
    startBattle();
    HumanTank* tank = addTank(TankKind{GetParam()});
    // An Einherjar machine's target stands at a fixed 350, as it isn't measured by the landing
    // place of a shot.
    const float x = tank->isEinherjar() ? 350 : tank->getMissileLandX();
    // Rusalka's target is a unit of the player's own side, while the other kinds get an enemy.
    CharacterBase* target = post(tank->isRusalka() ? kWarrior : kSkeleton, tank->isRusalka(), x - 15);
    // Half of the maximum leaves room for the HP to rise as well as to fall, and the check below
    // accepts either change.
    target->setHP(50000);
    fightFor(2);
    EXPECT_NE(target->getHP(), 50000);

    for (int slot = 0; slot < TankSkill::kCount; ++slot) {
        EXPECT_TRUE(Sprite::create("ui_nonpack/" + tank->getSkillIconName(slot)));
    }
    tank->onActiveSkill();
    tank->onTopSkill1(450);
    tank->onTopSkill2(450);
    // The picture is taken while the skills are under way. The 4 s after it let them play out, and
    // TearDown then fails the test if they logged an assertion.
    fightFor(0.9f);
    saveScreenshot(fmt::format("machine-{:02}", GetParam()));
    fightFor(4);
}

// The end of the range is excluded, so the kinds are 1 to 14.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryMachineTest, testing::Range(1, 15));

class EveryCastleTest : public MachineTest, public testing::WithParamInterface<int> {};

// Types that end in 2 are castles and those that end in 1 are portals: 302 must hurt the warrior,
// 301 must leave its HP full.
TEST_P(EveryCastleTest, ACastleHurtsAnAttackerAndAPortalDoesNot) {
    UndeadPortal* castle = startSiegeOf(GetParam());
    const CharacterBase* attacker = post(kWarrior, true, castle->getFrontX() - 170);
    fightFor(7);
    EXPECT_EQ(attacker->getHP() < attacker->getHPMax(), GetParam() % 100 == 2);

    // Scrolls the field to its right end, where the castle stands, for the pictures.
    ground()->setPositionX(Screen().design.width - kFieldWidth);
    saveScreenshot(fmt::format("castle-{}", GetParam()));
    while (!castle->isDie()) castle->damageByCharacter(attacker, 300, HitKind::Normal, {});
    fightFor(2);
    saveScreenshot(fmt::format("castle-{}-broken", GetParam()));
}

// A single capped hit of 300 takes the castle past 0.9, 0.8 and 0.75 together, so the wave, the
// skill and the summon must all start from it.
TEST_P(EveryCastleTest, OneHitStartsEveryEventThatItCrosses) {
    provideWave(14001,
                fmt::format(R"([{{"id": 1, "time": 0.1, "unit_id": {}, "unit_level": 1, "count": 1}}])", kSkeleton));
    UndeadPortal* castle = startSiegeOf(GetParam(), R"(,
        "event1_type": 1, "event1_id": 14001, "event1_value": 0.9,
        "event2_type": 2, "event2_id": 242214008, "event2_pos_x": 300, "event2_value": 0.8,
        "event3_type": 3, "event3_id": 242214005, "event3_value": 0.75)");
    castle->damageByCharacter(post(kWarrior, true, 100), 300, HitKind::Normal, {});
    // The missiles are counted before a step is run, so those of events 2 and 3 must be there at
    // once; the wave's unit needs the second that follows.
    EXPECT_EQ(missiles().size(), GetParam() == 502 ? 2 : 1);  // Only Jotunheim answers a summon.
    fightFor(1);
    EXPECT_EQ(units().getUndeadCharactersCount(), 1);
}

// A castle type, and whether its figure still hurts an attacker while it is hidden.
struct HiddenFigure {
    int castleType;
    bool fights;
};

class HiddenFigureTest : public MachineTest, public testing::WithParamInterface<HiddenFigure> {};

// Only the figures of Alfheim, Svartalfheim and Jotunheim rest while they are out of sight.
TEST_P(HiddenFigureTest, AHiddenFigureFightsOnlyWhereItsKindAllows) {
    UndeadPortal* castle = startSiegeOf(GetParam().castleType);
    const CharacterBase* attacker = post(kWarrior, true, castle->getFrontX() - 170);
    for (Node* node : ground()->getChildren()) {
        // Hides the rigs that hang directly on the ground, the castle's figure among them. The
        // warrior is posted first, as the loop reaches only what is there already.
        if (dynamic_cast<RigAniNode*>(node)) node->setVisible(false);
    }
    fightFor(7);
    EXPECT_EQ(attacker->getHP() < attacker->getHPMax(), GetParam().fights);
}

INSTANTIATE_TEST_SUITE_P(Types, HiddenFigureTest,
                         testing::Values(HiddenFigure{202, false}, HiddenFigure{302, false}, HiddenFigure{502, false},
                                         HiddenFigure{702, true}, HiddenFigure{802, true}, HiddenFigure{902, true}));

TEST_F(MachineTest, ARestartLeavesAFigureItsCooldown) {
    UndeadPortal* castle = startSiegeOf(802);
    CharacterBase* attacker = post(kWarrior, true, castle->getFrontX() - 170);
    // The wait ends with the first blow, which fixes the moment from which the cooldown is
    // reckoned.
    ASSERT_TRUE(fightUntil([&] { return attacker->getHP() < attacker->getHPMax(); }, 4));
    fightFor(1);
    castle->reset();
    attacker->setHP(attacker->getHPMax());
    // 1 s before the restart and 1.4 s after it make 2.4 s, past the stage's skill_cooltime of 2.
    // The 1.4 s alone would be too short for a cooldown begun anew.
    fightFor(1.4f);
    EXPECT_LT(attacker->getHP(), attacker->getHPMax());
}

INSTANTIATE_TEST_SUITE_P(Types, EveryCastleTest,
                         testing::Values(101, 102, 201, 202, 301, 302, 401, 402, 501, 502, 601, 602, 701, 702, 801, 802,
                                         901, 902));

// The two ends of a cannon's turn, as rotations of its barrel's sprite: type 102 turns between -20
// and 30.
struct CannonReach {
    int castleType;
    float lowest;
    float highest;
};

class CastleCannonTest : public MachineTest, public testing::WithParamInterface<CannonReach> {
protected:
    float barrelAngle() const {
        const std::string barrel = fmt::format("undead_cannon_{}_03.png", GetParam().castleType);
        // NaN equals nothing, so a barrel that isn't drawn fails the comparisons instead of
        // passing for an angle of 0.
        float angle = std::nanf("");
        ground()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->getImageName() == barrel) angle = sprite->getRotation();
        });
        return angle;
    }
};

TEST_P(CastleCannonTest, TheBarrelFollowsItsTargetAsFarAsItsChapterAllows) {
    startSiegeOf(GetParam().castleType);
    post(kWarrior, true, 100);
    fightFor(3);
    EXPECT_EQ(barrelAngle(), GetParam().highest);

    // The first warrior stays at 100, so the barrel has to leave it for the nearer one, 125 before
    // the castle's own place.
    post(kWarrior, true, kFieldWidth - 210);
    fightFor(3);
    EXPECT_EQ(barrelAngle(), GetParam().lowest);
}

TEST_P(CastleCannonTest, ARestartLeavesTheBarrelWhereItStandsUntilItTurnsOnFromRest) {
    UndeadPortal* castle = startSiegeOf(GetParam().castleType);
    post(kWarrior, true, 100);
    fightFor(3);
    castle->reset();
    // The restart itself doesn't touch the drawn angle. The first step afterwards turns on from
    // rest, which brings the barrel within 1 of 0.
    EXPECT_EQ(barrelAngle(), GetParam().highest);
    stepBattle(1);
    EXPECT_NEAR(barrelAngle(), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, CastleCannonTest,
                         testing::Values(CannonReach{102, -20, 30}, CannonReach{402, -25, 35},
                                         CannonReach{602, -25, 40}));

}  // namespace
