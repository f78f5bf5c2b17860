// Replies of the inventory, the items and the parties that say "done" without what their handler needs: each is a
// refusal that the waiting screen hears of, no success is told over what the player held before, and nothing that
// the player owns is emptied, lost or overwritten with a default.
#include "net/protocol/ReplySteps.h"
#include "scenes/units/MaterialSets.h"
#include "scenes/units/TeamUIManager.h"
#include "support/CommandsJourney.h"

using testing::ElementsAre;

namespace {

using InventoryRepliesJourney = CommandsJourney;

// The buff and enchant requests below take no arguments, so what they act on is set here before
// they are sent.
TeamUIManager& unitScreens() {
    return *TeamUIManager::sharedTeamUIManager();
}

}  // namespace

// Each row pairs a request with a reply that is null, leaves out a member or gives one of another
// kind. The rows run in order within one test and one game state, so damage left by one reply is
// still there for the rows after it.
TEST_F(InventoryRepliesJourney, AReplyWithoutWhatItsHandlerNeedsIsARefusalThatChangesNothing) {
    expectInLog("lacks");
    // Captures nothing, so the same check can be given to many rows. EXPECT rather than ASSERT
    // lets the loop go on after a lost hero, and the streamed id tells which one is gone.
    const auto wholeParty = [] {
        for (const char* hero : {"hero1", "hero2", "hero7", "spare"}) EXPECT_TRUE(owned().getItemData(hero)) << hero;
    };
    // Read before the first spoilt reply and copied into the rows by [=], so a row compares with
    // the state at the start of the test, not with what an earlier row may have left.
    const int itemRoom = model().getInvenSize();
    const int heroRoom = model().getUnitInvenSize();
    const int party = model().getSelectedPartyIndex();

    // A row's request and check are lambdas, so building the table sends nothing. The checks look
    // for replies applied in part: the first sale lists "spare" as sold but no gold, and "spare"
    // must still be owned; the shelf without its kind brings an item "new", which must not be
    // found afterwards.
    const SpoiltReply cases[] = {
        {"a sale without its gold", Command::ShopSell,
         R"({"sell_items": [{"unique_id": "spare", "template_id": 110000001}], "inven": []})",
         [] { network().requestSellItem(json(R"({"list": ["spare"]})")); }, wholeParty},
        {"a sale without data", Command::ShopSell, "null",
         [] { network().requestSellItem(json(R"({"list": ["spare"]})")); }},
        {"a box without what it held", Command::OpenBox, R"({"inven": []})", [] { network().requestGachaBox("box"); },
         wholeParty},
        {"a single ticket without the hero chosen", Command::UseSingleSelectionItem, R"({"inven": []})",
         [] { network().requestUseSingleSelectionItem("ticket", 1, 110000002); }, wholeParty},
        {"a set ticket without data", Command::UseSetSelectionItem, "null",
         [] { network().requestUseSetSelectionItem("ticket", 1); }},
        {"a buff without the buff", Command::UseBuffItem, R"({"inven": []})",
         [] {
             unitScreens().SetMainUniqueId("buff");
             network().requestUseBuffItem();
         },
         wholeParty},
        {"an equipping without data", Command::Equip, "null",
         [] { network().requestItemDataWearEquip("hero1", "sword", 1); }, wholeParty, RefreshCode::EquipmentChanged},
        {"an unequipping with a text for its inventory", Command::Unequip, R"({"inven": "spoilt"})",
         [] { network().requestItemDataOffEquip("hero1", "sword", 1); }, wholeParty, RefreshCode::EquipmentChanged},
        {"a tower upgrade without the towers", Command::WarfareTowerUpgrade, R"({"resources": []})",
         [] { network().requestTowerUpgrade(1); },
         [] { EXPECT_THAT(idsIn(DeckType::DefenceCannonTower), ElementsAre("hero3")); }},
        {"an item storehouse enlarged without its size", Command::ShopInvenUnlock, R"({"resources": []})",
         [] { network().requestInvenExtension(false); }, [=] { EXPECT_EQ(model().getInvenSize(), itemRoom); }},
        {"a hero storehouse enlarged by a text", Command::ShopUnitInvenUnlock,
         R"({"inven_unit_size": "many", "inven_unit_unlock_count": 1})",
         [] { network().requestUnitInvenExtension(false); }, [=] { EXPECT_EQ(model().getUnitInvenSize(), heroRoom); }},
        {"the whole inventory as an object", Command::InvenList1, R"({"inven": []})",
         [] { network().requestInvenAll(); }, wholeParty},
        {"one shelf of the inventory without its kind", Command::InvenList2,
         R"({"inven": [{"template_id": 110000002, "type": 1, "class": 2, "unique_id": "new"}]})",
         [] { network().requestInven(ItemCategory::Unit, 2); }, [] { EXPECT_FALSE(owned().getItemData("new")); }},
        {"a party saved without the party in use", Command::SaveDeck,
         R"({"deck_type": 110, "bucket": [["hero1"], [], []]})",
         [] { network().requestSaveDeck(NetworkManager::kPartySet, true); },
         [=] { EXPECT_EQ(model().getSelectedPartyIndex(), party); }},
        {"an item enchant without the item", Command::ItemEnchant, R"({"result": true})",
         [] {
             // The set is built inside the lambda, so it is made only when this row sends its
             // request, and its ownership passes to the manager.
             unitScreens().SetItemEnchantSet(std::make_unique<ItemEnchantSet>(ItemEnchantSet{"sword", {"dagger"}}));
             network().requestItemEnchant();
         }},
        {"a forging without what it made", Command::Manufacture, R"({"inven": []})",
         [] { network().requestManufactureItem(1); }, wholeParty},
    };

    for (const SpoiltReply& reply : cases) {
        SCOPED_TRACE(reply.what);
        // Puts hero3 back before every row, so the tower row starts from a known deck: a reply
        // that emptied it would leave no ids, and ElementsAre("hero3") would fail.
        ReplySteps::refillDeck(DeckType::DefenceCannonTower, json(R"(["hero3"])"));
        expectRefusedKeeping(reply);
    }
}
