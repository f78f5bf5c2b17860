// The inventory's unit side as a player meets it: class tabs and the strip, the party panel, the stat sheet, the
// action buttons, and feeding experience items through to the level-up result.
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/ResourceManager.h"
#include "engine/audio/Audio.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "server/model/Inventory.h"
#include "support/Journey.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"

namespace {

// The template id by which recruit() and the account edits below find the starting recruit. A new
// account already holds one, so the tests here never list it among the things they give, and a
// warrior count starts at one.
constexpr int kWarrior = 110101011;
constexpr int kWarriorTier2 = 110101012;
constexpr int kArcher = 110103011;
constexpr int kAle = 161004001;   // 50 experience for 20 gold at level 1.
constexpr int kMead = 161004004;  // 3,200 experience.
constexpr int kWornSword = 160401111;
constexpr int kWornBoots = 160404111;   // Speed, a rate.
constexpr int kWornAmulet = 160406111;  // Health, a rate.
constexpr int kDagger = 160401211;      // A rogue's.

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kAleIcon{"item_mead_1.png"};
constexpr TextId kItemsMenu{6};
constexpr TextId kHeroesMenu{58017};
constexpr TextId kLevelUpAction{6976};
constexpr TextId kFeed{6958};
constexpr TextId kAllStats{6850};
constexpr TextId kSellHero{6852};
constexpr TextId kPartyHeroNotForSale{6914};
constexpr TextId kOk{610};
constexpr int kUnitExpansionOffer = 58;
constexpr TextId kEnchantItem{6805};
constexpr TextId kEnchantHero{6915};
constexpr TextId kAllTab{6901};
constexpr TextId kAtHighestLevel{6957};
constexpr TextId kMoreRoom{6872};
constexpr TextId kExtend{6870};
constexpr TextId kPartyNumber{720000831};
constexpr TextId kIfEquipped{6854};

class InventoryJourney : public Journey {
protected:
    // Looks the scene up again on each call, so a test never holds a reference across a change of
    // scene. It throws rather than return null, which lets callers chain onto the result without a
    // check.
    static SceneInventory& screen() {
        auto* inventory = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>();
        if (!inventory) throw JourneyStopped("the inventory is not on screen");
        return *inventory;
    }
    // Gives an empty string when nothing is displayed. The id is returned as a copy, so it can
    // still be compared after the record it came from has been replaced.
    static std::string shownUnit() {
        const ItemDataUnit* unit = screen().getDisplayedUnit();
        return unit ? unit->m_uniqueId : "";
    }

    /// The starting recruit, as the server keeps it.
    server::Thing recruit() {
        // The first match is returned by value. What a test holds does not follow later changes on
        // the server, so call this again after an action.
        for (const server::Thing& thing : server().account().things) {
            if (thing.templateId == kWarrior) return thing;
        }
        throw JourneyStopped("no recruit");
    }
};

TEST_F(InventoryJourney, FedAlesRunTheGaugeToThePredictedLevelAndTheLevelIsKept) {
    // The feeding runs as an earlier run of the game, and the login after it is a new one. The
    // checks at the end therefore read what was kept, not what the first run's screen still held.
    earlierRun([this] {
        const Player player = logIn({.gold = 1000, .things = {kAle, kAle, kAle}});
        player.goTo(SceneType::Inventory);
        player.tap(kWarriorTab);
        player.tap(kLevelUpAction);
        ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftLevelUp);
        ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightLevelUp);

        // One ale takes the recruit past the 40 experience of level 1, and 110 short of level 3.
        player.tap(kAleIcon);
        // The numbers fit a level n that begins at 40 * (n - 1) * (n - 1): level 2 at 40 and level
        // 3 at 160. One ale gives 50, and 160 - 50 leaves 110.
        EXPECT_TRUE(player.reads("110 exp to the next level"));
        EXPECT_TRUE(player.reads("1/5"));
        saveScreenshot("inventory-level-up-chosen");

        player.tap(kFeed);
        // The player's tap returns with the reply in and the gauge already running. The back key
        // test further down needs the moment before that, so it taps the button itself.
        EXPECT_TRUE(screen().isExpAnimation());
        saveScreenshot("inventory-level-up-running");
        player.waitFor(PopupType::ResultLevelUp);
        EXPECT_FALSE(screen().isExpAnimation());
        EXPECT_EQ(screen().getDisplayedUnit()->m_level, 2);
        EXPECT_EQ(screen().getDisplayedUnit()->m_exp, 50);
        // The same level is read from the server's account, so a screen that merely ran to its own
        // prediction would not pass.
        EXPECT_EQ(recruit().level, 2);
        EXPECT_EQ(server().amount(server::Resource::Gold), 1000 - 20);
        saveScreenshot("inventory-level-up-result");
    });

    const Player player = logIn();
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    EXPECT_EQ(screen().getDisplayedUnit()->m_level, 2);
    // The client's managers agree with the first run after a fresh login: 1000 - 20 gold, and two
    // ales left of the three.
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), 980);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getItemCount(kAle), 2);
}

TEST_F(InventoryJourney, TheHeroOfThePartyIsNotForSale) {
    const Player player = logIn();
    player.goTo(SceneType::Inventory);
    player.tap(kHeroesMenu);
    player.tap(kAllStats);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightStat);
    saveScreenshot("inventory-stat-sheet");
    player.tap(kSellHero);
    EXPECT_TRUE(player.sees(kPartyHeroNotForSale));
    saveScreenshot("inventory-party-hero-not-for-sale");
    player.tap(kOk);
    // The refusal is the client's own: no sale request goes out, and the account still holds what
    // it started with.
    EXPECT_EQ(server().requests(Command::ShopSell).size(), 0U);
    EXPECT_EQ(server().account().things.size(), 2U) << "the war machine and the recruit";
}

TEST_F(InventoryJourney, ATapClicksOnlyWhenItsHandlerActs) {
    int clicks = 0;
    // The comparison yields 1 for a file with this ending and 0 for others, so other sounds do not
    // disturb the count.
    engine::audio::setPlayObserver(
        [&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    const Player player = logIn({.things = {kAle}});
    player.goTo(SceneType::Inventory);
    player.tap(kHeroesMenu);
    player.tap(kAllStats);
    ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightStat);
    // Two taps were acted on, the menu and the stat button, so two clicks are due. The exchange
    // also sets the count back to zero for the next step.
    EXPECT_EQ(std::exchange(clicks, 0), 2);

    // A sale waits for the request in flight, and says nothing.
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    // No request is really sent here; the flag alone stands for one. The handler must give up
    // before both its popup and its click.
    player.tap(kSellHero);
    EXPECT_FALSE(player.sees(kPartyHeroNotForSale));
    EXPECT_EQ(clicks, 0);
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
    // The same tap with the flag lowered brings the popup and one click, which shows that the flag
    // was what held it back.
    player.tap(kSellHero);
    EXPECT_TRUE(player.sees(kPartyHeroNotForSale));
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    player.tap(kOk);
    clicks = 0;

    // The header's back button is still while a mode is open.
    player.tap(kWarriorTab);
    player.tap(kLevelUpAction);
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftLevelUp);
    // The taps that led here clicked as well, so the count starts afresh just before the one tap
    // that must stay silent.
    clicks = 0;
    player.tap(Picture{"b_header_back_normal.png"});
    EXPECT_EQ(player.scene(), SceneType::Inventory);
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftLevelUp);
    EXPECT_EQ(clicks, 0);
    engine::audio::setPlayObserver({});
}

TEST_F(InventoryJourney, ClassTabsListTheirUnitsAndTheBackKeyLeaves) {
    const Player player = logIn({.things = {kWarriorTier2, kArcher}});
    player.goTo(SceneType::Inventory);
    EXPECT_EQ(screen().getSelectedClass(), SceneInventory::kPartyTab);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);
    ASSERT_FALSE(shownUnit().empty());
    saveScreenshot("inventory-party");

    player.tap(kHeroesMenu);
    EXPECT_EQ(screen().getRightLayer(), SceneInventory::kRightUnit);
    player.tap(kWarriorTab);
    EXPECT_EQ(screen().getSelectedClass(), 1);
    // The number of the selected tab is also the class number that the item manager lists by. The
    // recruit and the warrior given at login make two; the archer belongs to another tab.
    const auto warriors = ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1);
    ASSERT_EQ(warriors.size(), 2U);
    saveScreenshot("inventory-warriors");
    // The chosen tab's caption turns gold, a class's icon as much as a word.
    const auto colourOf = [](const Target& caption) { return caption.findAll().at(0)->getColor(); };
    EXPECT_EQ(colourOf(kWarriorTab), palette::kGold);
    EXPECT_EQ(colourOf(Picture{"team_unitlist_tab_archer.png"}), palette::kWhite);
    player.tap(kAllTab);
    EXPECT_EQ(colourOf(kWarriorTab), palette::kWhite);
    EXPECT_EQ(colourOf(kAllTab), palette::kGold);
    (void)kWarrior;
    (void)kItemsMenu;

    // With no mode open the key leaves the scene itself. Within a mode it first goes back to the
    // unit layer, as the tests below show.
    player.pressBack();
    EXPECT_EQ(player.scene(), kBlankScene);
}

TEST_F(InventoryJourney, TheBackKeyEndsTheGaugeAtOnceButWaitsForTheReply) {
    const Player player = logIn({.gold = 1000, .things = {kAle}});
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    player.tap(kLevelUpAction);
    player.tap(kAleIcon);

    // The request is under way: the key leaves the mode alone, as its close button does.
    auto* feed = dynamic_cast<kit::Button*>(Target(kFeed).findReachable()->getParent());
    ASSERT_NE(feed, nullptr);
    feed->tap();
    // These two checks pin the moment: the request is out and the gauge has not begun. Without
    // them the key might be tried in the wrong phase and the test would still pass.
    ASSERT_TRUE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    ASSERT_FALSE(screen().isExpAnimation());
    screen().onKeyReleased(engine::KeyCode::Back);
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftLevelUp);

    // The reply has come and the gauge runs: the key finishes it before it leaves the mode.
    player.waitUntil([] { return screen().isExpAnimation(); }, "the gauge");
    // One press does all of this: the gauge stops, the network flag drops, the unit shows its
    // final level 2 with 50 experience, and the mode closes. The result popup still follows.
    screen().onKeyReleased(engine::KeyCode::Back);
    EXPECT_FALSE(screen().isExpAnimation());
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_EQ(screen().getDisplayedUnit()->m_level, 2);
    EXPECT_EQ(screen().getDisplayedUnit()->m_exp, 50);
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit);
    player.waitFor(PopupType::ResultLevelUp);
}

TEST_F(InventoryJourney, ARememberedTabWithoutUnitsOpensOnTheParty) {
    const Player player = logIn();
    // Set after the login and before the scene is entered, because the scene chooses its opening
    // tab from it. Class 3 has no units in this account, so the party tab must take its place.
    TeamUIManager::sharedTeamUIManager()->setSelectedTeamSettingUnitCategory(3);  // No archer has joined.
    player.goTo(SceneType::Inventory);
    EXPECT_EQ(screen().getSelectedClass(), SceneInventory::kPartyTab);
    EXPECT_FALSE(shownUnit().empty());
}

TEST_F(InventoryJourney, AnEmptyPlaceOfThePartyTakesNoTap) {
    const Player player = logIn();
    player.goTo(SceneType::Inventory);
    const std::string shown = shownUnit();
    // The party has several empty places with the same picture, so the first is named by its
    // index.
    player.tap(Target(Picture{"b_unit_empty.png"}).nth(0));
    EXPECT_FALSE(player.sees(PopupType{kUnitExpansionOffer}));
    EXPECT_EQ(shownUnit(), shown);
}

// A reply from elsewhere, here a numen's call, may bring every record anew and tell the screen nothing.
TEST_F(InventoryJourney, TheScreenFollowsRecordsThatAReplyHasReplaced) {
    const Player player = logIn();
    player.goTo(SceneType::Inventory);
    Json::Value inven;
    server().edit([&](server::World& world, server::Account& account) {
        for (server::Thing& thing : account.things) {
            if (thing.templateId == kWarrior) thing.level = 7;
        }
        // The entries are made after the level has been raised, so the records in the prepared
        // reply carry level 7.
        inven = server::Inventory(world, account).entries();
    });
    server().answerWith(Command::CallNumen, server::toText(server::object({{"inven", inven}})));
    NetworkManager::sharedNetworkManager()->requestCallNumen(0);
    player.settle();

    player.tap(kHeroesMenu);
    ASSERT_NE(screen().getDisplayedUnit(), nullptr);
    // Compares the records' addresses, not their ids. A screen still holding the replaced record
    // would show the right id and yet fail here.
    EXPECT_EQ(screen().getDisplayedUnit(), ItemDataManager::sharedItemDataManager()->getItemData(shownUnit()).get());
    EXPECT_EQ(screen().getDisplayedUnit()->m_level, 7);
}

TEST_F(InventoryJourney, LeavingTheItemEnchantByTheBackKeyWakesThePartyPanel) {
    const auto wearSword = [](server::World&, server::Account& account) {
        std::string recruit;
        // The recruit's unique id has to be known before the sword can name its wearer, so the
        // list is walked twice. That way the order of the things in the account does not matter.
        for (const server::Thing& thing : account.things) {
            if (thing.templateId == kWarrior) recruit = thing.uniqueId;
        }
        for (server::Thing& thing : account.things) {
            if (thing.templateId == kWornSword) thing.wornBy = recruit;
        }
    };
    const Player player = logIn({.things = {kWornSword}, .more = wearSword});
    player.goTo(SceneType::Inventory);
    player.tap(Picture{"item_sword_1.png"});
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEquipItem);
    // The worn item's panel stands left of the action buttons, whose unit enchant reads the same.
    std::vector<engine::Node*> captions = Target(kEnchantItem).findAll();
    ASSERT_FALSE(captions.empty());
    // The sort goes by the x of each caption's middle, so the front one is the leftmost, the
    // panel's. The tap then goes to that point, since the text alone would fit either button.
    std::ranges::sort(captions, {}, [](engine::Node* node) { return sight::middleOf(*node).x; });
    player.tap(sight::middleOf(*captions.front()));
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftEnchant);

    player.pressBack();
    EXPECT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit);
    // The party number answers only if the panel takes taps again after the enchant mode; a panel
    // left asleep would open no popup.
    player.tap(kPartyNumber);
    EXPECT_TRUE(player.sees(PopupType::PartyEdit));
}

TEST_F(InventoryJourney, TheUnitEnchantHandsItsHeroBackToTheStrip) {
    const Player player = logIn({.things = {kWarriorTier2}});
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    const std::string recruitId = shownUnit();
    player.tap(Picture{"hero_warrior_2.png"});
    const std::string sturdy = shownUnit();
    // The chosen hero must differ from the one the tab shows first. Otherwise a strip that fell
    // back to its first hero would pass the last check.
    ASSERT_NE(sturdy, recruitId);

    player.tap(kEnchantHero);
    player.waitFor(PopupType::UnitEnchant);
    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([&] { return !player.sees(PopupType::UnitEnchant); }, "the enchant to close");
    EXPECT_EQ(screen().getSelectedClass(), 1);
    EXPECT_EQ(shownUnit(), sturdy);
}

TEST_F(InventoryJourney, TheStatSheetWritesEachStatInItsOwnWay) {
    const auto wear = [](server::World&, server::Account& account) {
        std::string recruit;
        for (const server::Thing& thing : account.things) {
            if (thing.templateId == kWarrior) recruit = thing.uniqueId;
        }
        for (server::Thing& thing : account.things) {
            // The leading three digits pick out the equipment: 160401111 / 1000000 is 160, while
            // the recruit's 110101011 gives 110 and is passed over.
            if (thing.templateId / 1000000 != 160) continue;
            thing.wornBy = recruit;
            // The slot is read from the two digits in the middle of the id, less one. For the
            // boots, 160404111 / 1000 is 160404, % 100 is 4, and the slot is 3; the sword gets 0
            // and the amulet 5.
            thing.wornSlot = thing.templateId / 1000 % 100 - 1;
        }
    };
    const Player player = logIn({.things = {kWornSword, kWornBoots, kWornAmulet}, .more = wear});
    player.goTo(SceneType::Inventory);
    player.tap(kHeroesMenu);
    player.tap(kAllStats);
    // Whole numbers with their equipment's share, here and on the left, a speed with two decimals at most, a time, a
    // word and rates.
    const std::vector<std::string> texts = sight::texts();
    // Each of these shares is written twice, once on the sheet and once on the left panel. The
    // texts below stand on the sheet alone, so they are expected once.
    for (const char* text : {"(+61)", "(+9)"}) EXPECT_EQ(std::ranges::count(texts, text), 2) << text;
    for (const char* text : {"(+1.1)", "3 s", "Normal", "10%", "150%"})
        EXPECT_EQ(std::ranges::count(texts, text), 1) << text;
    saveScreenshot("inventory-stat-sheet-worn");
}

TEST_F(InventoryJourney, APieceForAnEmptySlotForetellsWhatItWouldChangeAndOneOfAnotherClassDoesNot) {
    const Player player = logIn({.things = {kWornSword, kDagger}});
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    ASSERT_EQ(screen().getRightLayer(), SceneInventory::kRightInven);
    const Picture equal{"common_upgrade_arrow_equal.png"};

    // The sword adds to the recruit's power only: strength and health stay as they are.
    player.tap(Picture{"item_sword_1.png"});
    // The unit stays on the left, unlike in the enchant test, where tapping a sword already worn
    // opens the item's own panel.
    ASSERT_EQ(screen().getLeftLayer(), SceneInventory::kLeftUnit);
    EXPECT_TRUE(player.sees(kIfEquipped));
    // One equal sign for strength and one for health. Power does change, so it gets none.
    EXPECT_EQ(player.count(equal), 2);
    saveScreenshot("inventory-piece-foretold");

    player.pressBack();
    player.tap(Picture{"item_dagger_1.png"});
    EXPECT_FALSE(player.sees(kIfEquipped));
    // The dagger must bring no comparison of its own, and none of the sword's signs may be left
    // over either.
    EXPECT_EQ(player.count(equal), 0);
}

TEST_F(InventoryJourney, TheAllTabOffersMoreRoomAfterItsLastHero) {
    const Player player = logIn({.diamonds = 1000, .things = {kArcher}});
    player.goTo(SceneType::Inventory);
    player.tap(kAllTab);
    EXPECT_EQ(screen().getSelectedClass(), SceneInventory::kAllUnitsTab);
    // The recruit and the archer fill 2 of 60 places. The extension below adds 20, hence 2/80.
    EXPECT_TRUE(player.reads("2/60"));
    const std::string shown = shownUnit();

    player.tap(kMoreRoom);
    player.waitFor(PopupType::ConfirmExtendUnitInventory);
    saveScreenshot("inventory-more-room");
    player.tap(kExtend);
    player.waitUntil([&] { return player.reads("2/80"); }, "the larger barracks");
    // The barracks grow without disturbing the choice: the hero shown before the purchase is still
    // shown.
    EXPECT_EQ(shownUnit(), shown);
    EXPECT_LT(server().amount(server::Resource::Diamond), 1000);
}

TEST_F(InventoryJourney, AChoiceThatReachesTheHighestLevelTakesNoMore) {
    const auto nearTheTop = [](server::World&, server::Account& account) {
        for (server::Thing& thing : account.things) {
            if (thing.templateId != kWarrior) continue;
            thing.level = 29;
            // That is 31,360 experience, and level 30 would begin at 40 * 29 * 29 = 33,640. The
            // mead's 3,200 leads to 34,560, past that mark. If there were a level 31, from 36,000,
            // the text would read 1440 rather than 0.
            thing.exp = 40 * 28 * 28;  // Where level 29 begins.
        }
    };
    const Player player = logIn({.gold = 100'000, .things = {kAle, kMead}, .more = nearTheTop});
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    player.tap(kLevelUpAction);
    player.tap(Picture{"item_mead_4.png"});
    EXPECT_TRUE(player.reads("0 exp to the next level")) << "the highest level is foretold, and no further";
    player.tap(kAleIcon);
    EXPECT_TRUE(player.sees(kAtHighestLevel));
    player.tap(kOk);
    // The refused ale was not added: the count still stands at the one mead.
    EXPECT_TRUE(player.reads("1/5"));
}

}  // namespace
