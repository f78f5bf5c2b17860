// Units fight on their own, with the game's real rows and figures.
#include <fmt/format.h>

#include <set>

#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionBlackHole.h"
#include "battle/actions/ActionLevitation.h"
#include "battle/actions/ActionRules.h"
#include "battle/actions/ActionStand.h"
#include "battle/heroes/HeroActions.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/Buff.h"
#include "battle/units/BuffManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/BattlefieldTest.h"

using namespace actions;
using engine::WeakPtr;

namespace {

// Ids of rows in the packaged character table. Some tests reach sibling kinds by adding to an id,
// such as kSkeleton + 2 or kGargoyle + kind - 1.
constexpr int kWarrior = 110101011;
constexpr int kArcher = 110103011;
constexpr int kDefender = 110104011;
constexpr int kWizard = 110105011;
constexpr int kOrcWarrior = 110101105;
constexpr int kDragonGolem = 110106095;
constexpr int kBerserkerWarlord = 110107135;
constexpr int kBerserkerDefender = 110104135;
constexpr int kSnowWarlord = 110107035;
constexpr int kSkeleton = 110203101;
constexpr int kGargoyle = 110208101;
constexpr int kRootedPlant = 110212101;
constexpr int kTroll = 110301101;
constexpr int kSpore = 110216101;

// Skill arguments are counted from kFirstSkill, so this is slot 1.
constexpr int kSecondSkill = ActionArgument::kFirstSkill + 1;
// More than the blows in these tests take away, so a dummy outlives them. Dealt as damage, the
// same number kills an ordinary unit in one go.
constexpr double kEndlessHP = 1e7;

// Gives each test a battle on the packaged tables, with no player. Time passes only when a test
// asks for it, by stepping, by fighting for some seconds or by fighting until a condition holds. A
// test that needs other rows or another mode loads them on top of this start.
class ActionsJourney : public BattlefieldTest {
protected:
    ActionsJourney() {
        loadPackagedTables();
        engine::SpriteFrameCache::get().addSheet("effect/effect.plist");
        startBattle();
    }

    /// A unit that stands still and takes whatever comes.
    static CharacterBase* dummy(bool humanTeam, float x, int templateId = kSkeleton) {
        // The forced stand also keeps the unit from fighting. Tests that want a tough unit that
        // does fight lift it again afterwards.
        CharacterBase* unit = spawn(templateId, humanTeam, x);
        unit->setHPMax(kEndlessHP);
        unit->setHP(kEndlessHP);
        unit->setForceStand(true);
        unit->playAction(ActionType::Stand);
        return unit;
    }
    // Compares with the maximum, so it holds only for units that started at full health, as a
    // dummy does.
    static bool isHurt(const CharacterBase* unit) { return unit->getHP() < unit->getHPMax(); }
    // A unit marked for deletion can stay in memory a little longer, so either sign counts as
    // gone.
    static bool isGone(const WeakPtr<CharacterBase>& unit) { return !unit || unit->isDelete(); }

    // The condition is checked against the raw pointer, so the unit has to stay alive for the
    // whole wait. The result is false when the time runs out.
    bool fightUntilAction(const CharacterBase* unit, ActionType type, float seconds = 60) {
        return fightUntil([=] { return unit->getNowActionType() == type; }, seconds);
    }
};

TEST_F(ActionsJourney, AWarriorWalksUpAndStrikesTheForemostAtTheImpactTime) {
    CharacterBase* warrior = spawn(kWarrior, true, 200);
    // The enemies stand 2 apart, so both come within reach of the blow and only the choice of
    // target keeps the second one whole.
    CharacterBase* second = dummy(false, 402);
    CharacterBase* first = dummy(false, 400);

    ASSERT_TRUE(fightUntilAction(warrior, ActionType::Attack));
    EXPECT_NEAR(first->getFrontX() - warrior->getPositionX(), warrior->calculateAttackRange(), 1);
    EXPECT_EQ(warrior->getNowAction()->getTargetUniqueID(), first->getUniqueIndex());

    ASSERT_TRUE(fightUntil([&] { return isHurt(first); }));
    // Damage belongs to the first impact time of the animation, not to its start; two steps of
    // slack allow for the step in which it is noticed.
    EXPECT_NEAR(warrior->getAniTime(), warrior->getAniTemplate()->m_impactTimes[0], 2 * battlefield::kStep);
    EXPECT_FALSE(isHurt(second));
    EXPECT_TRUE(fightUntilAction(warrior, ActionType::Stand));
}

// The siege base clears its walk-in flag only once its defenders stand; a battle begun before then still fights.
TEST_F(ActionsJourney, AWalkInLeftUnfinishedDoesNotKeepTheNextBattleFromFighting) {
    game().setGainWarfareDirect(true);
    CharacterBase* warrior = spawn(kWarrior, true, 200);
    dummy(false, 400);
    EXPECT_TRUE(fightUntilAction(warrior, ActionType::Attack));
    game().setGainWarfareDirect(false);
}

TEST_F(ActionsJourney, ACriticalHitThrowsItsVictimBackAndItStandsUp) {
    spawn(kWarrior, true, 370)->setSuper(true);
    CharacterBase* victim = dummy(false, 400);
    victim->setForceStand(false);

    // A critical hit is a matter of chance, so the wait is much longer than the usual 60 s.
    ASSERT_TRUE(fightUntil([&] { return victim->isDamage(); }, 200));
    const float x = victim->getPositionX();
    ASSERT_TRUE(fightUntilAction(victim, ActionType::Stand));
    EXPECT_GT(victim->getPositionX(), x);
    // Getting up is the first animation of the stand action, not an action of its own.
    EXPECT_EQ(victim->getNowAniType(), AniType::Standup);
}

TEST_F(ActionsJourney, AFetteredUnitStrikesNothingUntilItsFetterFalls) {
    constexpr int kFetter = 230213201;
    CharacterBase* warrior = dummy(true, 370, kWarrior);
    warrior->setForceStand(false);
    dummy(false, 400);
    // Its wait is over, so only the fetter holds it.
    static_cast<ActionStand*>(warrior->playAction(ActionType::Stand))->setAttackDelayTime(0);
    warrior->addBuff(kFetter);
    stepBattle();
    ASSERT_TRUE(warrior->getBuffManager().hasFetter());

    // Remembers an attack seen at any check, since one could begin and be over before the fetter
    // falls.
    bool struck = false;
    ASSERT_TRUE(fightUntil(
        [&] {
            struck = struck || warrior->isAttackAction();
            return !warrior->getBuffManager().hasFetter();
        },
        5));
    EXPECT_FALSE(struck);
    // A fresh delay may have started meanwhile, so one full attack delay and a little more is
    // allowed.
    EXPECT_TRUE(fightUntilAction(warrior, ActionType::Attack, warrior->calculateFinalAttackDelay() + 0.1f));
}

TEST_F(ActionsJourney, AnArcherAnswersAFlyerFirstWithItsLastSkill) {
    CharacterBase* archer = spawn(kArcher, true, 300);
    // The ground enemy is nearer, so an archer that went by distance alone would shoot at this
    // one.
    dummy(false, 400);
    CharacterBase* flyer = dummy(false, 450, kGargoyle);

    ASSERT_TRUE(fightUntilAction(archer, ActionType::Attack));
    // Slots count from 0, so 5 is the sixth and last.
    EXPECT_EQ(archer->getNowAction()->getSkillTemplate()->id, archer->getSkillID(5));
    EXPECT_TRUE(fightUntil([&] { return isHurt(flyer); }, 5));
}

TEST_F(ActionsJourney, ADefenderHoldsItsStanceUntilTheWayAheadIsClear) {
    CharacterBase* defender = spawn(kDefender, true, 300);
    CharacterBase* enemy = dummy(false, 360);

    ASSERT_TRUE(fightUntil([&] { return defender->getNowAniType() == AniType::SkillLoop; }));
    EXPECT_TRUE(defender->isDefending());
    EXPECT_TRUE(defender->hasPassiveDefense());
    EXPECT_TRUE(fightUntil([&] { return isHurt(enemy); }, 5));

    // A push that is still running could carry the enemy away from the place it is given next.
    enemy->endPush();
    // Five behind the defender, so nothing is left ahead of it.
    enemy->setPositionX(defender->getPositionX() - 5);
    ASSERT_TRUE(fightUntilAction(defender, ActionType::Move));
    EXPECT_FALSE(defender->hasPassiveDefense());
}

TEST_F(ActionsJourney, AWizardHealsTheWeakestAllyAhead) {
    // Has the lowest health of the three but stands behind the wizard, who faces right from 300.
    // Picking the weakest without regard to place would heal this one.
    CharacterBase* behind = dummy(true, 100, kWarrior);
    CharacterBase* wizard = spawn(kWizard, true, 300);
    CharacterBase* weakest = dummy(true, 500, kWarrior);
    CharacterBase* stronger = dummy(true, 700, kWarrior);
    behind->setHP(5);
    weakest->setHP(10);
    stronger->setHP(20);

    wizard->playAction(ActionType::Attack, kSecondSkill);
    EXPECT_TRUE(fightUntil([&] { return weakest->getHP() > 10; }, 3));
    EXPECT_EQ(behind->getHP(), 5);
    EXPECT_EQ(stronger->getHP(), 20);
}

TEST_F(ActionsJourney, ACorpseSlidesBackAndFades) {
    const WeakPtr<CharacterBase> corpse = spawn(kSkeleton, false, 600);
    corpse->die(false);

    ASSERT_TRUE(fightUntil([&] { return corpse->getOpacity() < 255; }, 2));
    EXPECT_GT(corpse->getPositionX(), 600);
    // The first step of fading takes 9 from 255. After 27 more the opacity is 246 - 243 = 3 and
    // the corpse is still there; the next step uses up the rest and removes it.
    EXPECT_EQ(corpse->getOpacity(), 246);
    stepBattle(27);
    EXPECT_FALSE(isGone(corpse));
    stepBattle();
    EXPECT_TRUE(isGone(corpse));
}

TEST_F(ActionsJourney, TheSlainYieldGoldButSporesDoNot) {
    // Whether gold drops is left to chance, so sixty die at once, and 4 s give the gold time to be
    // counted.
    const auto slayMany = [this](int templateId) {
        for (int count = 0; count < 60; ++count) spawn(templateId, false, 600)->die(false);
        fightFor(4);
    };
    // The spores go first, because the gold gained adds up over the battle and could not be told
    // apart afterwards.
    slayMany(kSpore);
    EXPECT_EQ(game().getGainGold(), 0);
    slayMany(kSkeleton);
    EXPECT_GT(game().getGainGold(), 0);
}

TEST_F(ActionsJourney, AMonsterStrikesTheWarMachineAndItsDeathGivesEnergy) {
    auto* tank = ground()->addChild(HumanTank::create());
    tank->initHumanTank(ground(), {.kind = TankKind::Dwarf, .position = {130, 60}}, false);
    units().setHumanTank(tank);
    // Steps the units and nothing else, so a loss of health on the machine comes from the monster.
    simulateOnly({Part::Units});
    CharacterBase* monster = spawn(kSkeleton, false, 400);
    EXPECT_TRUE(fightUntil([&] { return tank->getHP() < tank->getHPMax(); }));

    // Emptied first, so that any gain shows and a full store cannot hide it.
    tank->setEnergyCur(0);
    monster->die(false);
    EXPECT_GT(tank->getEnergyCur(), 0);
    // The tank belongs to the ground node, so the manager must not keep its pointer after the
    // test.
    units().setHumanTank(nullptr);
}

TEST_F(ActionsJourney, TheStageBossWinsTheBattleOnceItsDeathHasBeenShown) {
    // The first boss decides the battle and takes its whole side down at once. The battle is over
    // from that moment, but it counts as ended and won only when the boss has left the field.
    startBattle(R"({"mode_type": 2, "boss_id": 110301101})");
    const WeakPtr<CharacterBase> boss = units().createUndeadBoss(kTroll, 1);
    // A second boss falls with the rest of its side, and takes longer about it.
    const WeakPtr<CharacterBase> second = units().createUndeadBoss(kTroll, 1);
    const CharacterBase* minion = spawn(kSkeleton, false, 700);
    // A null result means that the boss refuses the action.
    EXPECT_EQ(boss->playAction(ActionType::Transform), nullptr);

    boss->die(false);
    EXPECT_TRUE(game().isGameOver());
    EXPECT_TRUE(minion->isDie());
    EXPECT_TRUE(second->isDie());
    fightFor(1);
    // A second later the death is still being shown, so the end must not have come yet.
    EXPECT_FALSE(game().isEnded());

    ASSERT_TRUE(fightUntil([&] { return isGone(boss); }, 2));
    EXPECT_TRUE(game().isEnded());
    EXPECT_TRUE(game().isWin());
    ASSERT_TRUE(fightUntil([&] { return isGone(second); }, 3));
    // The second boss goes later than the first and must not end the battle again, so the log may
    // hold one such line.
    const auto endings = std::ranges::count_if(logged(engine::LogLevel::Info), [](const std::string& line) {
        return line.starts_with("[GameManager::gameOver]");
    });
    EXPECT_EQ(endings, 1);
}

// Six skills with a rate of 100 each: whichever slot is tried first wins the roll, so the skill
// that follows the stance shows where the roll begins.
TEST_F(ActionsJourney, ADefenderWithSixSkillsBeginsItsRollAtTheSixth) {
    loadRows(TemplateType::Character, R"([{"id": 1, "type": 1, "class": 4, "cha_ani_id": 225001001, "hp": 100,
        "resource_name": "hero_defender_1", "skin_name": "001_01", "width": 30, "width_half_front": 15, "att_delay": 0.5,
        "skill1": 240104019, "skill2": 240104012, "skill3": 240104013, "skill4": 240104014, "skill5": 240104015,
        "skill6": 240104016, "skill_rate1": 100, "skill_rate2": 100, "skill_rate3": 100, "skill_rate4": 100,
        "skill_rate5": 100, "skill_rate6": 100}])");
    CharacterBase* defender = spawn(1, true, 300);
    dummy(false, 330, 1);
    const ActionBase* stance = defender->playAction(ActionType::Attack);

    // Seeded after the stance has begun, so that the draws counted below belong to the choice of
    // the next skill.
    Util::setRandomSeed(3);
    ASSERT_TRUE(fightUntil([&] { return typeOf(*stance->getSkillTemplate()) != SkillType::Defense; }, 2));
    EXPECT_EQ(stance->getSkillTemplate()->id, 240104016);
    // The next number shows how far the generator has moved. It matches only if exactly the two
    // draws replayed below were made.
    const int next = Util::getRandom(1000000);
    Util::setRandomSeed(3);
    Util::getRandom(100);  // The slot,
    Util::getRandom(100);  // and the critical hit.
    EXPECT_EQ(next, Util::getRandom(1000000));
}

TEST_F(ActionsJourney, VolleysFireTheirCountOfMissiles) {
    // Missiles are not stepped, so they neither fly nor hit, and those fired are still in the list
    // when it is counted.
    simulateOnly({Part::Units});
    const std::pair<int, int> volleys[] = {
        {110102011, 3},  // Daggers
        {110103011, 3},  // Arrows side by side
        {110103105, 3},  // A burst
        {110102135, 3},  // A fan
        {110103125, 6},  // A rain, shot by shot
        {110105095, 2},  // A wizard's row
    };
    // A reference to the manager's live list, so it shows each new volley without being fetched
    // again.
    const MissileList& missiles = MissileManager::sharedMissileManager()->getMissiles();
    for (const auto& [id, count] : volleys) {
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        CharacterBase* shooter = spawn(id, true, 300);
        shooter->playAction(ActionType::Stand);
        shooter->playAction(ActionType::Attack, kSecondSkill);
        ASSERT_TRUE(fightUntilAction(shooter, ActionType::Stand));
        EXPECT_EQ(std::ssize(missiles), count) << id;
    }
}

// From a spirit at 700 the first stone rises at 650 whichever way it faces. The next two follow at
// 77 each in the direction it faces: 727 and 804 to the right, 573 and 496 to the left.
TEST_F(ActionsJourney, AGoldSpiritsRuneStonesRiseAtTheirSpacingFromWhereItStands) {
    constexpr int kGoldSpirit = 110220101;
    simulateOnly({Part::Units});
    const MissileList& missiles = MissileManager::sharedMissileManager()->getMissiles();
    for (const bool humanTeam : {false, true}) {
        SCOPED_TRACE(humanTeam ? "facing right" : "facing left");
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        CharacterBase* spirit = spawn(kGoldSpirit, humanTeam, 700);
        spirit->playAction(ActionType::Stand);
        spirit->playAction(ActionType::Attack, kSecondSkill);
        ASSERT_TRUE(fightUntilAction(spirit, ActionType::Stand));

        std::vector<float> places;
        for (const MissileBase* stone : missiles) {
            // Rounded to whole units, so that the places can be compared exactly.
            places.push_back(std::round(stone->getPositionX()));
            EXPECT_EQ(stone->getPositionY(), spirit->getPositionY());
        }
        EXPECT_EQ(places, humanTeam ? (std::vector<float>{650, 727, 804}) : (std::vector<float>{650, 573, 496}));
    }
}

TEST_F(ActionsJourney, ARootedPlantRefusesToMove) {
    CharacterBase* plant = spawn(kRootedPlant, false, 600);
    // The refusal is a null result. The 3 s after it show that the unit does not set off by itself
    // either.
    EXPECT_EQ(plant->playAction(ActionType::Move), nullptr);
    fightFor(3);
    EXPECT_EQ(plant->getPositionX(), 600);
}

TEST_F(ActionsJourney, ALevitatedUnitComesDownWhereItStoodAndIsHurtOnce) {
    CharacterBase* unit = dummy(false, 600);
    const float y = unit->getPositionY();
    // playAction returns the new action as its base type, and the cast gives access to the damage
    // that is dealt on landing.
    static_cast<ActionLevitation*>(unit->playAction(ActionType::Levitation))->setDamage(40);
    fightFor(1);
    EXPECT_GT(unit->getPositionY(), 320);

    ASSERT_TRUE(fightUntilAction(unit, ActionType::Damage));
    // An exact match: the unit is put back at its old height, not merely near it.
    EXPECT_EQ(unit->getPositionY(), y);
    // Two more seconds would bring out a second hit, and the health is checked to the point.
    fightFor(2);
    EXPECT_EQ(unit->getHP(), kEndlessHP - 40);
}

TEST_F(ActionsJourney, ABlackHoleNeverPullsPastItsCentre) {
    CharacterBase* unit = dummy(false, 600);
    static_cast<ActionBlackHole*>(unit->playAction(ActionType::BlackHole))->setInfo(1, {500, 0}, 900, 5000);
    ASSERT_TRUE(fightUntilAction(unit, ActionType::Stand));
    // The pull starts 100 away. An exact 500 shows that the last step is cut short at the centre
    // instead of overshooting it.
    EXPECT_EQ(unit->getPositionX(), 500);
}

TEST_F(ActionsJourney, SomeOrcWarriorsRiseAgainButOnlyOnce) {
    std::vector<WeakPtr<CharacterBase>> orcs;
    // Rising again is a matter of chance, and twelve make it likely that at least one does.
    for (int count = 0; count < 12; ++count) orcs.emplace_back(spawn(kOrcWarrior, true, 300));
    const auto slayAll = [&] {
        stepBattle(2);
        for (const auto& orc : orcs) orc->minusHP(kEndlessHP, false, true);
        fightFor(3);
        // Drops the ones that are gone, so what is left in the list has risen.
        std::erase_if(orcs, isGone);
    };

    slayAll();
    ASSERT_FALSE(orcs.empty());
    // One that rises gets its full health back, so the second round has to kill it from the start.
    EXPECT_EQ(orcs[0]->getHP(), orcs[0]->getHPMax());
    slayAll();
    EXPECT_TRUE(orcs.empty());
}

TEST_F(ActionsJourney, ADragonGolemTransformsInPlaceOfItsFirstDeath) {
    CharacterBase* golem = spawn(kDragonGolem, true, 300);
    stepBattle(2);
    // The same deadly damage twice: the first time it starts the change and refills the health,
    // the second time it kills.
    golem->minusHP(kEndlessHP, false, true);
    EXPECT_EQ(golem->getNowActionType(), ActionType::Transform);
    EXPECT_NEAR(golem->getHP(), golem->getHPMax(), 1);

    ASSERT_TRUE(fightUntilAction(golem, ActionType::Stand));
    golem->minusHP(kEndlessHP, false, true);
    EXPECT_EQ(golem->getNowActionType(), ActionType::Die);
}

TEST_F(ActionsJourney, ABerserkerWarlordEndsItsEntranceAheadEvenWhenInterrupted) {
    dummy(false, 450);
    for (const bool interrupted : {false, true}) {
        CharacterBase* warlord = units().createCharacter({.templateId = kBerserkerWarlord});
        // The entrance is an attack that is running as soon as the unit is made.
        ASSERT_TRUE(warlord->isAttackAction());
        const float x = warlord->getPositionX();
        stepBattle(5);
        // Cuts the entrance off after five steps. The distance not yet covered must then be made
        // up, so both runs end 116 ahead, and the super state must not be left on.
        if (interrupted) warlord->playAction(ActionType::Stand);
        ASSERT_TRUE(fightUntilAction(warlord, ActionType::Stand));
        EXPECT_FLOAT_EQ(warlord->getPositionX(), x + 116);
        EXPECT_FALSE(warlord->isSuper());
    }
}

// Human champions of tier 5 and the undead that fight are tried one by one, each in a new battle.
// Each has to hurt an enemy and then to die.
TEST_F(ActionsJourney, EveryKindOfFighterHurtsItsEnemyAndCanDie) {
    for (const auto& [id, record] : templates().getCharacterTemplates()) {
        const CharacterTemplate& row = *record;
        const bool champion = row.isHumanType() && row.tier == 5;
        // The eagle rides on its archer and never walks. Bombers and spores come down on their own ways, with tests of
        // their own; gargoyles and lava beholders fly in to fight like the rest.
        const bool fights = !row.isFlyType() || row.isGargoyle() || row.isLavaBeholder();
        const bool undead = row.isUndeadType() && !row.isBeastEagle() && fights;
        if (!champion && !undead) continue;
        SCOPED_TRACE(id);
        restartBattle();
        const CharacterBase* enemy = dummy(!champion, champion ? 400 : 800);
        const WeakPtr<CharacterBase> unit =
            units().createCharacter({.templateId = id, .level = 10, .humanTeam = champion});
        // What is rooted to the ground is met where it stands.
        if (row.m_speed <= 0) unit->setPositionX(enemy->getFrontX() + unit->calculateAttackRange() - 10);
        EXPECT_TRUE(fightUntil([&] { return isHurt(enemy); }, 40));
        fightFor(8);

        EXPECT_TRUE(fightUntil(
            [&] {
                // Dealt again at each check, since some kinds rise or transform instead of dying
                // the first time.
                if (!isGone(unit) && !unit->isDie()) unit->minusHP(kEndlessHP, false, true);
                // A cannibal plant counts as dead once its last animation is over, even if it
                // still lies there.
                return isGone(unit) || (unit->isEndAni() && row.isCannibalPlant());
            },
            15));
    }
}

// Plays the appearance and the skill slots of every fighter, first against enemies and then on an
// empty field, where an attack has to come to its end. Along the way it collects the classes of
// skill seen, and at the end it looks for asserts and missing files in the log.
TEST_F(ActionsJourney, EverySkillOfEveryFighterPlaysAndEndsOnceTheFieldIsClear) {
    const auto fighters = [](const CharacterTemplate& row) {
        return row.isHumanType() || row.isUndeadType() || (row.isBossType() && !heroActions::createAttack(row));
    };
    std::set<int> classesSeen;
    for (const auto& [id, record] : templates().getCharacterTemplates()) {
        const CharacterTemplate& row = *record;
        if (!fighters(row)) continue;
        std::vector<int> arguments{ActionArgument::kAppearance};
        for (int slot = 0; slot < ActionArgument::kSkillSlotCount; ++slot)
            arguments.push_back(ActionArgument::kFirstSkill + slot);
        for (const int argument : arguments) {
            const int skillId = argument == ActionArgument::kAppearance
                                    ? row.skill_appearance
                                    : row.skills[argument - ActionArgument::kFirstSkill].id;
            if (skillId <= 0) continue;
            SCOPED_TRACE(testing::Message() << id << " with skill " << skillId);
            restartBattle();
            const bool human = !row.isUndeadType() && !row.isBossType();
            std::vector<WeakPtr<CharacterBase>> enemies;
            for (const float gap : {40, 90, 160}) {
                // A walker and a flyer at each distance, so that skills for the ground and for the
                // air both find a target.
                enemies.emplace_back(dummy(!human, human ? 400 + gap : 800 - gap));
                enemies.emplace_back(dummy(!human, human ? 400 + gap : 800 - gap, kGargoyle));
            }
            const WeakPtr<CharacterBase> unit = spawn(id, human, human ? 400 : 800, 10);
            ASSERT_TRUE(unit);
            unit->setHPMax(kEndlessHP);
            unit->setHP(kEndlessHP);
            unit->playAction(ActionType::Stand);
            unit->playAction(ActionType::Attack, argument, true);

            // Called at each check, because an attack can pass on to another skill while it runs,
            // and that one counts as seen too.
            const auto noteSkill = [&] {
                if (isGone(unit) || !unit->isAttackAction() || !unit->getNowAction()->getSkillTemplate()) return;
                classesSeen.insert(unit->getNowAction()->getSkillTemplate()->class_);
            };
            // The result is left unused: with enemies around, a skill may go on for longer than 6
            // s.
            fightUntil([&] { return noteSkill(), isGone(unit) || !unit->isAttackAction(); }, 6);
            for (const auto& enemy : enemies) {
                // With the field empty, whatever was kept going by a target has to stop.
                if (!isGone(enemy)) enemy->setDelete(true);
            }
            // A beast defender holds its guard for good.
            const bool ends = fightUntil([&] { return noteSkill(), isGone(unit) || !unit->isAttackAction(); }, 15);
            // Works both ways: a beast defender that let go of its guard would fail here as well.
            EXPECT_EQ(ends, !row.isBeastDefender());
        }
    }
    // Compared with an empty list, so that a failure prints the lines.
    EXPECT_EQ(logged(engine::LogLevel::Assertion), std::vector<std::string>{});
    EXPECT_EQ(logged(engine::LogLevel::Missing), std::vector<std::string>{});

    // Every class of skill that an attack tells apart has a row that some fighter uses.
    for (const int skillClass : {1,  6,  10, 12, 13, 14, 15, 19, 20, 27, 29, 30, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50,
                                 51, 52, 53, 54, 67, 68, 70, 72, 74, 81, 82, 84, 86, 87, 88, 92, 93, 94, 95, 96, 97}) {
        EXPECT_TRUE(classesSeen.contains(skillClass)) << skillClass;
    }
}

// A blow has a number of victims to fill. With room for 3, one unit and one tower in reach, the
// third place goes to the castle; with room for 2 the tower takes the last one and the castle is
// spared.
TEST_F(ActionsJourney, ABlowFillsItsCountWithUnitsFirstThenTowersThenHitsTheCastle) {
    startBattle(R"({"max_damage": 100000})");
    auto* castle = ground()->addChild(engine::make<UndeadPortal>());
    castle->initUndeadPortal(nullptr);
    castle->setPosition(1100, 60);
    simulateOnly({Part::Units});

    constexpr int kPalisade = 130101001;
    const struct {
        int victims;  // The blow's count of victims
        int unitsInReach;
        bool towerInReach;
        int unitsHit;
        bool towerHit;
        bool castleHit;
    } cases[] = {
        {2, 3, true, 2, false, false},
        {2, 1, true, 1, true, false},
        {3, 1, true, 1, true, true},
        {2, 0, false, 0, false, true},
    };
    for (const auto& blow : cases) {
        SCOPED_TRACE(testing::Message() << blow.victims << " victims, " << blow.unitsInReach << " units");
        restartBattle();
        // Handed over anew after each restart, since this castle is one object for all cases.
        units().setUndeadPortal(castle);
        TowerManager::sharedTowerManager()->delAll();
        // The skill has a fixed damage of 50 and takes its count of victims from the case. The
        // doubled braces are single ones once the text has been formatted.
        loadRows(TemplateType::Skill, fmt::format(R"([{{"id": 1, "type": 1, "ani_id": 215001021, "att_min": 50,
            "att_max": 50, "att_count": {}, "collision_type": 1}}])",
                                                  blow.victims));
        // Close enough that the castle is within reach of the same blow as the units at 30 and the
        // tower at 40.
        CharacterBase* striker = dummy(true, castle->getFrontX() - 40, kWarrior);
        striker->setForceStand(false);

        std::vector<CharacterBase*> victims;
        for (int index = 0; index < blow.unitsInReach; ++index) {
            victims.push_back(dummy(false, striker->getPositionX() + 30 + static_cast<float>(index)));
        }
        const TowerBase* tower =
            blow.towerInReach
                ? TowerManager::sharedTowerManager()->createTower(
                      {.templateId = kPalisade, .humanTeam = false, .position = {striker->getPositionX() + 40, 70}}, 0)
                : nullptr;
        // Taken before the blow, because a tower or castle is judged by what it has lost.
        const int towerHP = tower ? tower->getHP() : 0;
        const float castleHP = castle->getHP();

        // Makes the next attack use the row above instead of the warrior's own skills.
        striker->findAction(ActionType::Attack)->setEventSkillID(1);
        striker->playAction(ActionType::Attack);
        ASSERT_TRUE(fightUntilAction(striker, ActionType::Stand));
        EXPECT_EQ(std::ranges::count_if(victims, isHurt), blow.unitsHit);
        if (tower) {
            EXPECT_EQ(tower->getHP() < towerHP, blow.towerHit);
        }
        EXPECT_EQ(castle->getHP() < castleHP, blow.castleHit);
    }
    // Takes the castle out of the manager, which would otherwise hold on to it after the test.
    units().setUndeadPortal(nullptr);
}

// The five kinds have consecutive ids, starting at kGargoyle.
TEST_F(ActionsJourney, AFallenGargoyleFadesOnceItHasStruckTheGround) {
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const WeakPtr<CharacterBase> gargoyle = spawn(kGargoyle + kind - 1, false, 600);
        stepBattle();
        gargoyle->die(false);
        EXPECT_TRUE(fightUntil([&] { return isGone(gargoyle); }, 3));
    }
}

// Catapults, jjongs and cannibal plants do not fade: they lie still and are taken off once their death has shown.
TEST_F(ActionsJourney, TheDeadThatNeverFadeAreTakenOffTheField) {
    for (const int kind : {110224101, 110239101, 110240101, 110240102}) {
        SCOPED_TRACE(kind);
        const WeakPtr<CharacterBase> corpse = spawn(kind, false, 600);
        stepBattle();
        corpse->die(false);
        bool faded = false;
        // The check for a unit that is gone comes first, so the opacity is never read through an
        // empty pointer. A corpse that fades ends the wait at once and fails below.
        EXPECT_TRUE(fightUntil([&] { return isGone(corpse) || (faded = faded || corpse->getOpacity() < 255); }, 10));
        EXPECT_FALSE(faded);
    }
}

// For each kind there is a function that counts what it should leave: a pool, a spider, a missile
// or a golem. The count has to be 0 before the death and above 0 soon after it.
TEST_F(ActionsJourney, SomeKindsLeaveSomethingBehindWhenTheyDie) {
    constexpr int kDarkBomber = 110210103;
    constexpr int kBloodBomber = 110210102;
    constexpr int kGoldSpecter = 110201105;
    constexpr int kSmallSpider = 110211101;
    constexpr int kFireGolem = 110232101;
    constexpr int kBlast = 252001285;
    constexpr int kVenom = 230216201;
    const auto unitsOf = [](int templateId, bool humanTeam) {
        return std::ranges::count_if(units().getCharacters(humanTeam),
                                     [&](const CharacterBase* unit) { return unit->row().id == templateId; });
    };
    const auto missilesOf = [](int templateId) {
        return std::ranges::count_if(MissileManager::sharedMissileManager()->getMissiles(),
                                     [&](const MissileBase* missile) { return missile->row().id == templateId; });
    };
    const auto poisonPools = [] {
        return std::ranges::count_if(
            towers(), [](const TowerBase* tower) { return tower->row().id == templates().getTowerPoisonID(); });
    };

    const struct {
        int templateId;
        bool humanTeam;
        // The lambdas have different types, so the table stores them in a common wrapper.
        std::function<long()> left;
    } deaths[] = {
        {kDarkBomber, false, poisonPools},
        {kBloodBomber, false, [&] { return unitsOf(kSmallSpider, false); }},
        {kGoldSpecter, false, [&] { return missilesOf(kBlast); }},
        {kWarrior, true, [&] { return unitsOf(kFireGolem, false); }},  // With three doses of venom
    };
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.templateId);
        restartBattle();
        MissileManager::sharedMissileManager()->delAll();
        CharacterBase* unit = dummy(death.humanTeam, 500, death.templateId);
        // Runs for the human unit alone. Each dose gets a step of its own, so that it takes effect
        // before the next one.
        for (int dose = 0; death.humanTeam && dose < Buff::kFullStack; ++dose) {
            unit->addBuff(kVenom);
            stepBattle();
        }
        EXPECT_EQ(unit->hasPoisonStackFull(), death.humanTeam);
        // Shows that the restart left nothing over, so whatever is found later comes from this
        // death.
        EXPECT_EQ(death.left(), 0);
        unit->die(false);
        EXPECT_TRUE(fightUntil([&] { return death.left() > 0; }, 3));
    }
}

TEST_F(ActionsJourney, ABloodOrDarkWraithPoisonsTheHeroesInItsCloudAsItBursts) {
    constexpr int kBloodWraith = 110209102;
    constexpr int kDarkWraith = 110209103;
    for (const int kind : {kBloodWraith, kDarkWraith}) {
        SCOPED_TRACE(kind);
        restartBattle();
        const WeakPtr<CharacterBase> wraith = dummy(false, 600, kind);
        // The scope is the full width of the cloud, so half of it reaches to either side. One hero
        // stands 5 inside that edge and the other 20 outside.
        const float radius = wraith->getAuraScope() / 2;
        ASSERT_GT(radius, 0);
        const CharacterBase* near = dummy(true, 600 - radius + 5, kWarrior);
        const CharacterBase* far = dummy(true, 600 - radius - 20, kWarrior);
        // Worked out before the death, as long as the wraith can still be asked for its aura.
        const BuffKey poison = BuffKey::of(*templates().findBuffTemplate(wraith->getAuraBuffID(1)));
        wraith->die(false);
        // It bursts and leaves no corpse: the mark for deletion is set within die() itself.
        EXPECT_TRUE(wraith->isDelete());
        stepBattle();
        EXPECT_TRUE(near->hasBuff(poison));
        EXPECT_FALSE(far->hasBuff(poison));
    }
}

// Their summons answer about three times in ten.
TEST_F(ActionsJourney, GoldSkeletonsAndWraithsSometimesCallUpSkeletonsAsTheyWarpAway) {
    constexpr int kGoldSkeleton = 110203105;
    constexpr int kGoldWraith = 110209105;
    // At three in ten, twenty deaths without any summons have a chance of about 0.08 percent, and
    // twenty summons in a row are rarer still. That is why both ends can be tested.
    constexpr int kDeaths = 20;
    const auto skeletons = [] {
        return std::ranges::count_if(units().getCharacters(false),
                                     [](const CharacterBase* unit) { return unit->row().id == kSkeleton; });
    };
    for (const int kind : {kGoldSkeleton, kGoldWraith}) {
        SCOPED_TRACE(kind);
        restartBattle();
        int summons = 0;
        for (int death = 0; death < kDeaths; ++death) {
            const WeakPtr<CharacterBase> unit = dummy(false, 600, kind);
            unit->die(false);
            ASSERT_TRUE(fightUntil([&] { return isGone(unit); }, 5));
            stepBattle(2);
            if (skeletons() > 0) ++summons;
            // Clears the skeletons that were called, so that the next death is not credited with
            // them. They are only marked here and go in the step that follows.
            for (CharacterBase* called : units().getCharacters(false)) called->setDelete(true);
            stepBattle();
        }
        EXPECT_GT(summons, 0);
        EXPECT_LT(summons, kDeaths);
    }
}

TEST_F(ActionsJourney, AWitchDropsItsFireOnePlaceFurtherEachTimeUntilItsChannelEnds) {
    constexpr int kFireWitch = 110205104;
    constexpr int kGoldWitch = 110205105;
    constexpr int kFirstChannel = kSecondSkill;
    // The drops are not stepped, so they stay where they were created and can be measured
    // afterwards.
    simulateOnly({Part::Units});
    const MissileList& missiles = MissileManager::sharedMissileManager()->getMissiles();
    // The fire witch lets the first drop of the channel fall at her own feet as well, while the
    // gold witch begins one place ahead.
    for (const auto& [witchId, firstPlace] : {std::pair{kFireWitch, 0}, {kGoldWitch, 1}}) {
        SCOPED_TRACE(witchId);
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        dummy(true, 300, kWarrior);
        CharacterBase* witch = dummy(false, 700, witchId);
        witch->setForceStand(false);
        witch->playAction(ActionType::Attack, kFirstChannel);
        const SkillTemplate& channel = *witch->getNowAction()->getSkillTemplate();
        // A skill with a loop animation is a channel; without one there would be no drops to
        // count.
        ASSERT_GT(channel.ani_loop_id, 0);

        // This animation follows the loop, so by now the last drop has been made.
        ASSERT_TRUE(fightUntil([&] { return witch->getNowAniType() == AniType::SkillBack; }, 5));

        // The cast itself throws one at the witch's feet; then one drop every "per_time" seconds of the channel,
        // each one place further towards the heroes.
        const auto drops = static_cast<long>(std::ceil(channel.getDuration(1) / channel.per_time));
        ASSERT_EQ(std::ssize(missiles), 1 + drops);
        const float atFeet = missiles[0]->getPositionX();
        for (int drop = 0; drop < drops; ++drop) {
            const float place = static_cast<float>((firstPlace + drop) * channel.getScope(1));
            // Relies on the list keeping the order of firing. The heroes stand to the left, so the
            // places go down by one scope at a time.
            EXPECT_NEAR(missiles[1 + drop]->getPositionX(), atFeet - place, 1) << drop;
        }
    }
}

TEST_F(ActionsJourney, ABansheeComesOutOfHidingBeforeItAttacks) {
    constexpr int kBanshee = 110202101;
    const CharacterBase* hero = dummy(true, 300, kWarrior);
    CharacterBase* banshee = spawn(kBanshee, false, 600);
    stepBattle();
    ASSERT_TRUE(banshee->hasPassiveHide());
    // A hidden banshee cannot be chosen as a target.
    EXPECT_FALSE(banshee->canAttackable());

    // Catches the moment in which the hiding is being taken off, which has to come before the
    // attack and not together with it.
    ASSERT_TRUE(fightUntil([&] { return banshee->hasPassiveHideDelete(); }));
    EXPECT_FALSE(banshee->isAttackAction());
    ASSERT_TRUE(fightUntilAction(banshee, ActionType::Attack));
    EXPECT_FALSE(banshee->hasPassiveHide());
    EXPECT_TRUE(fightUntil([&] { return isHurt(hero); }, 3));
}

// The hero stands 500 away. The skill id tells whether the unit opened with its special approach.
TEST_F(ActionsJourney, AGoldCyclopsChargesWhomItSeesAndADeathWormComesUpUnderIt) {
    constexpr int kGoldCyclops = 110206105;
    constexpr int kDeathWorm = 110231101;
    const struct {
        int templateId;
        int firstSkill;
    } ambushers[] = {{kGoldCyclops, 240206302}, {kDeathWorm, 240231101}};
    for (const auto& ambusher : ambushers) {
        SCOPED_TRACE(ambusher.templateId);
        restartBattle();
        dummy(true, 200, kWarrior);
        CharacterBase* unit = spawn(ambusher.templateId, false, 700);
        // The attack action is looked up before it is played and read later, once it has chosen
        // its skill.
        const ActionBase* attack = unit->findAction(ActionType::Attack);
        ASSERT_TRUE(fightUntilAction(unit, ActionType::Attack));
        EXPECT_EQ(attack->getSkillTemplate()->id, ambusher.firstSkill);
    }
}

TEST_F(ActionsJourney, ADeathWormThatGoesBackUnderCrawlsOnAndComesUpUnderItsNextPrey) {
    constexpr int kDeathWorm = 110231101;
    WeakPtr<CharacterBase> firstPrey = dummy(true, 500, kWarrior);
    CharacterBase* worm = spawn(kDeathWorm, false, 800);
    ASSERT_TRUE(fightUntilAction(worm, ActionType::Attack));
    // Without its prey the worm has no reason to stay above the ground.
    firstPrey->setDelete(true);

    // The way back has two stages: an animation that takes the worm under, then the ordinary move
    // while it is hidden.
    ASSERT_TRUE(fightUntil([&] { return worm->getNowAniType() == AniType::Move2; }, 10));
    const float burrowedAt = worm->getPositionX();
    EXPECT_TRUE(fightUntil([&] { return worm->getNowAniType() == AniType::Move && worm->hasPassiveHide(); }, 3));
    EXPECT_FALSE(worm->canAttackable());

    // Placed 300 further on only now, so that the worm first has to crawl with no one in sight.
    CharacterBase* nextPrey = dummy(true, burrowedAt - 300, kWarrior);
    ASSERT_TRUE(fightUntilAction(worm, ActionType::Attack, 30));
    EXPECT_LT(worm->getPositionX(), burrowedAt);
    EXPECT_TRUE(fightUntil([&] { return isHurt(nextPrey); }, 5));
}

TEST_F(ActionsJourney, APreviewShowsASkillThatHasAPictureOrStandsAfterTenTries) {
    constexpr int kSeed = 5;
    constexpr int kTries = 10;
    CharacterBase* warrior = dummy(true, 300, kWarrior);
    warrior->setForceStand(false);
    // A preview picks its slot at random. With this seed the warrior gets slot 1, whose library
    // animation is checked below.
    Util::setRandomSeed(kSeed);
    warrior->playAction(ActionType::Preview);
    EXPECT_EQ(warrior->getNowActionType(), ActionType::Preview);
    EXPECT_EQ(warrior->getNowAniType(), AniType::Skill);
    EXPECT_EQ(warrior->getNowAniID(), templates().findSkillTemplate(warrior->getSkillID(1))->library_ani);
    ASSERT_TRUE(fightUntilAction(warrior, ActionType::Stand, 2));

    // A skeleton's attacks have no pictures for the library.
    CharacterBase* skeleton = dummy(false, 700);
    Util::setRandomSeed(kSeed);
    skeleton->playAction(ActionType::Preview);
    EXPECT_EQ(skeleton->getNowActionType(), ActionType::Stand);
    const int next = Util::getRandom(1000000);
    Util::setRandomSeed(kSeed);
    // Replays ten draws of a slot. The numbers that follow agree only if the preview gave up after
    // exactly ten tries, each with one draw.
    for (int attempt = 0; attempt < kTries; ++attempt) Util::getRandom(ActionArgument::kSkillSlotCount);
    EXPECT_EQ(Util::getRandom(1000000), next);
}

// At 40 away the golem has to use slot 1, its blow, and at 220 away slot 0, which throws a
// missile.
TEST_F(ActionsJourney, TheBerserkerGolemSmashesWhatComesCloseAndShellsTheRest) {
    constexpr int kBerserkerGolem = 110106135;
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "close" : "far");
        restartBattle();
        MissileManager::sharedMissileManager()->delAll();
        CharacterBase* golem = dummy(true, 300, kBerserkerGolem);
        golem->setForceStand(false);
        const CharacterBase* enemy = dummy(false, close ? 340 : 520);
        const ActionBase* catapult = golem->playAction(ActionType::Catapult);
        ASSERT_NE(catapult, nullptr);

        const int wanted = golem->getSkillID(close ? 1 : 0);
        // The action begins without a skill and chooses one when the attack delay is over, so a
        // null skill means that it is still waiting.
        ASSERT_TRUE(
            fightUntil([&] { return catapult->getSkillTemplate(); }, golem->calculateFinalAttackDelay() + 0.1f));
        EXPECT_EQ(catapult->getSkillTemplate()->id, wanted);
        if (!close) {
            EXPECT_TRUE(fightUntil([] { return !MissileManager::sharedMissileManager()->getMissiles().empty(); }, 2));
        }
        EXPECT_TRUE(fightUntil([&] { return isHurt(enemy); }, 4));
    }
}

TEST_F(ActionsJourney, ARusalkaWarriorBreaksIntoOneMoreMissileForEachSister) {
    constexpr int kRusalkaWarrior = 110101145;
    constexpr int kRusalkaDefender = 110104145;
    constexpr int kWave = 252001105;
    simulateOnly({Part::Units});
    const MissileList& missiles = MissileManager::sharedMissileManager()->getMissiles();
    for (const int sisters : {0, 2}) {
        SCOPED_TRACE(testing::Message() << sisters << " sisters");
        MissileManager::sharedMissileManager()->delAll();
        restartBattle();
        // The sisters stand out of the way and do nothing. Their presence alone adds to the number
        // of missiles, so two of them make it three.
        for (int sister = 0; sister < sisters; ++sister) dummy(true, 50, kRusalkaDefender);
        dummy(false, 300);
        const CharacterBase* warrior = spawn(kRusalkaWarrior, true, 0, 10);
        ASSERT_TRUE(warrior->isAttackAction());

        ASSERT_TRUE(fightUntil([&] { return !missiles.empty(); }, 5));
        // Goes on after the first missile has appeared, so that one too many would be noticed as
        // well.
        fightFor(2);
        EXPECT_EQ(std::ranges::count_if(missiles, [](const MissileBase* wave) { return wave->row().id == kWave; }),
                  1 + sisters);
    }
}

// Each champion is paired with the row id of the tower it should leave. An enemy is there because
// they act only in the course of a fight.
TEST_F(ActionsJourney, ChampionsLeaveTheirTowersOnTheField) {
    constexpr int kWall = 130115006;
    constexpr int kThrone = 130802001;
    constexpr int kIcyRoad = 131501001;
    for (const auto& champion :
         {std::pair{kBerserkerDefender, kWall}, {kBerserkerWarlord, kThrone}, {kSnowWarlord, kIcyRoad}}) {
        SCOPED_TRACE(champion.first);
        restartBattle();
        dummy(false, 450);
        units().createCharacter({.templateId = champion.first, .level = 10, .humanTeam = true});
        const auto isItsTower = [&](const TowerBase* tower) { return tower->row().id == champion.second; };
        EXPECT_TRUE(fightUntil([&] { return std::ranges::any_of(towers(), isItsTower); }, 30));
    }
}

// Two fights with one seed have to agree step by step, or replays and comparisons between runs
// would mean nothing.
TEST_F(ActionsJourney, TheSameSeedFightsTheSameBattle) {
    const auto fight = [this](int seed) {
        restartBattle(seed);
        for (const int hero : {kWarrior, kArcher, kDefender, kWizard}) spawn(hero, true, 300, 5);
        for (const int monster : {kSkeleton, kSkeleton + 2, kSkeleton + 4, kGargoyle}) spawn(monster, false, 700, 5);
        fightFor(20);
        // The next random number is kept along with the history. It gives away an extra or a
        // missing draw that has not yet changed anything visible.
        return std::pair(history(), Util::getRandom(1000000));
    };
    const auto first = fight(7);
    const auto again = fight(7);
    EXPECT_TRUE(sameBattle(first.first, again.first));
    EXPECT_EQ(first.second, again.second);
    // Another seed has to give another battle, which shows that the comparison can tell two
    // histories apart.
    EXPECT_FALSE(sameBattle(first.first, fight(8).first));
}

}  // namespace
