// The popups about one hero or item: information, selling, enchanting and the collection book.
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "scenes/units/TeamUIManager.h"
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

constexpr int kSecondTierWarrior = 110101012;
constexpr int kRogue = 110102011;
constexpr int kSecondTierStone = 161008002;
constexpr int kDagger = 160401211;
constexpr TextId kOk{610};
constexpr TextId kCancelBox{607};
constexpr TextId kPartyQuestion{720000840};
constexpr TextId kTakeOffQuestion{6983};
constexpr TextId kEnchantButton{6904};
constexpr TextId kConfirmEnchant{6915};

class UnitpopupsJourney : public Journey {
protected:
    static void park(int templateId) { CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, templateId, 0); }

    /// A second-tier warrior to enchant, a soul stone of its tier, and a rogue of the second party who wears a dagger.
    Player prepareEnchanting(int gold) {
        const Player player = logIn({.level = 20, .gold = gold, .things = {kSecondTierWarrior, kRogue, kRogue, kSecondTierStone, kDagger},
                                     .more = [](server::World&, server::Account& account) {
                                         server::Thing* second = nullptr;
                                         server::Thing* dagger = nullptr;
                                         for (server::Thing& thing : account.things) {
                                             if (thing.templateId == kRogue && thing.uniqueId != account.parties[0][1])
                                                 second = &thing;
                                             if (thing.templateId == kDagger) dagger = &thing;
                                         }
                                         account.parties[1][1] = second->uniqueId;
                                         dagger->wornBy = second->uniqueId;
                                     }});
        for (const ItemDataUnitPtr& unit : ItemDataManager::sharedItemDataManager()->getUnitItemDataList(1)) {
            if (unit->m_templateId == kSecondTierWarrior) m_target = unit->m_uniqueId;
        }
        TeamUIManager::sharedTeamUIManager()->SetMainUniqueId(m_target);
        // The inventory, which opens the enchanting, has its sheet loaded.
        engine::SpriteFrameCache::get().addSheet("ui/ui_team.plist");
        player.open(PopupType::UnitEnchant);
        player.skipDialogues();
        return player;
    }

    server::Thing thingOf(const std::string& uniqueId) {
        for (const server::Thing& thing : server().account().things) {
            if (thing.uniqueId == uniqueId) return thing;
        }
        return {};
    }

    std::string m_target;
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

TEST_F(UnitpopupsJourney, AHeroIsEnchantedWithTheMaterialsThatThePlayerChoosesAndCanPayFor) {
    const Player player = prepareEnchanting(1000);
    saveScreenshot("enchant");
    const Target rogue = Target(Picture{"hero_rogue_1.png"}).nth(0);
    player.hold(rogue, 1.5f);
    player.waitFor(PopupType::UnitInfo);
    const std::string before = Target(TextId{84001}).describe();
    const engine::Vec2 level = player.reach(Target(kThumb).nth(0));
    player.drag(level, level + engine::Vec2{90, 0});
    EXPECT_TRUE(player.reads("30"));
    player.pressBack();
    EXPECT_EQ(player.popups(), std::vector{PopupType::UnitEnchant});

    player.tap(rogue);
    EXPECT_TRUE(player.sees(kPartyQuestion));
    player.tap(kOk);
    EXPECT_TRUE(player.sees(kTakeOffQuestion));
    player.tap(kOk);
    player.waitUntil([this] { return !server().requests(Command::Unequip).empty(); });
    player.settle();
    EXPECT_TRUE(player.reads("50%"));  // The rogue is chosen once its dagger is off.
    EXPECT_TRUE(player.popups() == std::vector{PopupType::UnitEnchant});

    player.tap(Picture{"hero_warrior_2.png"});  // The soul stone stands in for a hero of its tier.
    EXPECT_TRUE(player.reads("100%"));
    saveScreenshot("enchant-chosen");
    player.tap(kEnchantButton);
    player.waitFor(PopupType::NotEnoughGold);
    EXPECT_TRUE(server().requests(Command::UnitEnchant).empty());
    player.tap(kCancelBox);

    player.tap(Target(Picture{"hero_rogue_1.png"}).nth(0));  // Taken back out, the price falls within reach.
    player.tap(kEnchantButton);
    player.waitFor(PopupType::ConfirmUnitEnchant);
    player.tap(kConfirmEnchant);
    player.waitFor(PopupType::ResultUnitEnchant);
    saveScreenshot("enchant-result");
    EXPECT_EQ(server().requests(Command::UnitEnchant).size(), 1u);
    EXPECT_EQ(thingOf(m_target).enchantLevel, 1);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(m_target)->m_strengthenLevel, 1);
    EXPECT_FALSE(ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(kSecondTierStone));
    EXPECT_EQ(server().amount(server::Resource::Gold), 1000 - 800);
    player.tap(kOk);
    EXPECT_TRUE(player.sees(PopupType::UnitEnchant));
    EXPECT_TRUE(player.reads("+2"));  // The next level is offered.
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
