// The popups about one hero or item: information, selling, enchanting and the collection book.
#include "data/player/GameDataManager.h"
#include "foundation/CookieManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kWarrior = 110101011;
constexpr int kTopWarrior = 110101016;
constexpr int kTopRogue = 110102016;
constexpr int kRunedSword = 160401131;
constexpr int kSoulStone = 161008003;

constexpr TextId kDetails{6850};
constexpr TextId kClaimMastery{56007};
constexpr TextId kSell{6803};
constexpr TextId kCancel{607};
constexpr TextId kRareHeroWarning{6992};
constexpr TextId kEnchantLimit{6973};
constexpr TextId kItemsTab{56003};
constexpr TextId kClaim{56015};
constexpr int kRunedOutfit = 521801101;

const Picture kThumb{"shop_item_number_scrollbar_btn_normal.png"};

class UnitpopupsJourney : public Journey {
protected:
    static void park(int templateId) { CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId, 0); }
};

TEST_F(UnitpopupsJourney, TheHeroInformationFollowsItsSlidersAndStepsThroughTheClasses) {
    const Player player = logIn({.level = 20});
    park(kTopWarrior);
    player.open(PopupType::UnitInfo);
    EXPECT_TRUE(player.reads("/40"));
    EXPECT_TRUE(player.reads("+10"));
    const std::string power = sight::texts().back();

    const engine::Vec2 level = player.reach(Target(kThumb).nth(0));
    player.drag(level, level + engine::Vec2{90, 0});
    EXPECT_TRUE(player.reads("40"));
    player.tap(kDetails);
    saveScreenshot("unit-info-details");
    player.pressBack();
    EXPECT_FALSE(player.sees(PopupType::UnitInfo));

    park(kTopWarrior);
    player.open(PopupType::UnitInfo);
    player.tap(Picture{"spin_right_normal.png"});
    EXPECT_TRUE(player.reads("Rogue"));
    player.tap(Picture{"spin_left_normal.png"});
    player.tap(Picture{"spin_left_normal.png"});
    EXPECT_TRUE(player.reads("Warlord"));  // From the first class to the last.
    EXPECT_FALSE(player.sees(kClaimMastery));
    saveScreenshot("unit-info");
}

TEST_F(UnitpopupsJourney, TheItemInformationShowsTheOptionsAndTheEnchantLimit) {
    const Player player = logIn({.level = 20});
    park(kRunedSword);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Runed Sword"));
    EXPECT_TRUE(player.sees(kEnchantLimit));
    saveScreenshot("item-info");
    player.pressBack();

    park(kSoulStone);
    player.open(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Soul Stone"));
    saveScreenshot("item-info-material");
}

TEST_F(UnitpopupsJourney, ARareHeroIsSoldOnlyAfterAWarning) {
    const Player player = logIn({.level = 20});
    SellItemInfo sale{.name = "Hero", .price = 800, .tier = 4};
    PopupManager::sharedPopupManager()->setSellItemInfo(sale);
    player.open(PopupType::SellUnit);
    EXPECT_TRUE(player.sees(kRareHeroWarning));
    saveScreenshot("sell-unit");
    player.tap(kCancel);
    EXPECT_FALSE(player.sees(PopupType::SellUnit));
}

TEST_F(UnitpopupsJourney, ACompleteOutfitIsClaimedOnceAndStampedInTheCollection) {
    std::vector<int> outfit;
    for (int slot = 1; slot <= 6; ++slot) outfit.push_back(160400031 + 1000 * slot + 100);  // The warrior's runed gear.
    const Player player = logIn({.level = 20, .things = outfit});
    player.open(PopupType::Collection);
    player.skipDialogues();
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior) > 0; });
    saveScreenshot("collection-heroes");


    player.tap(kItemsTab);
    player.tap(Target(TextId{511800102}));
    saveScreenshot("collection-items");
    player.tap(kClaim);
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    player.waitUntil([] { return GameDataManager::sharedGameDataManager()->getCollectionState(kRunedOutfit) == 4; });
    player.settle();
    EXPECT_FALSE(player.sees(kClaim));
    EXPECT_TRUE(player.sees(Picture{"common_rewardcomplete_icon.png"}));
    saveScreenshot("collection-claimed");
    EXPECT_EQ(server().requests(Command::CollectionRewardItemSet).size(), 1);

    player.tap(Target(Picture{"item_sword_3.png"}).nth(0));
    player.waitFor(PopupType::ItemInfo);
    EXPECT_TRUE(player.reads("Runed Sword"));
}

}  // namespace
