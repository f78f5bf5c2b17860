// Replies of the inventory and the items whose data is there but one of its members is not what the server says: left
// out, of another kind, or below zero. Each is a refusal that the waiting screen hears of, and the player keeps what
// was held: no shelf emptied, no piece put back at level 0 or lost to another, no storehouse of a negative size.
#include "scenes/units/MaterialSets.h"
#include "scenes/units/TeamUIManager.h"
#include "support/CommandsJourney.h"
#include "support/Forge.h"

using testing::ElementsAre;

namespace {

using InventoryMembersJourney = CommandsJourney;
using ForgeMembersJourney = Journey;

// The text the forge test taps to start a forging, which is what sends the Manufacture request
// there.
constexpr TextId kMake{9307};

TeamUIManager& unitScreens() {
    return *TeamUIManager::sharedTeamUIManager();
}

// The request takes no argument, so the piece and its material have to be in the unit screens' set
// before it is sent. The set is built anew on each call, so every enchant row starts from "sword"
// with "dagger" as material, whatever the row before it left behind.
void askEnchant() {
    unitScreens().SetItemEnchantSet(std::make_unique<ItemEnchantSet>(ItemEnchantSet{"sword", {"dagger"}}));
    NetworkManager::sharedNetworkManager()->requestItemEnchant();
}

/// The enchanted piece's record, as the server sends it, with `change` spliced in after its id.
std::string enchanted(const char* change) {
    // Doubled braces are literal ones to fmt; the single pair before the closing braces takes
    // `change`. It lands right after "count": 1, so it has to bring its own leading comma: `,
    // "enchant_level": 3` gives `"count": 1, "enchant_level": 3}}`. Without that comma the reply
    // would not be JSON at all, and a row would no longer test the member it names.
    return fmt::format(R"({{"result": true, "item": {{"unique_id": "sword", "template_id": 120000001, "type": 2,
        "class": 1, "count": 1{}}}}})",
                       change);
}

}  // namespace

// All the rows run in one session against the same held inventory, so the starting values are read
// before the first reply and the checks compare with those.
TEST_F(InventoryMembersJourney, AMemberLeftOutOfAnotherKindOrBelowZeroIsARefusalThatKeepsWhatWasHeld) {
    expectInLog("lacks");
    // These are the heroes that a class 1 shelf puts at risk: a good list that leaves "spare" out
    // does drop it, as the next test shows.
    const auto warriorsKept = [] {
        for (const char* hero : {"hero1", "spare"}) EXPECT_TRUE(owned().getItemData(hero)) << hero;
    };
    const int itemRoom = model().getInvenSize();
    const int itemSteps = model().getInvenUnlockCount();
    const int heroRoom = model().getUnitInvenSize();
    // The numbers are captured by value; reading them again here would compare the model with
    // itself. Size and steps are checked together, so a half-taken reply shows: with a size of 200
    // and -3 steps, the size alone looks usable, yet it must stay at itemRoom.
    const auto roomKept = [=] {
        EXPECT_EQ(model().getInvenSize(), itemRoom);
        EXPECT_EQ(model().getInvenUnlockCount(), itemSteps);
        EXPECT_EQ(model().getUnitInvenSize(), heroRoom);
    };
    // `list` follows the class directly, so it brings its own comma, and an empty text leaves the
    // member out altogether: shelf("") ends in `"class": 1}`.
    const auto shelf = [](const char* list) {
        return fmt::format(R"({{"type": {}, "class": 1{}}})", static_cast<int>(ItemCategory::Unit), list);
    };

    const int party = model().getSelectedPartyIndex();
    // The ASSERT leaves only this lambda, before a null hero is read on the next line; the rows
    // after it still run.
    const auto partyKept = [=] {
        ASSERT_TRUE(owned().getSelectedUnitItemData(1));
        EXPECT_EQ(owned().getSelectedUnitItemData(1)->m_uniqueId, "hero1");
        EXPECT_EQ(model().getSelectedPartyIndex(), party);
    };
    const auto saveParty = [] { network().requestSaveDeck(NetworkManager::kPartySet, true); };

    // Looks the heroes up by id. "spare" counts most in the sale row, where it is the very hero
    // being sold: a refused sale must leave it with the player.
    const auto everythingKept = [] {
        for (const char* hero : {"hero1", "hero2", "hero7", "spare"}) EXPECT_TRUE(owned().getItemData(hero)) << hero;
    };
    // Gives the box, ticket and forging rows something gained, so that the empty inventory is what
    // spoils their replies.
    const char* const unit = R"([{"template_id": 110000002, "type": 1, "class": 2, "unique_id": "new"}])";

    // In the party rows main_deck_no counts the bucket's entries from one: 2 picks the second
    // entry, which is [] or "spoilt", and 3 asks for a third that a bucket of two does not have.
    // Each enchant row spoils one member and keeps the rest good, so a refusal can be laid to that
    // member.
    const SpoiltReply cases[] = {
        {"an equipping with an empty inventory", Command::Equip, R"({"inven": []})",
         [] { network().requestItemDataWearEquip("hero1", "sword", 1); }, everythingKept,
         RefreshCode::EquipmentChanged},
        {"an unequipping with an empty inventory", Command::Unequip, R"({"inven": []})",
         [] { network().requestItemDataOffEquip("hero1", "sword", 1); }, everythingKept, RefreshCode::EquipmentChanged},
        {"a sale with an empty inventory", Command::ShopSell,
         fmt::format(R"({{"sell_items": [], "gainGold": {}, "inven": []}})", goldEntry(10, 110)),
         [] { network().requestSellItem(json(R"({"list": ["spare"]})")); }, everythingKept},
        {"a box with an empty inventory", Command::OpenBox, fmt::format(R"({{"rewards": {}, "inven": []}})", unit),
         [] { network().requestGachaBox("box"); }, everythingKept},
        {"a single ticket with an empty inventory", Command::UseSingleSelectionItem,
         fmt::format(R"({{"rewards": {}, "inven": []}})", unit),
         [] { network().requestUseSingleSelectionItem("ticket", 1, 110000002); }, everythingKept},
        {"a set ticket with an empty inventory", Command::UseSetSelectionItem,
         fmt::format(R"({{"rewards": {}, "inven": []}})", unit),
         [] { network().requestUseSetSelectionItem("ticket", 1); }, everythingKept},
        {"a buff with an empty inventory", Command::UseBuffItem, R"({"resources": [], "inven": []})",
         [] {
             // The buff request names no item either, so the id is set on the unit screens first.
             unitScreens().SetMainUniqueId("buff");
             network().requestUseBuffItem();
         },
         everythingKept},
        {"a forging with an empty inventory", Command::Manufacture,
         fmt::format(R"({{"rewards": {}, "inven": []}})", unit), [] { network().requestManufactureItem(1); },
         everythingKept},
        {"the whole inventory as an empty list", Command::InvenList1, "[]", [] { network().requestInvenAll(); },
         everythingKept},
        {"a party saved with the party in use empty", Command::SaveDeck,
         R"({"deck_type": 110, "main_deck_no": 2, "bucket": [["hero1"], [], []]})", saveParty, partyKept},
        {"a party saved with a text for the party in use", Command::SaveDeck,
         R"({"deck_type": 110, "main_deck_no": 2, "bucket": [["hero1"], "spoilt", []]})", saveParty, partyKept},
        {"a party saved without the party in use", Command::SaveDeck,
         R"({"deck_type": 110, "main_deck_no": 3, "bucket": [["hero1"], ["hero1"]]})", saveParty, partyKept},
        {"the warriors' shelf without its list", Command::InvenList2, shelf(""),
         [] { network().requestInven(ItemCategory::Unit, 1); }, warriorsKept},
        {"the warriors' shelf with a text for its list", Command::InvenList2, shelf(R"(, "inven": "spoilt")"),
         [] { network().requestInven(ItemCategory::Unit, 1); }, warriorsKept},
        {"the warriors' shelf with null for its list", Command::InvenList2, shelf(R"(, "inven": null)"),
         [] { network().requestInven(ItemCategory::Unit, 1); }, warriorsKept},
        {"an item storehouse enlarged to below zero", Command::ShopInvenUnlock,
         R"({"inven_size": -1, "inven_unlock_count": 1})", [] { network().requestInvenExtension(false); }, roomKept},
        {"an item storehouse enlarged by steps below zero", Command::ShopInvenUnlock,
         R"({"inven_size": 200, "inven_unlock_count": -3})", [] { network().requestInvenExtension(false); }, roomKept},
        {"a hero storehouse enlarged to below zero", Command::ShopUnitInvenUnlock,
         R"({"inven_unit_size": -5, "inven_unit_unlock_count": 1})", [] { network().requestUnitInvenExtension(false); },
         roomKept},
        {"a piece enchanted without its level", Command::ItemEnchant, enchanted(R"(, "enchant_point": 0)"), askEnchant},
        {"a piece enchanted with a text for its level", Command::ItemEnchant,
         enchanted(R"(, "enchant_level": "high", "enchant_point": 0)"), askEnchant},
        {"a piece enchanted with an object for its point", Command::ItemEnchant,
         enchanted(R"(, "enchant_level": 3, "enchant_point": {})"), askEnchant},
        {"a piece enchanted to a level below zero", Command::ItemEnchant,
         enchanted(R"(, "enchant_level": -1, "enchant_point": 0)"), askEnchant},
        {"a piece enchanted with a point below zero", Command::ItemEnchant,
         enchanted(R"(, "enchant_level": 3, "enchant_point": -2.5)"), askEnchant},
        {"another piece than the one enchanted", Command::ItemEnchant,
         R"({"result": true, "item": {"unique_id": "dagger", "template_id": 120000001, "type": 2, "class": 1,
             "count": 1, "enchant_level": 3, "enchant_point": 0}})",
         askEnchant},
        {"a piece enchanted whose id is a number", Command::ItemEnchant,
         R"({"result": true, "item": {"unique_id": 7, "template_id": 120000001, "type": 2, "class": 1,
             "count": 1, "enchant_level": 3, "enchant_point": 0}})",
         askEnchant},
    };

    for (const SpoiltReply& reply : cases) {
        // Many rows share a command, so the trace is what tells which one failed.
        SCOPED_TRACE(reply.what);
        expectRefusedKeeping(reply);
    }
}

// The counterpart of the table above: a client that refused every shelf and every enchant would
// pass there, and fails here.
TEST_F(InventoryMembersJourney, AGoodShelfAndAGoodEnchantStillGoThrough) {
    // The list holds "hero1" and a new hero but not "spare", which shows that a shelf replaces
    // what was held of its type and class rather than adding to it.
    exchange(Command::InvenList2,
             fmt::format(R"({{"type": {}, "class": 1, "inven": [
                 {{"template_id": 110000001, "type": 1, "class": 1, "unique_id": "hero1", "level": 1}},
                 {{"template_id": 110000001, "type": 1, "class": 1, "unique_id": "fresh", "level": 1}}]}})",
                         static_cast<int>(ItemCategory::Unit)),
             [] { network().requestInven(ItemCategory::Unit, 1); });
    EXPECT_TRUE(owned().getItemData("fresh"));
    EXPECT_FALSE(owned().getItemData("spare")) << "the shelf is what the list says";

    // Level 0 is the lowest that is taken, next to the refused -1, and a point may be a fraction.
    exchange(Command::ItemEnchant, enchanted(R"(, "enchant_level": 0, "enchant_point": 1.5)"), askEnchant);
    // ElementsAre wants exactly this one code, so a second refresh would fail the test as well.
    EXPECT_THAT(screen().codes, ElementsAre(RefreshCode::ItemEnchanted));
}

// Goes through the forge's own screen instead of sending the request directly, so it also sees
// what the player is left looking at after the refusal.
TEST_F(ForgeMembersJourney, AForgingThatSaysItMadeNothingIsRefusedAndTheAnvilGoes) {
    expectInLog("lacks");
    const Player player = logIn(forge::seedForTheSword());
    player.goTo(SceneType::Forge);
    // Set before the tap, since the tap is what sends the request. Both lists are empty: nothing
    // was made, and the inventory beside it would leave the player with nothing if it were taken.
    server().answerWith(Command::Manufacture, R"({"rewards": [], "inven": []})");
    player.tap(kMake);
    // The box has to be up before back is pressed, for the press is meant to close it; only then
    // is the forge expected to take taps again.
    player.waitFor(PopupType::Message);
    player.pressBack();
    player.settle();
    player.waitUntil(forge::sceneTakesTaps, "the forge to take taps");
    // Waited for rather than checked once, as the anvil need not be gone at the moment the scene
    // takes taps.
    player.waitUntil([] { return !forge::anvil(); }, "the anvil to go");
    // The label and the held items are checked separately, because a screen not yet redrawn could
    // still read 3/3 over an emptied inventory.
    EXPECT_TRUE(player.reads("3/3")) << "the ore is still shown";
    EXPECT_TRUE(ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(forge::kOre3))
        << "the player's things are not emptied by the inventory that came with it";
}
