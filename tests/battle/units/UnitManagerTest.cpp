/*
 * Runs short battles and checks what the shared unit manager, the arena's HP bars, the item drops
 * and the cage hold afterwards. The tests put units on the field, give them an order, a blow or a
 * buff, and read the lists and bars back. Landing and changing sides are requests left on a unit
 * and carried out by a battle step, so a stepBattle stands between such a request and its check.
 * The managers are singletons, so a test sets the mode and totals it relies on before its units
 * arrive.
 */
#include "UnitsTest.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/Cage.h"
#include "battle/units/DropItemManager.h"
#include "battle/units/UnitRules.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "engine/core/Ref.h"
#include "rig/RigAniNode.h"
#include "templates/ItemTemplate.h"
#include "templates/SkillTemplate.h"

namespace {

using UnitManager = UnitsTest;

// Four lanes are handed out in turn, from 80 down to 65 in steps of 5, so the fifth unit is back
// at 80. A reset starts the turn again, and multi mode cuts it to two lanes, which brings the
// third unit back to 80.
TEST_F(UnitManager, UnitsTakeTheLanesInTurn) {
    const auto nextHeight = [] { return units().createCharacter({.templateId = kWarrior})->getPositionY(); };
    for (const float y : {80, 75, 70, 65, 80}) EXPECT_EQ(nextHeight(), y);
    units().reset();
    MultiGameManager::sharedInstance()->setMultiMode(true);
    for (const float y : {80, 75, 80}) EXPECT_EQ(nextHeight(), y);

    // The gargoyle's row has a start_y of 170, which takes the place of a lane height, and the
    // unit is counted among the flyers.
    EXPECT_EQ(units().createUndead(kGargoyle, 1)->getPositionY(), 170);
    EXPECT_EQ(units().getUndeadFlyCharactersCount(), 1);
    // The extra 15 is the row's width_half_front: the foe starts with its front edge on the edge
    // of the field and its centre beyond it.
    EXPECT_EQ(units().createUndead(kCatapult, 1)->getPosition(), engine::Vec2(kFieldWidth + 15, 80));
    // A request that names no template, and a selection with nothing behind it, give null rather
    // than a unit.
    EXPECT_FALSE(units().createCharacter({}));
    EXPECT_FALSE(units().createSelectedHuman(1, false));
}

TEST_F(UnitManager, ListsAreSortedFromTheFrontAndQueriesPassOverTheDead) {
    CharacterBase* rear = post(kSkeleton, false, 900);
    CharacterBase* front = post(kSkeleton, false, 700);
    // Only 0.0005 ahead of the unit at 700, which counts as level with it, so the two keep the
    // order they were posted in. A strict comparison would put this one first.
    CharacterBase* level = post(kSkeleton, false, 699.9995f);
    stepBattle();
    EXPECT_EQ(units().getUndeadCharacters(), (CharacterList{front, level, rear}));
    // The rear unit's front edge is at 900 - 15 = 885. The first query takes the far bound before
    // the near one and finds it; the second, given the same bounds the other way round, does not.
    EXPECT_TRUE(units().isUndeadCharacterInScope(890, 880));
    EXPECT_FALSE(units().isInScopeUndeadCharacter(880, 890));
    front->die(false);
    EXPECT_EQ(units().getUndeadCharactersInScope(0, 800), CharacterList{level});

    // Flyers are found by their front edge, and the hidden are found out by theirs even though nothing can strike them.
    const CharacterBase* flyer = post(kGargoyle, false, 800);
    rear->addBuff(kHide);
    stepBattle();
    // The flyer's front edge is at 800 - 15 = 785, inside 780 to 790. The answer is the unit's
    // position, not that edge, and a zero vector when nobody is in range.
    EXPECT_EQ(units().getUndeadFlyTargetPos(780, 790), flyer->getPosition());
    EXPECT_EQ(units().getUndeadFlyTargetPos(790, 800), engine::Vec2{});
    ASSERT_FALSE(rear->canAttackable());
    units().detectionHideUndeadCharacters(870, 880);
    // The fixture's kHide is the id of a buff row, while buffs::kHide is the type looked up here.
    // The unit's edge at 885 lies outside 870 to 880, so the first sweep leaves the buff on and
    // the second removes it.
    EXPECT_TRUE(rear->findBuffSameType(buffs::kHide));
    units().detectionHideUndeadCharacters(880, 890);
    EXPECT_FALSE(rear->findBuffSameType(buffs::kHide));
}

TEST_F(UnitManager, ADelayedSpawnKeepsItsRecordAndItsEquipment) {
    // The flat 200 reaches the warrior but not the skeleton, and the 50 is a percentage put on
    // after it. The skeleton has 1000 * 1.5 = 1500 HP, the warrior (1000 + 200) * 1.5 = 1800.
    loadRows(TemplateType::Item, R"([{"id": 1, "type": 4, "option_class": 1, "option_class_type": 8,
        "option_class_value_type": 1, "option_class_value": 200,
        "option_type_01": 8, "option_value_type_01": 2, "option_value_01": 50,
        "option_type_02": 7, "option_value_type_02": 2, "option_value_02": 10}])");
    auto record = std::make_unique<ItemDataUnit>();
    record->m_items[0].m_templateId = 1;
    EXPECT_EQ(units().createUndead(kSkeleton, 1, record.get())->getHP(), 1500);
    units().reset();
    units().addSpawnReserve({.delay = 0.49f, .templateId = kWarrior, .level = 1, .record = record.get(), .x = 333});
    // The caller's record is gone before the unit is due, so the reservation has to hold its own
    // copy of the equipment.
    record.reset();

    // The delay of 0.49 seconds has not run out after 29 steps and has after 30.
    stepBattle(29);
    EXPECT_FALSE(units().getFirstHumanCharacter());
    stepBattle();
    const CharacterBase* unit = units().getFirstHumanCharacter();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->getPositionX(), 333);
    EXPECT_EQ(unit->getHP(), 1800);
    EXPECT_FLOAT_EQ(unit->calculateDamageReductionRatio(), 0.9f);
}

TEST_F(UnitManager, ACharmedUnitChangesSidesWithItsHPAndComesBack) {
    auto* arena = ArenaManager::sharedInstance();
    arena->setArenaMode(true);
    arena->setTotalHPEnemy(1000);
    arena->setCurHPEnemy(1000);
    CharacterBase* unit = post(kSkeleton, false, 900);
    // The unit moves to the human list at the next step, and its 1000 HP moves from the foe's bar
    // to the player's.
    unit->setChangeListType(ChangeListType::JoinHumans, kCharm);
    stepBattle();
    EXPECT_EQ(units().getFirstHumanCharacter(), unit);
    EXPECT_TRUE(unit->isFaceRight());
    EXPECT_EQ(arena->getCurHPMe(), 1000);
    EXPECT_EQ(arena->getCurHPEnemy(), 0);

    // Just longer than the one second kCharm lasts, so the unit has gone back and taken its HP off
    // the player's bar.
    fightFor(1.1f);
    EXPECT_EQ(units().getFirstUndeadCharacter(), unit);
    EXPECT_EQ(arena->getCurHPMe(), 0);
}

TEST_F(UnitManager, TheFoesBarIsEmptyWhenTheLastFoeFallsHoweverSmallTheBlows) {
    auto* arena = ArenaManager::sharedInstance();
    arena->setArenaMode(true);
    arena->setTotalHPEnemy(2000);
    arena->setCurHPEnemy(2000);
    // Both foes are posted before the first blow. It takes 371 blows of 2.7 to spend 1000 HP, and
    // the last overshoots, so neither fractions nor the excess may leave the bar off zero.
    for (CharacterBase* foe : {post(kSkeleton, false, 600), post(kSkeleton, false, 700)}) {
        while (!foe->isDie()) foe->minusHP(2.7, false, false);
    }
    EXPECT_EQ(arena->getCurHPEnemy(), 0);
}

// The guardian is placed with spawn and not post, because post would make it stand still and it
// has to fly away.
TEST_F(UnitManager, AGuardianThatFliesOffTheFieldTakesItsHPOffTheFoesBar) {
    auto* arena = ArenaManager::sharedInstance();
    arena->setArenaMode(true);
    arena->setTotalHPEnemy(1000);
    arena->setCurHPEnemy(1000);
    // Held, so that it can be asked about once the field has let it go.
    const engine::RefPtr<CharacterBase> guardian(spawn(kGuardian, false, -20));
    guardian->setProtectGodIdle(false);
    ASSERT_TRUE(fightUntil([&] { return guardian->isDelete(); }, 5));
    EXPECT_EQ(arena->getCurHPEnemy(), 0);
}

TEST_F(UnitManager, AFoeStruckDownWithoutABlowOrGoneFromTheFieldLeavesTheBar) {
    auto* arena = ArenaManager::sharedInstance();
    arena->setArenaMode(true);
    arena->setTotalHPEnemy(2000);
    arena->setCurHPEnemy(2000);
    CharacterBase* cursed = post(kSkeleton, false, 600);
    CharacterBase* gone = post(kSkeleton, false, 700);
    cursed->die(false);
    EXPECT_EQ(arena->getCurHPEnemy(), 1000);
    // A second death must not take the same 1000 HP off the bar again.
    cursed->die(false);
    EXPECT_EQ(arena->getCurHPEnemy(), 1000);
    unitRules::leaveField(*gone);
    EXPECT_TRUE(gone->isDelete());
    EXPECT_EQ(arena->getCurHPEnemy(), 0);
}

TEST_F(UnitManager, AGargoyleThatFallsDeadLeavesTheField) {
    units().createUndead(kGargoyle, 1)->die(false);
    EXPECT_TRUE(fightUntil([] { return units().getUndeadFlyCharactersCount() == 0; }, 10));
}

TEST_F(UnitManager, AFlyerStruckDownAsItLandsStillComesToTheGround) {
    CharacterBase* flyer = units().createUndead(kGargoyle, 1);
    ASSERT_EQ(units().getUndeadFlyCharactersCount(), 1);
    flyer->setForceStand(true);
    // The landing is still pending when the flyer dies. The step must carry it out all the same,
    // moving the body from the flyers' list to the ground list.
    flyer->setChangeListType(ChangeListType::Land);
    flyer->die(false);
    stepBattle();
    EXPECT_EQ(units().getUndeadFlyCharactersCount(), 0);
    EXPECT_EQ(units().getUndeadCharacters(), CharacterList{flyer});
}

// A blow of 110 less the defence of 10 takes 100 HP. All three foes are within 400 of the warrior
// at 500, so it is the count of 2 that spares the third.
TEST_F(UnitManager, ADeathBlastStopsAtItsCount) {
    const auto skill =
        recordOf<SkillTemplate>(R"({"scope": 400, "att_count": 2, "att_min": 110, "att_max": 110, "critical": 1})");
    const CharacterList foes{post(kSkeleton, false, 600), post(kSkeleton, false, 610), post(kSkeleton, false, 620)};
    EXPECT_TRUE(units().checkDamageUndeadCharactersBySkill(&skill, post(kWarrior, true, 500)));
    EXPECT_EQ(foes[1]->getHP(), 900);
    EXPECT_EQ(foes[2]->getHP(), 1000);
}

TEST_F(UnitManager, ATowerBlastStopsAtItsCountForGood) {
    // Gives the tower its template directly. The pointer is kept, so the row must outlive the
    // tower.
    struct Mine : TowerBase {
        explicit Mine(const TowerTemplate* row) { m_template = row; }
    };
    const auto row =
        recordOf<TowerTemplate>(R"({"att_scope": 400, "att_count": 2, "att_min": 110, "att_max": 110, "critical": 1})");
    auto* mine = engine::make<Mine>(&row);
    mine->setPositionX(500);
    const CharacterList foes{post(kSkeleton, false, 600), post(kSkeleton, false, 610), post(kSkeleton, false, 620)};
    EXPECT_TRUE(units().checkDamageUndeadCharactersByTower(mine));
    // The tower remembers how many it has struck. With its count of 2 used up, a second blast
    // reports no hit and leaves the first two foes at 900.
    EXPECT_FALSE(units().checkDamageUndeadCharactersByTower(mine));
    EXPECT_EQ(foes[0]->getHP(), 900);
    EXPECT_EQ(foes[1]->getHP(), 900);
    EXPECT_EQ(foes[2]->getHP(), 1000);
}

TEST_F(UnitManager, AMoneyBagPaysAfterASecondUnlessTheBattleEnds) {
    auto* drops = DropItemManager::sharedDropItemManager();
    const auto* game = GameManager::sharedGameManager();
    const auto bag = recordOf<ItemTemplate>(R"({"type": 11, "class": 2, "count": 50})");
    const CharacterBase* unit = post(kSkeleton, false, 900);
    drops->setDropItemLayer(ground());
    drops->createDropItem(unit, &bag);
    // The gold is not credited at 0.9 seconds and is by 1.6, when the bag has also left the drop
    // list.
    fightFor(0.9f);
    EXPECT_EQ(game->getGainGold(), 0);
    fightFor(0.7f);
    EXPECT_EQ(game->getGainGold(), 50);
    EXPECT_EQ(drops->getCount(), 0);

    drops->createDropItem(unit, &bag);
    // Clearing the drops discards the pending payment, so the gold stays at 50 however long the
    // battle runs on.
    drops->delAll();
    fightFor(2);
    EXPECT_EQ(game->getGainGold(), 50);
}

TEST_F(UnitManager, ThePrisonerCheersAsItsCageBreaks) {
    startBattle(R"({"cage": 1, "cage_cha": 1, "cage_visible": 1})");
    auto* cage = ground()->addChild(engine::make<Cage>(), 76);
    cage->initCage();
    // initCage puts the prisoner on the ground layer, where it comes before the cage among the
    // children.
    const auto* prisoner = dynamic_cast<CharacterBase*>(ground()->getChildren().front());
    ASSERT_TRUE(prisoner);
    cage->playBreak();
    // The cage's clock is moved by hand: at 1.8 seconds the prisoner still stands, and at 2.3 it
    // cheers.
    cage->update(1.8f);
    EXPECT_EQ(prisoner->getNowAniType(), AniType::Stand);
    cage->update(0.5f);
    EXPECT_EQ(prisoner->getNowAniType(), AniType::Fever);

    // A reset stands the cage whole again.
    const auto* bars = dynamic_cast<RigAniNode*>(cage->getChildren().front());
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->getAniName(), "destruction");
    cage->reset();
    EXPECT_EQ(bars->getAniName(), "normal");
}

using ChampionEntrance = BattlefieldTest;

// Uses the packaged tables and not the small rows of UnitsTest, since the ids are those of real
// heroes. With no foe on a field 4000 wide, three of them attack on arrival and three walk; a foe
// at 100 makes all six attack.
TEST_F(ChampionEntrance, SomeSeriesAlwaysAppearWithTheirSkillAndSomeOnlyNearTheEnemy) {
    struct Case {
        const char* who;
        int templateId;
        ActionType farFromEnemy;
    };
    constexpr Case kCases[] = {
        {"beast golem", 110106085, ActionType::Attack},     {"dragon defender", 110104095, ActionType::Attack},
        {"Rusalka rogue", 110102145, ActionType::Attack},   {"dragon warrior", 110101095, ActionType::Move},
        {"Einherjar warlord", 110107125, ActionType::Move}, {"berserker warrior", 110101135, ActionType::Move},
    };
    loadPackagedTables();
    startBattle(R"({"scroll_width": 4000})");
    for (const Case& each : kCases) {
        EXPECT_EQ(spawn(each.templateId, true, 0)->getNowActionType(), each.farFromEnemy) << each.who;
    }
    constexpr int kNearEnemy = 110203101;
    spawn(kNearEnemy, false, 100);
    for (const Case& each : kCases) EXPECT_TRUE(spawn(each.templateId, true, 0)->isAttackAction()) << each.who;
}

}  // namespace
