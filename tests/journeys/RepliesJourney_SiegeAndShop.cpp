// The siege's standing and decks and the shop's counts and tickets, answered with a member left out or of another
// type: what a screen shows from such a reply is refused and the held values stay, never read as the defaults of a
// member that the server did not send; a member that may be left out is read as missing.
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "battle/session/GameManager.h"
#include "data/decks/DeckManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "foundation/UtilJson.h"
#include "modes/siege/SceneMultiCommandCenter.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kSiegeOpenStage = 26;
constexpr double kHeldTime = 4242;

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

ShopItemDataManager& shop() {
    return *ShopItemDataManager::sharedShopItemDataManager();
}

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

SceneMultiCommandCenter* base() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneMultiCommandCenter>();
}

Json::Value parsed(const std::string& text) {
    return UtilJson::parse(text).value();
}

/// A reply of one command as its handler reads it, and what the player holds of it before.
struct Reply {
    Command command;
    std::function<Json::Value()> intact;  // The data as the server sends it.
    std::function<void()> send;
    std::function<void()> hold;
    std::function<void()> expectKept;
    bool background = false;  // Refused without a box.
};

const Reply kStanding{
    .command = Command::WarfareGetMyInfo,
    .intact =
        [] {
            return parsed(fmt::format(
                R"({{"warfare_id": {}, "warfarepoint": 88, "rank": 3, "total": 9, "attack_count": 5,
                     "attack_win_count": 4, "defense_count": 2, "defense_win_count": 1, "reset_time": 9999,
                     "photo_url": "", "log_list": []}})",
                standings().getMyWarfareTemplateId()->id));
        },
    .send = [] { network().requestWarfareGetMyInfo(); },
    .hold =
        [] {
            standings().setMyScore(1234);
            standings().addMultiBattleInfoData({});
        },
    .expectKept =
        [] {
            EXPECT_EQ(standings().getMyScore(), 1234);
            EXPECT_EQ(standings().getMultiBattleInfoDataCount(), 1) << "the log stays";
        },
};

const Reply kRechargeCounts{
    .command = Command::ShopRechargeShopInfo,
    .intact =
        [] {
            return parsed(R"({"reset_time": 9999, "heart_count": 3, "battlepoint_count": 3, "arenapoint_count": 3,
                              "first_purchase_history": []})");
        },
    .send = [] { network().requestRechargeShopInfo(); },
    .hold =
        [] {
            shop().setPriceResetTimeOfAP(kHeldTime);
            shop().setTodayRemainBuyCountOfAP(ActingPowerKind::Heart, 7);
            shop().setTodayRemainBuyCountOfAP(ActingPowerKind::BattlePoint, 7);
        },
    .expectKept =
        [] {
            EXPECT_EQ(shop().getPriceResetTimeOfAP(), kHeldTime);
            EXPECT_EQ(shop().getTodayRemainBuyCountOfAP(shop_class::kHeart), 7);
            EXPECT_EQ(shop().getTodayRemainBuyCountOfAP(shop_class::kBattlePoint), 7);
        },
};

const Reply kBoughtPackages{
    .command = Command::PackagePurchaseInfo,
    .intact =
        [] { return parsed(R"({"package_info": [], "fixed_monthly_info": [{"end_date": 9999}], "cnt_mail": 0})"); },
    .send = [] { network().requestPackagePurchaseInfo(); },
    .hold = [] { shop().setMonthlyDiamondEndTime(kHeldTime); },
    .expectKept = [] { EXPECT_EQ(shop().getMonthlyDiamondEndTime(), kHeldTime); },
};

/// The towers as the server last said them, before the spoilt reply.
int g_arrowTower = 0;

const Reply kDefenceDecks{
    .command = Command::WarfareGetDecksInfo,
    .intact =
        [] {
            return parsed(fmt::format(R"({{"defense_unit_data": [{{"tower_id": {}, "level": 1, "units": []}}],
                                           "play_count": 2, "reset_time": 9999, "badge_count": 0}})",
                                      g_arrowTower));
        },
    .send = [] { network().requestWarfareGetDecksInfo(); },
    .hold = [] { g_arrowTower = decks().GetTowerId(DeckType::DefenceArrowTower); },
    .expectKept = [] { EXPECT_EQ(decks().GetTowerId(DeckType::DefenceArrowTower), g_arrowTower); },
    .background = true,
};

/// One member of a reply left out (no value) or sent as this value.
struct SpoiltMember {
    const char* name;
    const Reply& reply;
    const char* member;
    std::optional<const char*> value;
};

void PrintTo(const SpoiltMember& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltMember kSpoiltMembers[]{
    {"StandingWithoutItsLog", kStanding, "log_list", {}},
    {"StandingWithItsLogAsText", kStanding, "log_list", R"("none")"},
    {"StandingWithoutItsPoints", kStanding, "warfarepoint", {}},
    {"StandingWithItsPointsAsAnObject", kStanding, "warfarepoint", "{}"},
    {"StandingWithItsAttacksAsNull", kStanding, "attack_count", "null"},
    {"RechargeWithoutItsHearts", kRechargeCounts, "heart_count", {}},
    {"RechargeWithItsResetAsText", kRechargeCounts, "reset_time", R"("soon")"},
    {"RechargeWithItsHeartsBelowZero", kRechargeCounts, "heart_count", "-1"},
    {"RechargeWithItsArenaPointsBelowZero", kRechargeCounts, "arenapoint_count", "-2"},
    {"RechargeWithItsFirstPurchasesAsText", kRechargeCounts, "first_purchase_history", R"("none")"},
    {"PackagesWithoutTheMonthlyTickets", kBoughtPackages, "fixed_monthly_info", {}},
    {"PackagesWithTheMonthlyTicketsAsAnObject", kBoughtPackages, "fixed_monthly_info", "{}"},
    {"DecksWithNoTowers", kDefenceDecks, "defense_unit_data", "[]"},
};

class SiegeAndShopRepliesJourney : public Journey, public testing::WithParamInterface<SpoiltMember> {
protected:
    Player enter() {
        const Player player = logIn({.level = 20, .stage = kSiegeOpenStage});
        // What the server says first, as the lobby asks for it.
        network().requestWarfareGetMyInfo();
        player.settle();
        network().requestWarfareGetDecksInfo();
        player.settle();
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Members, SiegeAndShopRepliesJourney, testing::ValuesIn(kSpoiltMembers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SiegeAndShopRepliesJourney, AReplyShortOfWhatItsScreenShowsIsRefusedAndTheHeldValuesStay) {
    const SpoiltMember& row = GetParam();
    const Player player = enter();
    ASSERT_NE(standings().getMyWarfareTemplateId(), nullptr);
    row.reply.hold();
    Json::Value data = row.reply.intact();
    if (row.value) {
        data[row.member] = parsed(*row.value);
    } else {
        data.removeMember(row.member);
    }

    const refusals::Watch watch(row.reply.command);
    expectInLog("lacks");
    server().answerWith(row.reply.command, data.toStyledString());
    row.reply.send();
    if (row.reply.background) {
        player.waitUntil([&] { return watch.refused(); }, "the refusal");
        player.settle();
        EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    } else {
        refusals::closeTheBox(player);
        EXPECT_TRUE(watch.refused());
    }
    EXPECT_FALSE(refusals::networkInUse());
    row.reply.expectKept();
}

// The decks' plays, reset and standing may be left out; one of another type is read as missing, and the towers are
// taken all the same.
TEST_F(SiegeAndShopRepliesJourney, TheDecksCountsOfAnotherTypeAreReadAsMissing) {
    const Player player = enter();
    const int arrow = decks().GetTowerId(DeckType::DefenceArrowTower);
    ASSERT_NE(arrow, 0);
    ResourceManager& resources = *ResourceManager::getInstance();
    resources.setMultiPlayCount(3);
    resources.setMultiPlayCountResetTime(kHeldTime);
    decks().SetTowerInfo(DeckType::DefenceArrowTower, 0, 0);

    const refusals::Watch watch(Command::WarfareGetDecksInfo);
    server().answerWith(Command::WarfareGetDecksInfo,
                        fmt::format(R"({{"defense_unit_data": [{{"tower_id": {}, "level": 1, "units": []}}],
                                         "play_count": "three", "reset_time": {{}}, "badge_count": []}})",
                                    arrow));
    network().requestWarfareGetDecksInfo();
    player.settle();

    EXPECT_FALSE(watch.refused());
    EXPECT_EQ(decks().GetTowerId(DeckType::DefenceArrowTower), arrow);
    EXPECT_EQ(resources.getMultiPlayCount(), 3);
    EXPECT_EQ(resources.getMultiPlayCountResetTime(), kHeldTime);
}

// A purchase's reply may bring the purchases left; a count below zero is none, and the one held stays.
TEST_F(SiegeAndShopRepliesJourney, APurchasesCountBelowZeroIsReadAsNone) {
    const Player player = enter();
    shop().setTodayRemainBuyCountOfAP(ActingPowerKind::Heart, 4);
    shop().setTodayRemainBuyCountOfAP(ActingPowerKind::BattlePoint, 4);

    const refusals::Watch watch(Command::ShopBuy1);
    server().answerWith(Command::ShopBuy1,
                        R"({"gaintype": 1, "resources": [], "heart_count": -1, "battlepoint_count": 2})");
    network().requestBuyResouce(1);
    player.settle();

    EXPECT_FALSE(watch.refused());
    EXPECT_EQ(shop().getTodayRemainBuyCountOfAP(shop_class::kHeart), 4);
    EXPECT_EQ(shop().getTodayRemainBuyCountOfAP(shop_class::kBattlePoint), 2);
}

// The siege base entered with a standing short of its points: the box says that it failed, the base stands with its
// menus and its towers, and the record keeps what the server last said.
TEST_F(SiegeAndShopRepliesJourney, TheBaseEnteredWithAStandingShortOfItsPointsStillLeadsOn) {
    const Player player = enter();
    standings().setMyScore(1234);
    GameManager::sharedGameManager()->setFirstMultiCommandCenter(false);
    Json::Value data = kStanding.intact();
    data.removeMember("warfarepoint");
    expectInLog("lacks");
    server().answerWith(Command::WarfareGetMyInfo, data.toStyledString());
    player.goTo(SceneType::MultiCommandCenter);
    refusals::closeTheBox(player);
    player.waitUntil([] { return base() && base()->isDataReady(); }, "the base");
    player.skipDialogues();
    EXPECT_TRUE(player.popups().empty()) << player.describeScreen();
    EXPECT_TRUE(player.sees(Picture{"multi_b_menu_battlelog_normal.png"})) << player.describeScreen();
    saveScreenshot("siege-base-standing-without-points");
    EXPECT_EQ(standings().getMyScore(), 1234);
}

}  // namespace
