// What the player holds taken from a reply whose member is not what the server says: an inventory handed back as an
// empty list where the whole one comes, a party in use of another kind, a siege base with a tower it cannot name. An
// inventory or a base that cannot be what the server holds is a refusal; a party that cannot be one is read as
// missing, and the held one stays.
#include <functional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "battle/hud/GameUILayer.h"
#include "data/items/ItemDataManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkPopupManager.h"
#include "support/BattleStarts.h"
#include "support/CommandsJourney.h"
#include "ui/boxes/MessageBox.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

struct Spoilt {
    const char* what;
    Command command;
    std::string data;
    std::function<void()> send;
    std::function<void()> kept;
    /// Whether a box tells the player; the base's decks are asked for in the background, and tell nothing.
    bool told = true;
};

class HoldingsMembersJourney : public CommandsJourney {
protected:
    void expectRefused(std::span<const Spoilt> cases);
};

void heroesKept() {
    for (const char* hero : {"hero1", "hero2", "hero7", "spare"})
        EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getItemData(hero)) << hero;
}

/// The siege base's towers, as the tables name them.
void loadTowers() {
    // Heroes of one set may not defend together.
    loadRows(TemplateType::Character, R"([{"id": 110000001, "type": 1, "class": 1, "set_id": 1},
                                          {"id": 110000003, "type": 1, "class": 3, "set_id": 3},
                                          {"id": 110000004, "type": 1, "class": 4, "set_id": 4},
                                          {"id": 110000005, "type": 1, "class": 5, "set_id": 5}])");
    loadRows(TemplateType::Tower, R"([{"id": 131201002, "type": 12, "class": 1, "upgrade_lv": 2, "unit_capacity": 20},
                                      {"id": 131203002, "type": 12, "class": 3, "upgrade_lv": 2, "unit_capacity": 20}])");
}

}  // namespace

/// Each reply is refused, the screen hears nothing, and what was held is kept.
void HoldingsMembersJourney::expectRefused(std::span<const Spoilt> cases) {
    for (const Spoilt& reply : cases) {
        SCOPED_TRACE(reply.what);
        EXPECT_THAT(refusalsDuring(reply.command, reply.data, reply.send), ElementsAre(reply.command));
        EXPECT_THAT(screen().codes, Not(Contains(testing::_)));
        EXPECT_EQ(playerIsTold(), reply.told);
        reply.kept();
        dismissBoxes();
    }
}

// Every player holds heroes, so a reply that carries the whole inventory never carries an empty one.
TEST_F(HoldingsMembersJourney, AnInventoryHandedBackEmptyIsARefusalThatKeepsWhatWasHeld) {
    expectInLog("lacks");
    const Spoilt cases[] = {
        {"a quest token whose inventory comes back empty", Command::QuestGetFromItem, R"({"inven": []})",
         [] { network().requestUseQuestItem("hero1"); }, heroesKept},
        {"a stage's chapter boss whose inventory comes back empty", Command::BigBossResult,
         R"({"status": "win", "inven": []})", [] { network().requestBigBossResult("b", 7, 9); }, heroesKept},
        {"a day boss whose inventory comes back empty", Command::DayBossResult, R"({"is_win": true, "inven": []})",
         [] { network().requestDayBossResult(5, true, 7, 9); }, heroesKept},
        {"a world boss whose inventory comes back empty", Command::WorldBossResult, R"({"inven": []})",
         [] { network().requestWorldBossResult(7, 9); }, heroesKept},
        {"a console's stage whose inventory comes back empty", Command::CheatSetStage, R"({"stage": 2, "inven": []})",
         [] { network().requestCheatStage(2); }, heroesKept},
        {"a console's clearing that leaves an empty inventory", Command::CheatInvenClear, R"({"inven": []})",
         [] { network().requestCheatInvenClear(); }, heroesKept},
    };
    expectRefused(cases);
}

// The server's base has its towers, each with its id: one that it cannot name leaves the base held, rather than one
// built from the rest.
TEST_F(HoldingsMembersJourney, ABaseWithATowerItCannotNameIsARefusalThatKeepsTheBaseHeld) {
    expectInLog("lacks");
    loadTowers();
    exchange(Command::WarfareGetDecksInfo, R"({"play_count": 2, "defense_unit_data": [
        {"tower_id": 131201002, "level": 2, "units": ["hero1"]},
        {"tower_id": 131203002, "level": 2, "units": ["hero3"]}]})",
             [] { network().requestWarfareGetDecksInfo(); });
    ASSERT_THAT(idsIn(DeckType::DefenceCastle), ElementsAre("hero3"));
    const auto baseKept = [] {
        EXPECT_THAT(idsIn(DeckType::DefenceCannonTower), ElementsAre("hero1"));
        EXPECT_THAT(idsIn(DeckType::DefenceCastle), ElementsAre("hero3"));
    };
    const auto visit = [] { network().requestWarfareGetDecksInfo(); };
    const Spoilt cases[] = {
        {"a tower of no id", Command::WarfareGetDecksInfo, R"({"play_count": 2, "defense_unit_data": [
             {"level": 2, "units": ["hero5"]},
             {"tower_id": 131203002, "level": 2, "units": ["hero4"]}]})",
         visit, baseKept, false},
        {"a tower whose id is a text", Command::WarfareGetDecksInfo, R"({"play_count": 2, "defense_unit_data": [
             {"tower_id": "tower", "level": 2, "units": ["hero5"]},
             {"tower_id": 131203002, "level": 2, "units": ["hero4"]}]})",
         visit, baseKept, false},
    };
    expectRefused(cases);
}

// A base whose towers the tables do not know yet is still the server's: those are passed over, the rest taken.
TEST_F(HoldingsMembersJourney, ABaseWithATowerOfANewerKindIsStillTaken) {
    loadTowers();
    exchange(Command::WarfareGetDecksInfo, R"({"play_count": 2, "defense_unit_data": [
        {"tower_id": 131299009, "level": 1, "units": ["hero2"]},
        {"tower_id": 131203002, "level": 2, "units": ["hero4"]}]})",
             [] { network().requestWarfareGetDecksInfo(); });
    EXPECT_THAT(idsIn(DeckType::DefenceCastle), ElementsAre("hero4"));
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::SiegeDecksInfo));
}

// The party in use that the game data hands back, of another kind, is none said: the heroes of the party held stay in
// it, where before they were all taken out. (A promotion refuses such a party itself.)
TEST_F(HoldingsMembersJourney, APartyInUseOfAnotherKindKeepsTheOneHeld) {
    const auto partyKept = [] {
        for (int heroClass : {1, 2, 7}) {
            const ItemDataUnitPtr hero = owned().getSelectedUnitItemData(heroClass);
            ASSERT_TRUE(hero) << heroClass;
            EXPECT_EQ(hero->m_uniqueId, fmt::format("hero{}", heroClass));
        }
    };
    std::string inventory;
    for (int heroClass = 1; heroClass <= 7; ++heroClass) {
        if (heroClass > 1) inventory += ",";
        inventory += fmt::format(R"({{"template_id": 11000000{0}, "type": 1, "class": {0}, "unique_id": "hero{0}",
            "level": 1, "exp": 0, "item": []}})",
                                 heroClass);
    }

    for (const char* other : {R"("hero1")", R"({"0": "hero1"})", "7", "true"}) {
        SCOPED_TRACE(other);
        exchange(Command::GetData,
                 fmt::format(R"({{"name": "Astrid", "level": 1, "exp": 0, "gold": 2000, "diamond": 100, "heart": 30,
                     "heart_stime": 0, "stage": 5, "cur_stage": 5, "inven_size": 60, "inven_unlock_count": 0,
                     "inven_unit_size": 60, "inven_unit_unlock_count": 0, "inven": [{}], "bucket": {}}})",
                             inventory, other),
                 [] { network().requestGameData("Astrid"); });
        partyKept();
    }
}

namespace {

using HoldingsResultJourney = StageInPlayJourney;

}  // namespace

// A stage's result that hands back an empty inventory, where the summon items of a numen called in the battle come in
// the whole one, fails with its box: the heroes held are not all dropped behind a result shown as good.
TEST_F(HoldingsResultJourney, AResultWithAnEmptyInventoryFailsWithItsBox) {
    expectInLog("lacks");
    ItemDataManager* owned = ItemDataManager::sharedItemDataManager();
    ASSERT_NE(owned->getSelectedUnitItemData(1), nullptr);
    server().answerWith(Command::SingleResult, R"({"status": "win", "stage": 6, "cur_stage": 6, "level": 1, "exp": 0,
        "inven": []})");
    NetworkManager::sharedNetworkManager()->requestSingleResult(UtilGame::getGameUILayer()->getResultData());
    m_player.settle();
    NetworkPopupManager* boxes = NetworkPopupManager::getInstance();
    ASSERT_FALSE(boxes->isEmpty());
    EXPECT_EQ(boxes->getPopup()->getType(), PopupType::NetworkFailure);
    EXPECT_EQ(UtilGame::getGameUILayer()->getResultLayer(), nullptr);
    EXPECT_NE(owned->getSelectedUnitItemData(1), nullptr);
}
