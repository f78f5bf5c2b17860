/*
 * Checks which action classes a unit gets from its row in the character table, and what happens
 * when it is asked to switch between actions. The fixture's constructor builds that table as JSON
 * text: the rows of kKinds take ids from 1 upwards, and the bosses and special units take the ids
 * of the Boss enum. The tests start a battle, spawn units by those ids and compare the class of
 * the actions they hold with the expected one, or play actions and let time run.
 */
#include <fmt/format.h>

#include <typeindex>

#include "battle/actions/ActionAttack.h"
#include "battle/actions/ActionAttackBeastEagle.h"
#include "battle/actions/ActionAttackDefense.h"
#include "battle/actions/ActionAttackMagic.h"
#include "battle/actions/ActionCatapult.h"
#include "battle/actions/ActionDie.h"
#include "battle/actions/ActionDieBoss.h"
#include "battle/actions/ActionDrop.h"
#include "battle/actions/ActionMove.h"
#include "battle/actions/ActionStand.h"
#include "battle/actions/ActionStandBoss.h"
#include "battle/actions/ActionTotem.h"
#include "battle/heroes/ActionAttackHel.h"
#include "battle/heroes/ActionAttackJormungand.h"
#include "battle/heroes/ActionAttackTroll.h"
#include "battle/heroes/movement/ActionDropSpider.h"
#include "battle/heroes/movement/ActionDropSpore.h"
#include "battle/heroes/movement/ActionMoveBeastEagle.h"
#include "battle/heroes/movement/ActionMoveBomber.h"
#include "battle/heroes/movement/ActionMoveBuilder.h"
#include "battle/heroes/movement/ActionMoveCatapult.h"
#include "battle/heroes/movement/ActionMoveDropship.h"
#include "battle/heroes/movement/ActionMoveFireSpiderSmall.h"
#include "battle/heroes/movement/ActionMoveGargoyle.h"
#include "battle/heroes/movement/ActionMoveJormungand.h"
#include "battle/heroes/movement/ActionMoveNpc.h"
#include "battle/heroes/movement/ActionMoveProtectGod.h"
#include "battle/heroes/movement/ActionMoveTutorialNpc.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Util.h"
#include "support/BattlefieldTest.h"
#include "templates/SkillTemplate.h"

namespace {

constexpr int kDarkStrike = 240101021;

/// A row of each kind that has actions of its own, and what it is given for each type.
struct KindCase {
    const char* name;
    // Pasted as it stands into the row after the id, so it has to be a list of JSON members with
    // no braces and no comma at either end.
    const char* kind;  // type, class and the rest, as the row has them
    std::type_index move;
    std::type_index drop;
    std::type_index attack;
};

// The place in this array fixes the id: the first row becomes 1 and the witch 4, so a row put in
// ahead of the witch would leave kWitch pointing at another unit. A class number counts only
// together with the type: class 5 is the wizard under type 1, the witch under type 2 and the
// villager under type 11.
const KindCase kKinds[] = {
    {"warrior", R"("type": 1, "class": 1)", typeid(ActionMove), typeid(ActionDrop), typeid(ActionAttack)},
    {"defender", R"("type": 1, "class": 4)", typeid(ActionMove), typeid(ActionDrop), typeid(ActionAttackDefense)},
    {"wizard", R"("type": 1, "class": 5)", typeid(ActionMove), typeid(ActionDrop), typeid(ActionAttackMagic)},
    {"witch", R"("type": 2, "class": 5)", typeid(ActionMove), typeid(ActionDrop), typeid(ActionAttackMagic)},
    {"bomber", R"("type": 2, "class": 10, "kind": 1)", typeid(ActionMoveBomber), typeid(ActionDrop),
     typeid(ActionAttack)},
    {"small spider", R"("type": 2, "class": 11, "kind": 1)", typeid(ActionMove), typeid(ActionDropSpider),
     typeid(ActionAttack)},
    {"spider", R"("type": 2, "class": 11, "kind": 2)", typeid(ActionMove), typeid(ActionDropSpider),
     typeid(ActionAttack)},
    {"small fire spider", R"("type": 2, "class": 15, "kind": 1)", typeid(ActionMoveFireSpiderSmall),
     typeid(ActionDropSpider), typeid(ActionAttack)},
    {"fire spider", R"("type": 2, "class": 15, "kind": 2)", typeid(ActionMove), typeid(ActionDropSpider),
     typeid(ActionAttack)},
    {"spore", R"("type": 2, "class": 16, "kind": 1)", typeid(ActionMove), typeid(ActionDropSpore),
     typeid(ActionAttack)},
    {"snow spore", R"("type": 2, "class": 38)", typeid(ActionMove), typeid(ActionDropSpore), typeid(ActionAttack)},
    {"gargoyle", R"("type": 2, "class": 8, "start_y": 170)", typeid(ActionMoveGargoyle), typeid(ActionDrop),
     typeid(ActionAttack)},
    {"catapult", R"("type": 2, "class": 24, "kind": 1)", typeid(ActionMoveCatapult), typeid(ActionDrop),
     typeid(ActionAttack)},
    {"beast eagle", R"("type": 2, "class": 35)", typeid(ActionMoveBeastEagle), typeid(ActionDrop),
     typeid(ActionAttackBeastEagle)},
    {"builder", R"("type": 11, "class": 0)", typeid(ActionMoveBuilder), typeid(ActionDrop), typeid(ActionAttack)},
    {"guide", R"("type": 11, "class": 12)", typeid(ActionMoveTutorialNpc), typeid(ActionDrop), typeid(ActionAttack)},
    {"villager", R"("type": 11, "class": 5)", typeid(ActionMoveNpc), typeid(ActionDrop), typeid(ActionAttack)},
    {"dropship", R"("type": 12, "class": 1)", typeid(ActionMoveDropship), typeid(ActionDrop), typeid(ActionAttack)},
    {"protect god", R"("type": 13, "class": 1)", typeid(ActionMoveProtectGod), typeid(ActionDrop),
     typeid(ActionAttack)},
};

// These start at 101, clear of the ids that kKinds takes. Two of them are also written out as
// digits in JSON text and have to be kept in step: 108 is kStill in the constructor, and 103 is
// kTroll in the boss_id of a stage.
enum Boss {
    kJormungand = 101,
    kHel,
    kTroll,
    kGullinbursti,
    kEinherjar,
    kBerserkerGolem,
    kTimed,
    kStill,
    kBerserkerArcher
};
constexpr int kWitch = 4;

class UnitActions : public BattlefieldTest {
protected:
    UnitActions() {
        loadPackagedTables();
        std::string rows;
        // The first row opens the array with a bracket and later ones start with a comma, so the
        // text is not valid JSON until the kStill row closes it.
        const auto add = [&rows](int id, std::string_view kind) {
            rows += fmt::format(R"({}{{"id": {}, {}, "hp": 1000, "strength": 10, "speed": 50, "width": 30,
                "height": 60, "width_half_front": 15, "cha_ani_id": 225001001, "resource_name": "hero_warrior_1",
                "skin_name": "001_01", "skill1": 240101011, "skill_rate1": 100, "skill2": {}}})",
                                rows.empty() ? "[" : ",", id, kind, kDarkStrike);
        };
        for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) add(i + 1, kKinds[i].kind);
        add(kJormungand, R"("type": 3, "class": 3)");
        add(kHel, R"("type": 3, "class": 4)");
        add(kTroll, R"("type": 3, "class": 1)");
        add(kGullinbursti, R"("type": 3, "class": 21)");
        add(kEinherjar, R"("type": 1, "class": 1, "hero_book_type": 12)");
        add(kBerserkerGolem, R"("type": 1, "class": 6, "hero_book_type": 13)");
        add(kTimed, R"("type": 1, "class": 1, "skill2_time": 1)");
        // Its passive pushes whatever stands within 55 points every 3 seconds.
        add(kBerserkerArcher, R"("type": 1, "class": 3, "hero_book_type": 13, "skill_passive": 240103251)");
        // This row does not go through add(), as it has no skills and a speed of 0. Being the
        // last, it also closes the array.
        loadRows(TemplateType::Character, rows + R"(,{"id": 108, "type": 1, "class": 1, "hp": 1000, "speed": 0,
            "cha_ani_id": 225001001, "resource_name": "hero_warrior_1", "skin_name": "001_01"}])");
        simulateOnly({Part::Units});
    }

    // typeid on the dereferenced pointer gives the class the object really has, not ActionBase. A
    // missing action comes back as typeid(void), which matches no action class, so the comparison
    // fails instead of reading through a null pointer. The unit itself must not be null.
    static std::type_index classOf(const CharacterBase* unit, ActionType type) {
        const ActionBase* action = unit->findAction(type);
        return action ? std::type_index(typeid(*action)) : std::type_index(typeid(void));
    }
};

TEST_F(UnitActions, EachKindMovesDropsAndAttacksInItsOwnWay) {
    startBattle();
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) {
        const KindCase& kind = kKinds[i];
        SCOPED_TRACE(kind.name);
        // The constructor gave out the ids as the index plus 1.
        const CharacterBase* unit = spawn(i + 1, false, 900);
        ASSERT_TRUE(unit);
        EXPECT_EQ(classOf(unit, ActionType::Stand), typeid(ActionStand));
        EXPECT_EQ(classOf(unit, ActionType::Move), kind.move);
        EXPECT_EQ(classOf(unit, ActionType::Drop), kind.drop);
        EXPECT_EQ(classOf(unit, ActionType::Attack), kind.attack);
        EXPECT_EQ(classOf(unit, ActionType::Die), typeid(ActionDie));
        EXPECT_FALSE(unit->findAction(ActionType::Totem));
        // This holds for the catapult row as well: it moves by ActionMoveCatapult, yet it has no
        // action of the type Catapult. The golem below does.
        EXPECT_FALSE(unit->findAction(ActionType::Catapult));
    }
    EXPECT_EQ(classOf(spawn(kEinherjar, true, 100), ActionType::Totem), typeid(ActionTotem));
    const CharacterBase* golem = spawn(kBerserkerGolem, true, 100);
    EXPECT_EQ(classOf(golem, ActionType::Catapult), typeid(ActionCatapult));
    EXPECT_FALSE(golem->findAction(ActionType::Totem));
}

TEST_F(UnitActions, BossesHaveTheirOwnSetAndNoMore) {
    startBattle();
    const struct {
        int id;
        std::type_index stand, move, attack;
    } bosses[] = {
        {kJormungand, typeid(ActionStandBoss), typeid(ActionMoveJormungand), typeid(ActionAttackJormungand)},
        {kHel, typeid(ActionStandBoss), typeid(ActionMove), typeid(ActionAttackHel)},
        {kTroll, typeid(ActionStand), typeid(ActionMove), typeid(ActionAttackTroll)},
        {kGullinbursti, typeid(ActionStand), typeid(ActionMove), typeid(ActionAttack)},
    };
    for (const auto& boss : bosses) {
        SCOPED_TRACE(boss.id);
        CharacterBase* unit = spawn(boss.id, false, 900);
        EXPECT_EQ(classOf(unit, ActionType::Stand), boss.stand);
        EXPECT_EQ(classOf(unit, ActionType::Move), boss.move);
        EXPECT_EQ(classOf(unit, ActionType::Attack), boss.attack);
        for (const ActionType type : {ActionType::Preview, ActionType::Damage, ActionType::Groggy}) {
            EXPECT_TRUE(unit->findAction(type));
        }
        for (const ActionType type :
             {ActionType::Drop, ActionType::Fever, ActionType::Levitation, ActionType::Transform, ActionType::BlackHole,
              ActionType::Totem, ActionType::Catapult}) {
            EXPECT_FALSE(unit->findAction(type));
        }
        // Forcing skips the new action's own say but cannot make up for an action that the unit
        // lacks: the call returns null and the current action stays as it was.
        const ActionType before = unit->getNowActionType();
        EXPECT_FALSE(unit->playAction(ActionType::Transform, 0, true));
        EXPECT_EQ(unit->getNowActionType(), before);
    }
}

TEST_F(UnitActions, ABossDeathEndsTheBattleOnlyWhereTheStageRestsOnIt) {
    // With mode_type 2, the troll gets ActionDieBoss against the humans but not on their side, and
    // kGullinbursti does not get it at all. The last two rows differ only in boss_id: with type 2
    // and mode_type 3, the stage has to name 103, the troll's own id.
    const struct {
        const char* stage;
        bool humanTeam;
        int boss;
        std::type_index die;
    } cases[] = {
        {"{}", false, kTroll, typeid(ActionDie)},
        {R"({"mode_type": 2})", false, kTroll, typeid(ActionDieBoss)},
        {R"({"mode_type": 2})", true, kTroll, typeid(ActionDie)},
        {R"({"mode_type": 2})", false, kGullinbursti, typeid(ActionDie)},
        {R"({"type": 2})", false, kTroll, typeid(ActionDieBoss)},
        {R"({"type": 2, "mode_type": 6})", false, kTroll, typeid(ActionDie)},
        {R"({"type": 2, "mode_type": 3})", false, kTroll, typeid(ActionDie)},
        {R"({"type": 2, "mode_type": 3, "boss_id": 103})", false, kTroll, typeid(ActionDieBoss)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.stage, each.humanTeam));
        startBattle(each.stage);
        EXPECT_EQ(classOf(spawn(each.boss, each.humanTeam, 900), ActionType::Die), each.die);
        CharacterManager::sharedCharacterManager()->reset();
    }
}

TEST_F(UnitActions, SwitchingAsksTheNewActionUnlessForced) {
    startBattle();
    CharacterBase* still = spawn(kStill, true, 100);
    const ActionType before = still->getNowActionType();
    // playAction returns the action it started, or null, so EXPECT_FALSE means a refusal here. The
    // unit has speed 0 and its Move is turned down when asked, while the same call with true as
    // its third argument goes through.
    EXPECT_FALSE(still->playAction(ActionType::Move));
    EXPECT_EQ(still->getNowActionType(), before);
    EXPECT_TRUE(still->playAction(ActionType::Move, 0, true));
    EXPECT_EQ(still->getNowActionType(), ActionType::Move);

    CharacterBase* unit = spawn(kTimed, true, 100);
    ActionBase* stand = unit->playAction(ActionType::Stand);
    ASSERT_TRUE(stand);
    // Playing the action already under way gives back the same object and still counts as a
    // switch, which is why the previous type becomes Stand.
    EXPECT_EQ(unit->playAction(ActionType::Stand), stand);
    EXPECT_EQ(unit->getPreActionType(), ActionType::Stand);
    EXPECT_FALSE(unit->playAction(static_cast<ActionType>(99)));
    EXPECT_EQ(unit->getNowAction(), stand);

    Util::setRandomSeed(5);  // The first draws find the skill that has a picture.
    EXPECT_TRUE(unit->playAction(ActionType::Preview));
    ASSERT_EQ(unit->getNowActionType(), ActionType::Preview);
    // Unlike Stand, Preview cannot be started over itself, not even by force. The refused call
    // leaves the previous type at Stand, where a switch that counted would have made it Preview.
    EXPECT_FALSE(unit->playAction(ActionType::Preview, 0, true));
    EXPECT_EQ(unit->getPreActionType(), ActionType::Stand);
}

TEST_F(UnitActions, AnAttackTakesTheSkillWhoseTimeHasComeWhateverItWasAskedFor) {
    startBattle();
    CharacterBase* unit = spawn(kTimed, true, 100);
    unit->setForceStand(true);
    // The row's skill2_time is 1, so after 1.1 seconds the second skill has come due and waits as
    // a reservation.
    fightFor(1.1f);
    ASSERT_TRUE(unit->isReservedSkillTime());
    // The reservation wins over the 21 that is asked for, and starting the attack uses it up. The
    // second unit is asked for the same 21 before any time has passed, so nothing is due and it
    // takes the first skill, 240101011.
    const ActionBase* attack = unit->playAction(ActionType::Attack, 21);
    ASSERT_TRUE(attack && attack->getSkillTemplate());
    EXPECT_EQ(attack->getSkillTemplate()->id, kDarkStrike);
    EXPECT_FALSE(unit->isReservedSkillTime());

    CharacterBase* other = spawn(kTimed, true, 100);
    const ActionBase* plain = other->playAction(ActionType::Attack, 21);
    ASSERT_TRUE(plain && plain->getSkillTemplate());
    EXPECT_EQ(plain->getSkillTemplate()->id, 240101011);
}

TEST_F(UnitActions, AFallingBerserkerArcherSendsOutItsLastPulse) {
    startBattle();
    CharacterBase* archer = spawn(kBerserkerArcher, true, 100);
    archer->setForceStand(true);
    CharacterBase* foe = spawn(kWitch, false, 130);
    foe->setForceStand(true);
    // The foe is 30 points away, within the 55, and 2.9 seconds stop just short of the first
    // pulse, so it has not moved yet. The archer dies then, and 0.4 seconds more lead past the 3
    // second mark, where the pulse still has to push the foe.
    fightFor(2.9f);
    ASSERT_FLOAT_EQ(foe->getPositionX(), 130);

    archer->die(false);
    ASSERT_TRUE(archer->isDie());
    fightFor(0.4f);
    EXPECT_GT(foe->getPositionX(), 130);
}

}  // namespace

// A battle that no screen shows, one run on its own, keeps its units on the field as the battle screen does:
// once inside, one pushed past its own edge comes back to it.
TEST_F(UnitActions, AFieldThatNoScreenShowsKeepsItsUnitsOnIt) {
    startBattle();
    const float field = StageManager::getInstance()->getScrollWidth();
    CharacterBase* ours = spawn(kStill, true, 200);
    CharacterBase* theirs = spawn(kStill, false, field - 200);
    for (CharacterBase* unit : {ours, theirs}) ASSERT_TRUE(unit->playAction(ActionType::Stand, 0, true));
    stepBattle(2);
    ASSERT_TRUE(ours->isPushOutSide());
    ASSERT_TRUE(theirs->isPushOutSide());

    ours->setPositionX(-40);
    theirs->setPositionX(field + 40);
    stepBattle(1);
    // One step brings each unit back to its own getWidthHalfBack() from the edge behind it: ours
    // from -40 to that distance from 0, theirs from field + 40 to the same distance short of the
    // far end.
    EXPECT_FLOAT_EQ(ours->getPositionX(), ours->getWidthHalfBack());
    EXPECT_FLOAT_EQ(theirs->getPositionX(), field - theirs->getWidthHalfBack());
}
