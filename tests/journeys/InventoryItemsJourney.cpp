// The inventory's item side as a player meets it: a chest opened, its piece worn and compared with a better one,
// automatic equipping, enchanting a worn piece through a failure and a success, and selling from the grid.
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/BuffData.h"
#include "data/player/GameDataManager.h"
#include "foundation/Text.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "server/model/Inventory.h"
#include "support/Journey.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

namespace {

// Item ids from the game's tables. Adding 10 to a piece's id gives the next tier in the same slot:
// 160401111 becomes 160401121, the sturdy sword used further down.
constexpr int kRaggedChest = 160701001;
constexpr int kWornSword = 160401111;
constexpr int kWornHelm = 160402111;
constexpr int kAle = 161004001;
constexpr int kFirstHero = 110101011;  // Of class 1, tier 1; class c is 1000 (c - 1) further.

constexpr TextId kUse{7986};
constexpr TextId kEquip{6806};
constexpr TextId kEquipment{720000122};
constexpr TextId kAutoEquip{720000128};
constexpr TextId kNothingBetter{720000099};
constexpr TextId kEnchant{6805};
constexpr TextId kEnchantNow{6904};
constexpr TextId kSell{6937};
constexpr TextId kSellChosen{6803};

// The tests work the screen by taps and then check both ends: screen() gives what the client
// shows, while thing() and the server's amounts give what the account really holds. Items come
// from the login's seed, from its hook that edits the account, or from give() in the middle of a
// test. A helper that cannot find what it needs throws JourneyStopped, which ends the journey with
// a reason instead of reading through null.
class InventoryItemsJourney : public Journey {
protected:
    // Looked up at every call, so it holds no stale scene, and it throws when another scene is in
    // front.
    static SceneInventory& screen() {
        auto* inventory = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>();
        if (!inventory) throw JourneyStopped("the inventory is not on screen");
        return *inventory;
    }
    static const ItemTemplate& rowOf(int templateId) {
        const ItemTemplate* row = TemplateManager::sharedTemplateManager()->findItemTemplate(templateId);
        if (!row) throw JourneyStopped("no item row");
        return *row;
    }
    static Picture iconOf(int templateId) { return Picture{rowOf(templateId).icon}; }
    // Puts an item straight into the server's account, without a request from the client. The
    // unique id returned tells apart two items made from the same row.
    std::string give(int templateId) {
        std::string uniqueId;
        server().edit([&](server::World& world, server::Account& account) {
            uniqueId = server::Inventory(world, account).grant(templateId)[0]["unique_id"].asString();
        });
        return uniqueId;
    }
    // Gives a copy of the server's record. For an item the account no longer has it gives an empty
    // one, so a uniqueId of "" is how the tests see that a piece was spent.
    server::Thing thing(const std::string& uniqueId) {
        for (const server::Thing& owned : server().account().things) {
            if (owned.uniqueId == uniqueId) return owned;
        }
        return {};
    }

    /// The worn item's panel stands left of the action buttons, whose unit enchant reads the same.
    static engine::Vec2 leftmost(const Target& target) {
        return extreme(target, [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
    }
    /// The enchant panel's button stands below its captions, which read the same.
    static engine::Vec2 lowest(const Target& target) {
        // Coordinates grow upwards, so the smaller y is the lower one.
        return extreme(target, [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; });
    }
    // Keeps the node that comes before all others in the given order. Of middles at x 300, 120 and
    // 450, leftmost ends with 120; on a tie the one found first stays. It returns a point, so the
    // tap goes to that very node even when several read the same.
    static engine::Vec2 extreme(const Target& target, const std::function<bool(engine::Vec2, engine::Vec2)>& before) {
        std::optional<engine::Vec2> found;
        for (engine::Node* node : target.findAll()) {
            const engine::Vec2 middle = sight::middleOf(*node);
            if (!found || before(middle, *found)) found = middle;
        }
        // Nothing was found, so there is no point to return; the message names what was looked
        // for.
        if (!found) throw JourneyStopped("not in sight: " + target.describe());
        return *found;
    }

    // One hero for each of the seven classes, 110101011 to 110107011.
    static std::vector<int> everyClass() {
        std::vector<int> heroes;
        for (int unitClass = 0; unitClass < 7; ++unitClass) heroes.push_back(kFirstHero + 1000 * unitClass);
        return heroes;
    }
};

TEST_F(InventoryItemsJourney, AChestsPieceIsWornComparedBetteredAndEnchanted) {
    // The chest may give a piece for any class, so there has to be a hero of each one to wear it.
    std::vector<int> things = everyClass();
    things.push_back(kRaggedChest);
    const Player player = logIn({.gold = 50'000, .things = things});
    player.goTo(SceneType::Inventory);
    ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);
    saveScreenshot("inventory-items");

    player.tap(iconOf(kRaggedChest));
    ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightItem);
    saveScreenshot("inventory-chest");
    player.tap(kUse);
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    const auto pieces = ItemDataManager::sharedItemDataManager()->getEquipItemDataList();
    // The chest gave exactly one piece. The test must stop here otherwise, as front() needs a list
    // that is not empty.
    ASSERT_EQ(pieces.size(), 1U);
    const ItemDataItemPtr piece = pieces.front();
    const ItemTemplate& row = rowOf(piece->m_templateId);
    // Two better ones of the same slot, one to compare and wear and one to melt down.
    const std::string better = give(piece->m_templateId + 10);
    const std::string material = give(piece->m_templateId + 10);

    // The tab's picture is named after the class, so the one for the piece's own class can be
    // found whatever the chest gave.
    player.tap(Picture{fmt::format("team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(row.option_class))});
    ASSERT_EQ(screen().getSelectedClass(), row.option_class);
    player.tap(iconOf(piece->m_templateId));
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit) << "the slot is empty";
    player.tap(kEquip);
    player.settle();
    const ItemDataUnit* hero = screen().getDisplayedUnit();
    ASSERT_NE(hero, nullptr);
    // The row counts slots from 1 and the hero's list from 0, so a sword with class_ 1 is in
    // m_items[0].
    EXPECT_EQ(hero->m_items[row.class_ - 1].m_uniqueId, piece->m_uniqueId);
    // The server has to agree about who wears it, not just the screen.
    EXPECT_EQ(thing(piece->m_uniqueId).wornBy, hero->m_uniqueId);

    // Two equal pieces lie in the grid, so the tap has to say which. Now that the slot is filled,
    // the left side shows a comparison where it showed the unit before.
    player.tap(Target(iconOf(piece->m_templateId + 10)).nth(0));
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftItemDiff);
    EXPECT_TRUE(player.sees(Picture{"common_upgrade_arrow.png"}));
    saveScreenshot("inventory-comparison");
    player.pressBack();
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    player.tap(kEquipment);
    ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightEquipment);
    player.tap(kAutoEquip);
    player.settle();
    // The two better pieces are equal, so either may be picked. The id is copied because the
    // enchant below needs to know which one it was.
    const std::string wornNow = screen().getDisplayedUnit()->m_items[row.class_ - 1].m_uniqueId;
    EXPECT_TRUE(wornNow == better || wornNow == material);
    saveScreenshot("inventory-equipment-list");
    // The best piece is already worn, so a second press changes nothing and says so.
    player.tap(kAutoEquip);
    EXPECT_TRUE(player.sees(kNothingBetter));
    player.pressBack();
    player.settle();

    // The worn piece, enchanted with the first one: four in ten, which this seed misses.
    player.tap(Picture{fmt::format("team_unit_equip_icon_{:02}.png", row.class_)});
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEquipItem);
    saveScreenshot("inventory-worn-item");
    player.tap(leftmost(kEnchant));
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEnchant);
    player.tap(iconOf(piece->m_templateId));
    saveScreenshot("inventory-enchant");
    const int goldBefore = server().amount(server::Resource::Gold);
    // Seeded right before the enchant, since a roll made in between would use up the number this
    // outcome depends on.
    server().service().seed(4);
    player.tap(lowest(kEnchantNow));
    player.settle();
    EXPECT_TRUE(player.reads("The enchant failed"));
    // A failed try still costs its gold and its material, but leaves points on the worn piece.
    EXPECT_LT(server().amount(server::Resource::Gold), goldBefore);
    EXPECT_EQ(thing(piece->m_uniqueId).uniqueId, "") << "the material is spent";
    EXPECT_GT(thing(wornNow).enchantPoint, 0);
    player.pressBack();
    player.settle();

    // A piece of its own tier makes it certain.
    const std::string spare = wornNow == better ? material : better;
    // A failure does not end the mode, so the next try starts from the same panel.
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEnchant);
    player.tap(iconOf(piece->m_templateId + 10));
    player.tap(lowest(kEnchantNow));
    player.waitFor(PopupType::ResultItemEnchant);
    // Read from the server here, and from the client's own copy once the popup is closed.
    EXPECT_EQ(thing(wornNow).enchantLevel, 1);
    EXPECT_EQ(thing(spare).uniqueId, "");
    saveScreenshot("inventory-enchanted");
    player.pressBack();
    player.settle();
    EXPECT_EQ(screen().getDisplayedUnit()->m_items[row.class_ - 1].m_strengthenLevel, 1);
}

TEST_F(InventoryItemsJourney, EachKindOfItemShowsItsOwnButtons) {
    constexpr int kWarriorHorn = 160702001;
    constexpr int kDraught = 160917001;
    constexpr int kQuestToken = 161005001;
    constexpr int kTicket = 161006013;
    constexpr int kSoulStone = 161008001;
    // Each kind of item with the captions its detail must offer. 6803 and 6805 are the same ids as
    // kSellChosen and kEnchant above.
    const struct {
        int templateId;
        std::vector<TextId> buttons;
    } kCases[] = {
        {kWornSword, {TextId{6803}, TextId{6805}, kEquip}},
        {kRaggedChest, {TextId{6803}, kUse}},
        {kWarriorHorn, {TextId{6803}, TextId{573}}},
        {kDraught, {TextId{6803}, TextId{6991}}},
        {kAle, {TextId{6803}, kUse}},
        {kQuestToken, {TextId{6803}, TextId{6974}}},
        {kTicket, {TextId{6803}, kUse}},
        {kSoulStone, {TextId{6803}}},
    };
    // The chest is put in here and once more by the loop, so there are two of it for the last part
    // of the test.
    std::vector<int> things{kRaggedChest};
    for (const auto& [templateId, buttons] : kCases) things.push_back(templateId);
    const Player player = logIn({.things = things});
    player.goTo(SceneType::Inventory);

    // Every caption that appears in the cases, and 626 besides. Each detail is checked against the
    // whole list, so a button too many fails just as one too few does.
    const std::vector<TextId> every{TextId{6803}, TextId{6805}, TextId{626}, TextId{6974},
                                    kUse,         TextId{573},  kEquip,      TextId{6991}};
    for (const auto& [templateId, buttons] : kCases) {
        player.tap(iconOf(templateId));
        ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightItem) << templateId;
        for (const TextId caption : every) {
            const bool expected = std::ranges::count(buttons, caption) > 0;
            // The action buttons stand hidden beside a detail, so every caption in sight is the detail's.
            EXPECT_EQ(player.sees(caption), expected) << templateId << " " << static_cast<int>(caption);
        }
        if (templateId == kWornSword) {
            // The main option's value is the option's own text, with nothing before it.
            const ItemTemplate& row = rowOf(kWornSword);
            const std::string value =
                TeamUIManager::getOptionValueString(row.m_optionValue[0], row.option_value_types[0]);
            // Compares whole texts, so a label that put a name or a sign before the value would
            // not count.
            EXPECT_GT(std::ranges::count(sight::texts(), value), 0) << value;
        }
        player.pressBack();
    }
    // Two chests are opened at once.
    player.tap(iconOf(kRaggedChest));
    saveScreenshot("inventory-two-chests");
    player.tap("Open all 2");
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    player.settle();
    const auto* owned = ItemDataManager::sharedItemDataManager();
    EXPECT_EQ(owned->getSameItemCount(kRaggedChest), 0);
    // Pieces are counted one by one: the sword from the cases and one piece from each chest.
    EXPECT_EQ(owned->getEquipItemDataList().size(), 1U + 2U) << "the sword and the chests' two pieces";
    // The last request to open names the chest's row.
    EXPECT_EQ(server().requests(Command::OpenBox).back()["data"]["template_id"], kRaggedChest);
}

TEST_F(InventoryItemsJourney, LeavingTheEnchantOfAWornPieceByTheBackKeyFreesThePartyPanel) {
    constexpr int kArcher = 110103011;
    // The hook runs on the server's account after the things were put in, so the sword can be
    // given to the first hero of the party before the client loads anything.
    const Player player = logIn({.things = {kArcher, kWornSword}, .more = [](server::World&, server::Account& account) {
                                     for (server::Thing& thing : account.things) {
                                         if (thing.templateId == kWornSword) thing.wornBy = account.party()[0];
                                     }
                                 }});
    player.goTo(SceneType::Inventory);
    ASSERT_EQ(screen().getSelectedClass(), SceneInventory::kPartyTab);
    // A copy of the id, to be compared after the displayed unit may have changed.
    const std::string warrior = screen().getDisplayedUnit()->m_uniqueId;

    player.tap(Picture{"team_unit_equip_icon_01.png"});
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEquipItem);
    player.tap(leftmost(kEnchant));
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEnchant);
    player.tap(Picture{"hero_archer_1.png"});
    // A tap on another hero has to be ignored while the enchant is open, because the piece in it
    // belongs to the hero on display.
    EXPECT_EQ(screen().getDisplayedUnit()->m_uniqueId, warrior) << "the party panel waits while the mode is open";

    player.pressBack();
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit);
    // The same tap now works, which shows that leaving by the back key gave the panel free again.
    player.tap(Picture{"hero_archer_1.png"});
    EXPECT_NE(screen().getDisplayedUnit()->m_uniqueId, warrior);
}

TEST_F(InventoryItemsJourney, WhatAHeroWearsAndItsEnchantOutlastARestart) {
    // The first session runs inside this block and is over before the next login, so what the
    // second one sees was really saved.
    earlierRun([this] {
        // Two equal swords, one to wear and one to melt down. With a material of the same tier the
        // enchant cannot fail, so no seed is needed.
        const Player player = logIn({.gold = 5000, .things = {kWornSword, kWornSword}});
        player.goTo(SceneType::Inventory);
        player.tap(Target(iconOf(kWornSword)).nth(0));
        player.tap(kEquip);
        player.settle();
        player.tap(Picture{"team_unit_equip_icon_01.png"});
        player.tap(leftmost(kEnchant));
        player.tap(iconOf(kWornSword));
        player.tap(lowest(kEnchantNow));
        player.waitFor(PopupType::ResultItemEnchant);
    });
    // Taken between the two runs, so the last line can show that loading the account charges
    // nothing again.
    const int gold = server().amount(server::Resource::Gold);
    EXPECT_LT(gold, 5000);

    // Logs in without a seed, so the account goes on as the first run left it.
    const Player player = logIn();
    player.goTo(SceneType::Inventory);
    const ItemDataItem& sword = screen().getDisplayedUnit()->m_items[0];
    EXPECT_EQ(sword.m_templateId, kWornSword);
    EXPECT_EQ(sword.m_strengthenLevel, 1);
    // One sword was spent and the other is worn, and a worn piece is not in this list.
    EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getEquipItemDataList().empty());
    EXPECT_EQ(server().amount(server::Resource::Gold), gold);
}

TEST_F(InventoryItemsJourney, HornsCallHeroesWhileThereIsRoomAndTokensAndDraughtsAreUsedUp) {
    constexpr int kWarriorHorn = 160702001;
    constexpr int kToken = 161005001;
    constexpr int kDraught = 160917001;
    constexpr int kTicket = 161006013;
    constexpr TextId kNoRoomForHeroes{6875};
    constexpr TextId kBoostActive{720000377};
    // The warrior and 57 more leave two places in the barracks of 60, too few for three horns.
    std::vector<int> things(57, kFirstHero + 1000);
    for (const int item : {kWarriorHorn, kWarriorHorn, kWarriorHorn, kToken, kDraught, kTicket}) things.push_back(item);
    const Player player = logIn({.things = things});
    player.goTo(SceneType::Inventory);

    player.tap(Target(iconOf(kWarriorHorn)).nth(0));
    // Three horns need three places and there are two, so the whole request is turned down and no
    // horn is used.
    player.tap("Summon all 3");
    EXPECT_TRUE(player.sees(kNoRoomForHeroes));
    player.pressBack();
    player.settle();
    // A single horn fits: 58 heroes become 59.
    player.tap(TextId{573});
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    player.settle();
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSameItemCount(kWarriorHorn), 2);
    // The warrior from the start and the one just called.
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1).size(), 2U);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    player.tap(iconOf(kToken));
    // The token is used up and its detail gives way to the grid, as nothing is left to show.
    player.tap(TextId{6974});
    player.settle();
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSameItemCount(kToken), 0);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    player.tap(iconOf(kDraught));
    player.tap(TextId{6991});
    // The boost asks before it starts, and the draught is used when the question is answered.
    player.waitFor(PopupType::AskUseBuffItem);
    player.tap(TextId{610});
    player.settle();
    EXPECT_TRUE(player.reads(formatText(kBoostActive)));
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSameItemCount(kDraught), 0);
    // The boost runs at once, not only after the next login.
    const BuffData boost = GameDataManager::sharedGameDataManager()->GetBuffData(BuffData::kExpBoost);
    // The running boost is the first one named in the draught's row.
    EXPECT_EQ(boost.templateId, rowOf(kDraught).option_buffs[0]);
    EXPECT_GT(boost.endTime, 0);

    player.tap(iconOf(kTicket));
    player.tap(kUse);
    player.waitFor(PopupType::Selection);
    saveScreenshot("inventory-ticket");
}

TEST_F(InventoryItemsJourney, TheCapacityPlateEnlargesTheStorehouseUntilItIsAsLargeAsItCanBe) {
    const Player player =
        logIn({.diamonds = 1000, .things = {kAle}, .more = [](server::World&, server::Account& account) {
                   // Each unlock adds 20 slots to the first 60, so 11 of them give 60 + 11 * 20 =
                   // 280. One more makes 300, the largest size.
                   account.itemInventoryUnlocks = 11;
               }});
    player.goTo(SceneType::Inventory);
    EXPECT_FALSE(player.reads("MAX"));
    // The plate shows the items held and the slots, and the ale is the one item here.
    player.tap("1/280");
    player.waitFor(PopupType::ConfirmExtendItemInventory);
    player.tap(TextId{6870});
    player.settle();
    EXPECT_TRUE(player.reads("1/300")) << "the grid has the new size";
    EXPECT_TRUE(player.reads("MAX"));
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    player.pressBack();  // The message of the slots gained.
    player.settle();
    player.tap("1/300");
    // At the largest size the plate answers with a message and does not offer to sell more slots.
    EXPECT_TRUE(player.reads("as large as it can be"));
    EXPECT_FALSE(player.sees(PopupType::ConfirmExtendItemInventory));
}

TEST_F(InventoryItemsJourney, ItemsAreSoldFromTheGridTheirDetailAndTheWornPanel) {
    constexpr int kWornRing = 160405111;
    const Player player = logIn({.gold = 1000,
                                 .things = {kWornSword, kWornHelm, kAle, kWornRing},
                                 .more = [](server::World&, server::Account& account) {
                                     for (server::Thing& thing : account.things) {
                                         // Both assignments hang on this one condition, joined by
                                         // the comma. Slot 4 is the fifth, whose icon ends in 05.
                                         if (thing.templateId == kWornRing)
                                             thing.wornBy = account.party()[0], thing.wornSlot = 4;
                                     }
                                 }});
    // The helm sells for the same as the sword, so twice this value stands for the two together.
    const int sword = rowOf(kWornSword).sell_value;
    player.goTo(SceneType::Inventory);
    player.tap(kSell);
    player.tap(iconOf(kWornSword));
    player.tap(iconOf(kWornHelm));
    EXPECT_TRUE(player.reads(fmt::format("+{}", 2 * sword)));
    saveScreenshot("inventory-selling");
    player.tap(kSellChosen);
    player.waitFor(PopupType::SellSelectedItems);
    saveScreenshot("inventory-sell-popup");
    // The popup's button has the same caption as the one that opened it. Gold changes after this
    // second tap, not after the first.
    player.tap(kSellChosen);
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::Gold), 1000 + 2 * sword);
    EXPECT_TRUE(player.reads(fmt::format("Sold for {} gold.", 2 * sword)));
    // The ale is left. The worn ring is not in this list, so the count is 1 and not 2.
    ASSERT_EQ(ItemDataManager::sharedItemDataManager()->getInvenItemDataList().size(), 1U);

    // One from its detail, which gives way to the grid.
    player.tap(iconOf(kAle));
    player.tap(kSellChosen);
    player.waitFor(PopupType::SellItem);
    player.tap(Target(kSellChosen));
    player.settle();
    EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getInvenItemDataList().empty());
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);

    // The worn one, from its panel.
    player.tap(Picture{"team_unit_equip_icon_05.png"});
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEquipItem);
    // The caption is also on the action buttons to the right, so the panel's own is picked by its
    // place.
    player.tap(leftmost(kSellChosen));
    player.waitFor(PopupType::SellEquippedItem);
    player.tap(kSellChosen);
    player.settle();
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit);
    // A template id of 0 marks an empty slot.
    EXPECT_EQ(screen().getDisplayedUnit()->m_items[4].m_templateId, 0);
    // All three sales together, each at the price in its row.
    EXPECT_EQ(server().amount(server::Resource::Gold),
              1000 + 2 * sword + rowOf(kAle).sell_value + rowOf(kWornRing).sell_value);
}

TEST_F(InventoryItemsJourney, TakingOffNeedsRoomInTheStorehouseForEveryPiece) {
    constexpr int kWornBoots = 160404111;
    constexpr TextId kUnequipAll{6802};
    constexpr TextId kTakeOff{6853};
    constexpr TextId kNoRoomForItems{6876};
    // 59 boots leave one place of 60: enough for the sword, not for the sword and the helm.
    std::vector<int> things(59, kWornBoots);
    things.push_back(kWornSword);
    things.push_back(kWornHelm);
    const Player player = logIn({.things = things, .more = [](server::World&, server::Account& account) {
                                     for (server::Thing& thing : account.things) {
                                         if (thing.templateId == kWornSword)
                                             thing.wornBy = account.party()[0], thing.wornSlot = 0;
                                         if (thing.templateId == kWornHelm)
                                             thing.wornBy = account.party()[0], thing.wornSlot = 1;
                                     }
                                 }});
    player.goTo(SceneType::Inventory);
    // Both pieces would have to go into one free place. Nothing is taken off, not even the piece
    // that would fit.
    player.tap(kUnequipAll);
    EXPECT_TRUE(player.sees(kNoRoomForItems));
    player.pressBack();
    player.settle();
    // The client turns it down by itself, before anything is sent.
    EXPECT_TRUE(server().requests(Command::Unequip).empty());

    player.tap(Picture{"team_unit_equip_icon_01.png"});
    // The sword alone fits into the last place, which brings the storehouse to 60 of 60. The helm
    // stays on, as worn pieces do not count.
    player.tap(kTakeOff);
    player.settle();
    EXPECT_EQ(screen().getDisplayedUnit()->m_items[0].m_templateId, 0);
    EXPECT_EQ(screen().getDisplayedUnit()->m_items[1].m_templateId, kWornHelm);
    EXPECT_TRUE(player.reads("60/60"));
}

TEST_F(InventoryItemsJourney, AnEnchantToTheHighestLevelEndsTheModeOnTheItemsComparison) {
    constexpr int kSturdySword = 160401121;
    const Player player = logIn({.gold = 50'000,
                                 .things = {kWornSword, kSturdySword, kWornSword, kWornSword},
                                 .more = [](server::World&, server::Account& account) {
                                     // Three equal swords were given and just one may be worn, so
                                     // the flag stops after the first. The other two stay in the
                                     // grid as material.
                                     bool worn = false;
                                     for (server::Thing& thing : account.things) {
                                         // One step below the highest level, so the first success
                                         // ends the mode.
                                         if (thing.templateId == kSturdySword) thing.enchantLevel = 9;
                                         if (thing.templateId == kWornSword && !worn) {
                                             thing.wornBy = account.party()[0];
                                             worn = true;
                                         }
                                     }
                                 }});
    player.goTo(SceneType::Inventory);
    player.tap(iconOf(kSturdySword));
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftItemDiff);
    saveScreenshot("inventory-comparison");
    player.tap(kEnchant);
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEnchant);
    EXPECT_TRUE(player.reads("+9"));
    EXPECT_TRUE(player.reads("+10"));
    // With no material chosen there is no chance to show yet.
    EXPECT_TRUE(player.reads("-(+0%)"));

    // Two tier-1 pieces for a tier-2 one: 40 each. A chosen one is covered by its mark, so both are found first.
    const engine::Vec2 first = player.reach(Target(iconOf(kWornSword)).nth(0));
    const engine::Vec2 second = player.reach(Target(iconOf(kWornSword)).nth(1));
    player.tap(first);
    EXPECT_TRUE(player.reads("40%(+0%)"));
    player.tap(second);
    EXPECT_TRUE(player.reads("80%(+0%)"));
    // A second tap on the same place takes the piece out again, and the chance falls from 80 to
    // 40.
    player.tap(second);
    EXPECT_TRUE(player.reads("40%(+0%)")) << "unchoosing gives back what it added";
    // Chosen once more, so the enchant is tried at 80 in a hundred, which a roll of 1 passes.
    player.tap(second);

    server().service().seed(9);  // Its first roll of a hundred is 1.
    player.tap(lowest(kEnchantNow));
    player.waitFor(PopupType::ResultItemEnchant);
    // The mode closed by itself, as there is no higher level to try for. The left side is back on
    // the comparison and the right side on the item's detail.
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftItemDiff);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightItem);
    player.pressBack();
    player.settle();
    EXPECT_TRUE(player.reads(formatText(TextId{710000318})));
    EXPECT_TRUE(player.sees(TextId{626})) << "the detail offers no further enchant";
    saveScreenshot("inventory-highest-enchant");
}

TEST_F(InventoryItemsJourney, AnOverfilledStorehouseShowsItsFullRowsAndSellModeKeepsToThem) {
    // Rewards have brought more than even the largest storehouse has slots for.
    const Player player = logIn({.things = std::vector<int>(301, kWornSword)});
    player.goTo(SceneType::Inventory);
    // The plate gives the true number held, even above the number of slots.
    EXPECT_TRUE(player.reads("301/60"));
    player.tap(kSell);
    player.tap(Target(iconOf(kWornSword)).nth(0));
    // Leaves sell mode with one sword chosen, to see whether the choice is forgotten when the mode
    // is opened again.
    player.tap(TextId{607});
    player.tap(kSell);
    // A different sword from the one before. If the earlier choice had been kept, the total would
    // be +100 and not +50.
    player.tap(Target(iconOf(kWornSword)).nth(1));
    EXPECT_TRUE(player.reads("+50"));
    player.tap(Target(iconOf(kWornSword)).nth(1));
    EXPECT_FALSE(player.reads("+50")) << "the total goes with the last choice";
    saveScreenshot("inventory-overfilled");
}
}  // namespace
