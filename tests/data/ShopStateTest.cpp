/*
 * Checks the shop, magic shop, package and VIP managers against small tables and server replies.
 * The fixture loads the rows and then logs in; the tests apply replies and read back prices,
 * counts, popups and refreshes. VIP level is shared state that also affects shop prices, so
 * several tests set it before they ask. The managers are singletons reached through the static
 * helpers, so a value set in one test can outlast it unless something resets it.
 */
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/VipDataManager.h"
#include "support/PlayerTest.h"
#include "templates/ShopTemplate.h"

using namespace testing;

namespace {

class ShopStateTest : public PlayerTest {
protected:
    ShopStateTest() {
        // Rows 1 to 4 are plain enabled goods, 5 is disabled, and 6 and 7 have another kind. Row 2
        // sorts first and serves as the hearts offer in the price test.
        loadRows(TemplateType::Shop, R"([
            {"id": 1, "enable": 1, "group_id": 5, "sort_id": 4, "class": 3},
            {"id": 2, "enable": 1, "group_id": 5, "sort_id": 1, "class": 1, "buy_value": 30, "buy_value_cid": 320000001},
            {"id": 3, "enable": 1, "group_id": 5, "sort_id": 2}, {"id": 4, "enable": 1, "group_id": 5, "sort_id": 3},
            {"id": 5, "enable": 0, "group_id": 5}, {"id": 6, "enable": 1, "group_id": 5, "kind": 3},
            {"id": 7, "enable": 1, "group_id": 5, "kind": 1, "count": 100, "count_2": 50}])");
        // The type column is the VIP level. The rows are out of level order, so neither id nor
        // position can stand in for it.
        loadRows(TemplateType::Vip, R"([{"id": 1, "type": 0}, {"id": 3, "type": 2},
            {"id": 2, "type": 1, "add_buy_count_food": 2, "mshop_normal_refresh": 3, "buy_dia_max": 500}])");
        loadRows(TemplateType::ShopPersonal, R"([{"id": 11, "type": 1000}, {"id": 12, "type": 1000}])");
        loadRows(TemplateType::Package, R"([
            {"id": 21, "visible": 1, "event_type": 206, "event_effect": 1, "event_value_rate": 100, "buy_count": 1},
            {"id": 22, "visible": 1, "event_type": 2, "event_effect": 1, "event_value_rate": 100, "event_value_level": 3},
            {"id": 23, "visible": 1, "event_type": 3, "event_effect": 1},
            {"id": 24, "visible": 1, "kind": 1}])");
        logIn(R"({"heart_count": 5})");
        // A login leaves the level to the replies that carry it, so it starts where a new process has it.
        vip().setVipLevel(0);
    }

    static ShopItemDataManager& shop() { return *ShopItemDataManager::sharedShopItemDataManager(); }
    static MagicShopDataManager& magic() { return *MagicShopDataManager::sharedMagicShopDataManager(); }
    static PackageManager& packages() { return *PackageManager::sharedPackageManager(); }
    static VipDataManager& vip() { return *VipDataManager::sharedVipDataManager(); }
};

TEST_F(ShopStateTest, TheCatalogueListsEnabledRowsByTab) {
    EXPECT_EQ(shop().getResourceCount(), 4);
    // By sort_id the order is 2, 3, 4, 1, so row 1, listed first in the table, comes last here.
    EXPECT_EQ(shop().getResource(1, 0)->shopTemplate->id, 1);
    EXPECT_FALSE(shop().getResource(2, 0));

    EXPECT_TRUE(shop().getFirstBuyDiamondState(1));
    EXPECT_FALSE(shop().getFirstBuyDiamondState(7));
    // 150 is row 7's count of 100 plus its count_2 of 50, and this total is what ties the purchase
    // to that row.
    shop().findRefreshDiamondBuyState(150);
    EXPECT_TRUE(shop().getFirstBuyDiamondState(7));
}

TEST_F(ShopStateTest, HeartsCostMoreWithEachPurchaseOfTheDay) {
    const ShopTemplate* hearts = shop().getResource(0, 0)->shopTemplate;
    // Both prices fit 30 plus 10 for each purchase made, with six purchases a day. Five left means
    // one made, so 40. VIP level 1 adds two to the limit, so six left of eight means two made, so
    // 50.
    EXPECT_EQ(shop().getChangeResourcePrice(hearts), 40);
    vip().setVipLevel(1);
    shop().setTodayRemainBuyCountOfAP(ActingPowerKind::Heart, 6);
    EXPECT_EQ(shop().getChangeResourcePrice(hearts), 50);
}

TEST_F(ShopStateTest, AMagicShopReplySetsGoodsGiftAndPrice) {
    vip().setVipLevel(1);
    // The null entry and id 99, which has no row, are skipped. Goods 11 and 12 close up to indexes
    // 0 and 1, and a non-empty buy_date marks 12 as bought.
    magic().setMagicShopInfo(json(R"({"refresh_count": 1, "refresh_time": 9, "display": [
        {"magic_id": 11, "buy_date": ""}, null, {"magic_id": 99}, {"magic_id": 12, "buy_date": "today"}]})"));
    EXPECT_EQ(magic().getMagicShopRefreshRemainCount(), 7);
    EXPECT_EQ(magic().getMagicShopRefreshNeedDiamond(), 40);
    EXPECT_TRUE(magic().getSaleMagicShopDataByIndex(1)->bought);

    // This reply has neither goods nor a time, so the two goods and the 9 from the reply before
    // are kept.
    magic().setMagicShopInfo(json(R"({"refresh_count": 2})"));
    EXPECT_EQ(magic().getSaleMagicShopDataCount(), 2);
    EXPECT_EQ(magic().getMagicShopFreeItemCount(), 1);
    EXPECT_EQ(magic().getMagicShopRefreshRemainTime(), 9);
}

TEST_F(ShopStateTest, TheVipShopDiffersInWhatAReplyLeavesOut) {
    const Json::Value reply = json(R"({"display": [null]})");
    magic().setVipMagicShopRefreshRemainTime(9);
    magic().setVipMagicShopInfo(reply);
    magic().setMagicShopInfo(reply);
    // The VIP shop drops its 9 to 0 when the reply has no refresh_time, where the normal shop
    // keeps the old value.
    EXPECT_EQ(magic().getVipMagicShopRefreshRemainTime(), 0);
    EXPECT_EQ(magic().getVipMagicShopRefreshNeedDiamond(), 50);
    EXPECT_EQ(magic().getVipMagicShopFreeItemCount(), 1);
    EXPECT_EQ(magic().getMagicShopFreeItemCount(), 0);
}

TEST_F(ShopStateTest, APackageIsOfferedUntilItIsBought) {
    showScreen();
    const auto offerAfterRareUnit = [] {
        packages().checkGetRareUnit(entry(kVeteranWarrior, "v"));
        packages().checkShowPackage();
        return takeRequestedPopup();
    };
    EXPECT_EQ(offerAfterRareUnit(), PopupType::PackageShop);
    // Row 21 has a buy_count of 1, so this one purchase uses it up.
    packages().setPackagePurchaseInfo(json(R"({"package_info": [
        {"package_id": 21, "package_kind": 0}, {"package_id": 24, "package_kind": 1}]})"));
    // An empty list does not erase purchases already known: the offer stays away and the premium
    // grade stays at 1.
    packages().setPackagePurchaseInfo(json(R"({"package_info": []})"));
    EXPECT_EQ(offerAfterRareUnit(), PopupType::None);
    EXPECT_EQ(packages().getCurGradePremiumPackage(), 1);

    // Both rows are visible, but row 22 carries an event_value_level of 3 and row 23 has no
    // event_value_rate, and neither becomes the current package.
    for (const int eventWithoutOffer : {2, 3}) {
        packages().requestPackageInfo(eventWithoutOffer);
        EXPECT_FALSE(packages().getCurPackage());
    }
}

TEST_F(ShopStateTest, OnlyTheFirstVipLevelIsWelcomedByTheMerchant) {
    showScreen(SceneType::MainLobbyVillage);
    vip().refreshVipInfo(json(R"({"vip_level": 1, "vip_counter": 125})"));
    // 125 of the 500 in buy_dia_max for level 1 is 0.25, which a float holds exactly, so plain
    // equality works.
    EXPECT_EQ(vip().getVipGagePercent(), 0.25f);
    vip().checkVipLevelUp();
    EXPECT_THAT(refreshesHeard(), IsSupersetOf({RefreshCode::VipChangedForScene, RefreshCode::VipShopOpened}));

    vip().refreshVipInfo(json(R"({"vip_level": 2})"));
    EXPECT_TRUE(vip().isVipLevelUp());
    // The check uses up the level-up flag, so the same rise is not handled twice.
    vip().checkVipLevelUp();
    EXPECT_FALSE(vip().isVipLevelUp());
    // Two rises have been checked by now, yet there is one dialogue: going from level 1 to 2 adds
    // none.
    EXPECT_THAT(dialoguesShown(), ElementsAre(610108000));
    vip().showVipLevelUpEffect();
    EXPECT_EQ(takeRequestedPopup(), PopupType::VipLevelUp);
}

TEST_F(ShopStateTest, WithVipOffNothingChanges) {
    // With the Global table empty, a reply that would otherwise raise the level is ignored.
    loadRows(TemplateType::Global, "[]");
    vip().refreshVipInfo(json(R"({"vip_level": 1})"));
    EXPECT_EQ(vip().getVipLevel(), 0);
}

TEST_F(ShopStateTest, TheVipBuffReadsAsTheWholePercentThatItsRowMeans) {
    loadRows(TemplateType::Vip, R"([{"id": 1, "type": 1, "buff_id": 7}])");
    // 1.15 has no exact binary form, so (1.15 - 1) * 100 comes out just under 15 and cutting off
    // the fraction would give 14.
    loadRows(TemplateType::Buff, R"([{"id": 7, "value": 1.15}])");
    // Called after both tables are replaced, because the login ran with VIP rows that had no
    // buff_id.
    vip().init();
    vip().setVipLevel(1);
    EXPECT_EQ(vip().getVipBuffPercent(), 15);
}

}  // namespace
