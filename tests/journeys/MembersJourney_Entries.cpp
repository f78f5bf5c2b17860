// The members of a thing's entry that the server always sends: an item's count, a hero's worn pieces and a war
// machine's skill levels. One that is missing or of another kind is read as missing: the entry is not stored as a
// thing of count 0 or of skills at 0, a reply whose inventory takes the place of the one held is refused before it
// empties a shelf, and a forging whose piece cannot be shown is refused rather than left at the anvil.
#include <any>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <json/value.h>

#include "battle/hud/GameUILayer.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Notifications.h"
#include "foundation/UtilGame.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplyNotifications.h"
#include "support/BattleStarts.h"
#include "support/CommandsJourney.h"
#include "support/Forge.h"
#include "ui/PopupManager.h"
#include "ui/boxes/MessageBox.h"

using testing::ElementsAre;

namespace {

using EntriesMembersJourney = CommandsJourney;

constexpr int kPieces = 161008013;  // Kept in the inventory.
constexpr int kBallista = 120101001;

std::string warrior(const char* uniqueId, const std::string& figures) {
    return fmt::format(R"({{"template_id": 110000001, "type": 1, "class": 1, "unique_id": "{}", "level": 2{}}})",
                       uniqueId, figures);
}

std::string piecesOf(const char* uniqueId, const char* figures) {
    return fmt::format(R"({{"template_id": {}, "type": 4, "class": 1, "unique_id": "{}"{}}})", kPieces, uniqueId,
                       figures);
}

std::string ballista(const char* uniqueId, const char* skills) {
    return fmt::format(R"({{"template_id": {}, "type": 2, "class": 1, "unique_id": "{}", "level": 3{}}})", kBallista,
                       uniqueId, skills);
}

/// A worn piece in the first slot of a hero, with `figures` in place of its own.
std::string wearing(const char* figures) {
    return fmt::format(R"(, "item": [{{"unique_id": "worn", "type": 4, "class": 1{}}}, null, null, null, null, null])",
                       figures);
}

struct Entry {
    const char* what;
    std::string entry;
};

const Entry kSpoilt[] = {
    {"an item without its count", piecesOf("broken", R"(, "enchant_level": 0, "enchant_point": 0)")},
    {"an item with null for its count", piecesOf("broken", R"(, "count": null)")},
    {"a hero whose worn pieces are a text", warrior("broken", R"(, "item": "none")")},
    {"a hero whose worn pieces are an object", warrior("broken", R"(, "item": {})")},
    {"a hero whose worn piece is a number", warrior("broken", R"(, "item": [7])")},
    {"a hero whose worn piece names no template", warrior("broken", wearing(R"(, "enchant_level": 1)"))},
    {"a hero whose worn piece names its template with a text",
     warrior("broken", wearing(R"(, "template_id": "sword")"))},
    {"a hero whose worn piece tells its enchant as an object",
     warrior("broken", wearing(R"(, "template_id": 161008013, "enchant_level": {})"))},
    {"a hero whose worn piece tells its enchant point as a text",
     warrior("broken", wearing(R"(, "template_id": 161008013, "enchant_point": "much")"))},
    {"a war machine whose skill levels are an object", ballista("broken", R"(, "skill_level": {"0": 1})")},
    {"a war machine whose skill levels are a number", ballista("broken", R"(, "skill_level": 3)")},
    {"a war machine with a skill level of text", ballista("broken", R"(, "skill_level": ["two", 1, 1])")},
    {"a war machine with a skill level that is a list", ballista("broken", R"(, "skill_level": [1, [], 1])")},
    {"a war machine with a skill level below zero", ballista("broken", R"(, "skill_level": [1, 1, -1])")},
};

/// The heroes held before each reply, "hero1" to "hero7" and "spare".
void heroesKept() {
    for (const char* hero : {"hero1", "hero2", "hero7", "spare"})
        EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getItemData(hero)) << hero;
}

}  // namespace

TEST_F(EntriesMembersJourney, AnEntryWithoutItsCountOrWithWornPiecesOrSkillsOfAnotherKindIsNotStored) {
    expectInLog("is not taken");
    for (const Entry& spoilt : kSpoilt) {
        SCOPED_TRACE(spoilt.what);
        model().ProcessAcquire(json(spoilt.entry), true, false);
        EXPECT_FALSE(owned().getItemData("broken"));
    }

    // What the server sends is stored as it says: a worn piece in its slot beside empty ones, skill levels of numbers
    // with a slot left null, and an item's count.
    model().ProcessAcquire(json(warrior("dressed", wearing(R"(, "template_id": 161008013, "enchant_level": 2)"))), true,
                           false);
    model().ProcessAcquire(json(warrior("bare", R"(, "item": [])")), true, false);
    model().ProcessAcquire(json(ballista("engine", R"(, "skill_level": [2, "3", null])")), true, false);
    model().ProcessAcquire(json(piecesOf("blade", R"(, "count": 4)")), true, false);
    const auto dressed = owned().find<ItemDataUnit>("dressed");
    ASSERT_TRUE(dressed);
    EXPECT_EQ(dressed->m_items[0].m_templateId, kPieces);
    EXPECT_EQ(dressed->m_items[0].m_strengthenLevel, 2);
    EXPECT_TRUE(owned().getItemData("bare"));
    const auto engine = owned().find<ItemDataTank>("engine");
    ASSERT_TRUE(engine);
    EXPECT_THAT(engine->m_skillLevels, ElementsAre(0, 2, 3, 0));
    EXPECT_TRUE(owned().getItemData("blade"));
}

// Each of these replies carries the whole inventory, which takes the place of the one held: a spoilt entry in it is a
// refusal before anything is emptied, and the heroes held stay.
TEST_F(EntriesMembersJourney, AWholeInventoryWithASpoiltEntryIsRefusedBeforeItEmptiesAShelf) {
    expectInLog("lacks");
    struct List {
        const char* what;
        Command command;
        std::function<std::string(const std::string&)> reply;
        std::function<void()> send;
        bool told = true;
    };
    const auto inventory = [](const std::string& entry) {
        return fmt::format(R"([{}, {}])", warrior("hero1", ""), entry);
    };
    const List lists[] = {
        {"the whole inventory", Command::InvenList1, inventory, [] { network().requestInvenAll(); }},
        {"a war machine's skill", Command::TankSkillLevelUp,
         [&](const std::string& entry) { return fmt::format(R"({{"resources": [], "inven": {}}})", inventory(entry)); },
         [] { network().requestTankSkillLevelUp("engine", 1); }},
        {"a numen called", Command::CallNumen,
         [&](const std::string& entry) { return fmt::format(R"({{"inven": {}}})", inventory(entry)); },
         [] { network().requestCallNumen(300000001); }, false},
        {"a hero fed", Command::UseExpItem,
         [&](const std::string& entry) {
             return fmt::format(R"({{"unit": {{"level": 2, "exp": 5}}, "resources": [], "inven": {}}})",
                                inventory(entry));
         },
         [] { network().requestUseUnitExpItem(Json::Value(Json::objectValue)); }},
        {"the game data", Command::GetData,
         [&](const std::string& entry) {
             return fmt::format(R"({{"name": "Astrid", "level": 1, "exp": 0, "gold": 2000, "diamond": 100, "heart": 30,
                 "heart_stime": 0, "stage": 5, "cur_stage": 5, "inven_size": 60, "inven_unlock_count": 0,
                 "inven_unit_size": 60, "inven_unit_unlock_count": 0, "inven": {}}})",
                                inventory(entry));
         },
         [] { network().requestGameData("Astrid"); }},
    };
    for (const List& list : lists) {
        for (const Entry& spoilt : kSpoilt) {
            SCOPED_TRACE(fmt::format("{}, with {}", list.what, spoilt.what));
            EXPECT_THAT(refusalsDuring(list.command, list.reply(spoilt.entry), list.send), ElementsAre(list.command));
            EXPECT_EQ(playerIsTold(), list.told);
            EXPECT_FALSE(owned().getItemData("broken"));
            heroesKept();
            dismissBoxes();
        }
    }
}

// The village's bonus comes unasked, with the whole inventory.
TEST_F(EntriesMembersJourney, ABonusWhoseInventoryHasASpoiltEntryIsRefusedAndTheHeroesStay) {
    expectInLog("lacks");
    for (const Entry& spoilt : kSpoilt) {
        SCOPED_TRACE(spoilt.what);
        std::vector<Command> refused;
        engine::notifications::observe(this, kRequestRefused, [&](const std::any& command) {
            refused.push_back(std::any_cast<Command>(command));
        });
        network().doRecvData(fmt::format(R"({{"cmd": {}, "error": 0, "data": {{"rewards": [], "inven": [{}, {}]}}}})",
                                         replyNumber(Command::BonusResource), warrior("hero1", ""), spoilt.entry));
        m_player.settle();
        engine::notifications::remove(this, kRequestRefused);

        EXPECT_THAT(refused, ElementsAre(Command::BonusResource));
        EXPECT_FALSE(owned().getItemData("broken"));
        heroesKept();
        dismissBoxes();
    }
}

namespace {

class EntriesForgeJourney : public Journey {};

constexpr TextId kMake{9307};

}  // namespace

// A forging whose piece the tables do not know, or whose entry cannot be taken, opens no acquisition: it is refused
// with the failure box, and the anvil fades out so that the forge takes taps again; the next forging goes through.
TEST_F(EntriesForgeJourney, APieceThatCannotBeShownIsRefusedAndTheForgeTakesTapsAgain) {
    expectInLog("lacks");
    const Player player = logIn(forge::seedForTheSword());
    player.goTo(SceneType::Forge);
    const std::string made[] = {
        R"({"template_id": 160499999, "type": 4, "class": 1, "unique_id": "made", "count": 1})",
        R"({"template_id": 160401131, "type": 4, "class": 1, "unique_id": "made"})",
        R"({"template_id": 160401131, "type": 4, "class": 1, "unique_id": "made", "count": 1, "enchant_level": "x"})",
    };
    for (const std::string& piece : made) {
        SCOPED_TRACE(piece);
        server().answerWith(Command::Manufacture, fmt::format(R"({{"rewards": [{}]}})", piece));
        player.tap(kMake);
        player.waitFor(PopupType::Message);
        player.pressBack();
        player.settle();
        player.waitUntil(forge::sceneTakesTaps, "the forge to take taps");
        player.waitUntil([] { return !forge::anvil(); }, "the anvil to go");
        EXPECT_FALSE(player.sees(PopupType::Acquire));
        EXPECT_TRUE(player.reads("3/3")) << "the ore is still shown";
    }

    player.tap(kMake);
    player.waitFor(PopupType::Acquire);
    player.passAnnouncements();
    player.waitUntil(forge::sceneTakesTaps, "the forge to fade out");
    EXPECT_TRUE(player.reads("0/3"));
}

using EntriesResultJourney = StageInPlayJourney;

// A stage's result hands back the whole inventory: one with an entry that could not be stored fails with its box,
// rather than dropping that thing behind a result shown as good.
TEST_F(EntriesResultJourney, AResultWhoseInventoryHasASpoiltEntryFailsWithItsBox) {
    expectInLog("lacks");
    ItemDataManager* owned = ItemDataManager::sharedItemDataManager();
    const ItemDataUnitPtr held = owned->getSelectedUnitItemData(1);
    ASSERT_NE(held, nullptr);
    server().answerWith(Command::SingleResult,
                        fmt::format(R"({{"status": "win", "stage": 6, "cur_stage": 6, "level": 1, "exp": 0,
                            "inven": [{}]}})",
                                    piecesOf("broken", "")));
    NetworkManager::sharedNetworkManager()->requestSingleResult(UtilGame::getGameUILayer()->getResultData());
    m_player.settle();
    NetworkPopupManager* boxes = NetworkPopupManager::getInstance();
    ASSERT_FALSE(boxes->isEmpty());
    EXPECT_EQ(boxes->getPopup()->getType(), PopupType::NetworkFailure);
    EXPECT_EQ(UtilGame::getGameUILayer()->getResultLayer(), nullptr);
    EXPECT_EQ(owned->getSelectedUnitItemData(1), held) << "the heroes held stay";
    EXPECT_FALSE(owned->getItemData("broken"));
}
