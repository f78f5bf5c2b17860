// Rewards whose replies bring a member that cannot be: the attendance's month, days and next day beyond what they
// can be, and a collection's claim whose goods are missing or of another kind. Nothing of it is taken as the
// server's word, and the player hears that it failed.
#include <string>
#include <string_view>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Collection.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

// Checks that a spoilt reply leaves the player's state as it was, by running the client against a
// test server whose next answer can be replaced. A test first puts a good value in a shared
// manager or notes the one there, then sets up the spoilt answer, then sends the request by a tap
// or through NetworkManager. It settles before reading the managers, the screen and the server's
// log of requests. The attendance, next-day, collection and quest suites take their replies from
// tables of SpoiltMembers, while the tests of MembersJourneyRewards loop over their own values.
constexpr TextId kAttendanceTitle{9600};
constexpr TextId kItemsTab{56003};
constexpr TextId kClaim{56015};
constexpr TextId kReceive{313};
constexpr TextId kEnergyTab{7639};
constexpr TextId kGoldTab{510};
constexpr int kStageWithThreeTabs = 10;
// The rows of kSpoiltClaims write this same id out as their template_id, so the two must change
// together.
constexpr int kRunedOutfit = 521801101;
constexpr int kRewardTaken = 4;
constexpr int kJarlsQuest = 470000101;
constexpr int kWon = 2;  // A quest's state once its battle is won.

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

// Reads the state afresh at each call, so that a wait can poll it until a claim has gone through.
int collectionState(int id) {
    return GameDataManager::sharedGameDataManager()->getCollectionState(id);
}

struct SpoiltMembers {
    const char* name;
    const char* data;         // The reply's "data".
    // Set by the attendance rows alone, where it picks which held value is compared; the other
    // tables leave it empty.
    const char* spoilt = "";  // The member that cannot be.
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name, instead
// of dumping the bytes of the struct.
void PrintTo(const SpoiltMembers& row, std::ostream* out) {
    *out << row.name;
}

// Wraps the data in a whole successful reply, whose "cmd" is one above the request's: a command of
// value 10 is answered as 11. The data is pasted in unquoted, so it must be valid JSON by itself.
// With error 0, a refusal can come from the members alone.
server::Mishap answered(Command reply, const std::string& data) {
    return {.text =
                R"({"cmd": )" + std::to_string(static_cast<int>(reply) + 1) + R"(, "error": 0, "data": )" + data + "}"};
}

// The attendance

const SpoiltMembers kSpoiltAttendance[]{
    {"MonthThirteen", R"({"next_time": 9e15, "attendance": 1, "month": 13, "days": 3})", "month"},
    {"MonthZero", R"({"next_time": 9e15, "attendance": 1, "month": 0, "days": 3})", "month"},
    {"MonthBelowZero", R"({"next_time": 9e15, "attendance": 1, "month": -3, "days": 3})", "month"},
    {"DaysBelowZero", R"({"next_time": 9e15, "attendance": 1, "month": 5, "days": -2})", "days"},
    {"DaysBeyondAMonth", R"({"next_time": 9e15, "attendance": 1, "month": 5, "days": 40})", "days"},
};

// Each row has one member out of range and a next_time of 9e15, far in the future, so that the
// next day plays no part in the refusal.
class MembersJourneyAttendance : public Journey, public testing::WithParamInterface<SpoiltMembers> {};

// The row's name becomes part of the test's name, so it must be unique in its table and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rewards, MembersJourneyAttendance, testing::ValuesIn(kSpoiltAttendance),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the same reply twice, since the two cases differ: with no board known the whole reply must
// be dropped, and with one held the bad member must not replace it.
TEST_P(MembersJourneyAttendance, ABoardThatCannotBeIsRefusedAndOneHeldIsKept) {
    const Player player = logIn({.stage = kStageWithThreeTabs});

    // Opened before the game knows the month: nothing of the reply is drawn, and the player hears that it failed.
    server().arrange(Command::Attendance, answered(Command::Attendance, GetParam().data));
    // Month and days of -1 stand for a board not yet known, and must be set before the window
    // opens and asks for it.
    rewards().setMonth(-1);
    rewards().setDays(-1);
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(1);
    player.open(PopupType::IntegratedReward);
    refusals::closeTheBox(player);
    // Both stay at -1 though one member is bad: for MonthThirteen the valid 3 days are not taken
    // either.
    EXPECT_EQ(rewards().getMonth(), -1);
    EXPECT_EQ(rewards().getDays(), -1);
    EXPECT_FALSE(player.sees(kAttendanceTitle));
    saveScreenshot(std::string("attendance-member-") + GetParam().name);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());

    // Asked again while the game holds the server's board: the member that cannot be keeps the one held.
    NetworkManager::sharedNetworkManager()->requestAttendanceReward();
    player.settle();
    // Just the spoilt member is compared afterwards. The one beside it, such as the 3 days next to
    // month 13, is left unchecked here.
    const bool ofMonth = std::string_view(GetParam().spoilt) == "month";
    const int held = ofMonth ? rewards().getMonth() : rewards().getDays();
    // Proves that the plain request brought a real board. Were the -1 from above still there, the
    // last comparison would pass without testing anything.
    ASSERT_GE(held, 1);
    // Arranged anew because an arranged answer serves one request, and opening the window used up
    // the first.
    server().arrange(Command::Attendance, answered(Command::Attendance, GetParam().data));
    NetworkManager::sharedNetworkManager()->requestAttendanceReward();
    player.settle();
    EXPECT_EQ(ofMonth ? rewards().getMonth() : rewards().getDays(), held);
}

// A next day already past would be asked for again at once by the village, which keeps the day, and again after every
// such answer.
class MembersJourneyNextDay : public Journey, public testing::WithParamInterface<SpoiltMembers> {};

// Month 5 and 3 days are a possible board, so next_time is the one member at fault and the rest of
// the answer is to be taken.
const SpoiltMembers kPastNextDays[]{
    {"LongPast", R"({"next_time": 1000, "attendance": 0, "month": 5, "days": 3})"},
    {"BelowZero", R"({"next_time": -5, "attendance": 0, "month": 5, "days": 3})"},
};

INSTANTIATE_TEST_SUITE_P(Rewards, MembersJourneyNextDay, testing::ValuesIn(kPastNextDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MembersJourneyNextDay, ANextDayAlreadyPastAsksNoMore) {
    // The scene matters: the village is what would repeat the request when the day is due.
    const Player player = logIn({.stage = kStageWithThreeTabs, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    player.settle();
    // Counted after settling, so that requests made on entering the village are not taken for
    // repeats.
    const std::size_t asked = server().requests(Command::Attendance).size();
    server().arrange(Command::Attendance, answered(Command::Attendance, GetParam().data));
    NetworkManager::sharedNetworkManager()->requestAttendanceReward();
    player.settle();
    // Gives the village time to ask again. Without this wait, a loop of requests could start after
    // the count was read.
    player.wait(5);
    player.settle();
    EXPECT_EQ(server().requests(Command::Attendance).size(), asked + 1) << "the day has not turned";
    // Shows that the answer was read and its board taken, so the count above does not hold merely
    // because the reply was thrown away.
    EXPECT_EQ(rewards().getMonth(), 5) << "the board is the one of that answer";
}

// A collection's claim

const SpoiltMembers kSpoiltClaims[]{
    {"WithoutGoods", R"({"template_id": 521801101})"},
    {"ResourcesAsText", R"({"template_id": 521801101, "resources": "gold"})"},
    {"RewardsAsObject", R"({"template_id": 521801101, "rewards": {}})"},
    {"ResourcesAsObject", R"({"template_id": 521801101, "resources": {"gold": 5}})"},
};

// The rows leave the goods out or give them as text or an object; the template_id is right in all
// of them, so the goods are what gets the claim refused.
class MembersJourneyCollection : public Journey, public testing::WithParamInterface<SpoiltMembers> {};

INSTANTIATE_TEST_SUITE_P(Rewards, MembersJourneyCollection, testing::ValuesIn(kSpoiltClaims),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MembersJourneyCollection, AClaimThatShowsNoGoodsIsRefusedAndTheBookReadsTheServer) {
    const Player player = logIn(collection::runedWarrior());
    collection::openOnTheWarrior(player);
    player.tap(kItemsTab);
    // Taken after the book has opened, so that a higher count later can come from the refused
    // claim and not from the opening.
    const std::size_t read = server().requests(Command::CollectionItemInfo).size();

    server().arrange(Command::CollectionRewardItemSet, answered(Command::CollectionRewardItemSet, GetParam().data));
    player.tap(kClaim);
    refusals::closeTheBox(player);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    // Asks for more requests than before rather than an exact number, since the reread matters
    // here and not how often it happens.
    EXPECT_GT(server().requests(Command::CollectionItemInfo).size(), read) << "the book reads the server again";
    EXPECT_NE(collectionState(kRunedOutfit), kRewardTaken) << "the server never said that it was paid";
    saveScreenshot(std::string("collection-claim-") + GetParam().name);

    // The set can still be claimed, and this time its goods are shown.
    player.tap(kClaim);
    // The arranged answer was spent on the first tap, so this claim gets the server's own reply,
    // with goods to show.
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    // Polled rather than read once, as the state may change a little after the window of goods
    // appears.
    player.waitUntil([] { return collectionState(kRunedOutfit) == kRewardTaken; });
}

// A summon's next free time

class MembersJourneyRewards : public Journey {};

// A moment below zero lies in the past, so taking it would make the free summon look ready at
// once. The goods in the reply are well formed, which leaves free_hero_ttl as the spoilt member.
TEST_F(MembersJourneyRewards, ASummonsNextFreeTimeBelowZeroKeepsTheOneHeld) {
    const Player player = logIn({.level = 20});
    ResourceManager& resources = *ResourceManager::getInstance();
    // One hour ahead in milliseconds, so the summon is not yet free while the test runs.
    const double held = GameDataManager::sharedGameDataManager()->getServerTime() + 3'600'000;
    for (const char* next : {"-5", "-1e12"}) {
        // Set again on each turn, so that a value overwritten by "-5" cannot spoil the turn of
        // "-1e12".
        resources.SetNextGenTime(ResourceType::FreeHeroSummon, held);
        TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
        server().answerWith(
            Command::ShopGacha,
            R"({"rewards": [{"template_id": 110000003, "type": 1, "class": 3, "unique_id": "new", "count": 1}],
                "free_hero_ttl": )" +
                std::string(next) + "}");
        NetworkManager::sharedNetworkManager()->requestGacha(7);
        player.settle();
        EXPECT_EQ(resources.GetNextGenTime(ResourceType::FreeHeroSummon), held) << next;
        EXPECT_FALSE(resources.IsEnough(ResourceType::FreeHeroSummon, 0, false)) << "no free summon is offered";
    }
}

// The monthly ticket

TEST_F(MembersJourneyRewards, AMonthlyTicketWithoutItsEndIsRefusedAndTheOneHeldIsKept) {
    const Player player = logIn({.level = 20});
    ShopItemDataManager& shop = *ShopItemDataManager::sharedShopItemDataManager();
    // One day ahead in milliseconds: a ticket still running, which a wrongly read end would cut
    // short.
    const double held = GameDataManager::sharedGameDataManager()->getServerTime() + 86'400'000;
    // In turn: no end, an end below zero, an end that is an object, and a ticket that is a text
    // instead of an object.
    for (const char* ticket : {"{}", R"({"end_date": -5})", R"({"end_date": {}})", R"("soon")"}) {
        shop.setMonthlyDiamondEndTime(held);
        server().answerWith(Command::PackagePurchaseInfo,
                            R"({"package_info": [], "fixed_monthly_info": [)" + std::string(ticket) + "]}");
        NetworkManager::sharedNetworkManager()->requestPackagePurchaseInfo();
        refusals::closeTheBox(player);
        EXPECT_EQ(shop.getMonthlyDiamondEndTime(), held) << ticket;
    }
}

// The magic shops

TEST_F(MembersJourneyRewards, AMagicShopWithRefreshesUsedBelowZeroIsRefusedAndKeepsItsCount) {
    const Player player = logIn({.level = 40});
    for (const MagicShopType type : {MagicShopType::Normal, MagicShopType::Vip}) {
        MagicShop& shop = MagicShopDataManager::sharedMagicShopDataManager()->shop(type);
        // An ordinary exchange first, so that the count kept below is the server's and not
        // whatever the shop started with.
        NetworkManager::sharedNetworkManager()->requestMagicShopInfo(type, false);
        player.settle();
        const int left = shop.getRefreshRemainCount();
        // The information and the refresh are separate requests that get the same spoilt data, so
        // both ways of reading it are covered. A count of -3 used, taken off an allowance, would
        // hand the player three refreshes more.
        for (const Command command : {Command::ShopMagicInfo, Command::ShopMagicRefresh}) {
            server().answerWith(command, R"({"shop_type": )" + std::to_string(static_cast<int>(type)) +
                                             R"(, "refresh_time": 9e15, "refresh_count": -3, "display": []})");
            if (command == Command::ShopMagicInfo)
                NetworkManager::sharedNetworkManager()->requestMagicShopInfo(type, false);
            else
                NetworkManager::sharedNetworkManager()->requestRefreshMagicShop(type);
            refusals::closeTheBox(player);
            EXPECT_EQ(shop.getRefreshRemainCount(), left) << static_cast<int>(type);
        }
    }
}

// The store's reset of its prices

TEST_F(MembersJourneyRewards, AStoresResetAlreadyPastAsksNoMore) {
    const Player player = logIn({.level = 10});
    player.open(PopupType::StoreGold);
    player.settle();
    for (const char* reset : {"-5", "1000"}) {
        // Puts the held reset an hour ahead before requests are counted, so that a past moment
        // left by an earlier turn does not set off a request of its own.
        ShopItemDataManager::sharedShopItemDataManager()->setPriceResetTimeOfAP(
            GameDataManager::sharedGameDataManager()->getServerTime() + 3'600'000);
        const std::size_t asked = server().requests(Command::ShopRechargeShopInfo).size();
        server().answerWith(Command::ShopRechargeShopInfo,
                            std::string(R"({"reset_time": )") + reset +
                                R"(, "heart_count": 3, "battlepoint_count": 3, "arenapoint_count": 3,
                                      "first_purchase_history": []})");
        // Switching to this tab sends the one request that the count below allows for.
        player.tap(kEnergyTab);
        player.settle();
        // Leaves time for a repeat to show: a reset of 1000 taken as it stands would be due
        // already and could be asked for again after each answer.
        player.wait(3);
        player.settle();
        EXPECT_EQ(server().requests(Command::ShopRechargeShopInfo).size(), asked + 1) << reset;
        // Back to the other tab, so that the next turn's tap is a real switch and asks the server
        // again.
        player.tap(kGoldTab);
    }
}

// A quest's reward

const SpoiltMembers kSpoiltQuestRewards[]{
    {"WithoutGoods", "{}"},
    {"ResourcesAsText", R"({"resources": "gold", "rewards": []})"},
    {"RewardsAsObject", R"({"resources": [], "rewards": {}})"},
};

class MembersJourneyQuest : public Journey, public testing::WithParamInterface<SpoiltMembers> {};

INSTANTIATE_TEST_SUITE_P(Rewards, MembersJourneyQuest, testing::ValuesIn(kSpoiltQuestRewards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MembersJourneyQuest, AQuestRewardThatShowsNoGoodsIsRefusedAndTheListReadsTheServer) {
    const Player player =
        logIn({.level = 15, .stage = 21, .more = [](server::World&, server::Account& account) {
                   // Added to the account before login, so the quest list already holds a won
                   // quest whose reward waits to be received.
                   account.sections["quests"].append(server::object({{"quest_id", kJarlsQuest}, {"status", kWon}}));
               }});
    server().answerWith(Command::QuestReward, GetParam().data);
    player.open(PopupType::Quest);
    player.settle();
    // Opening the window reads the list as well, so the count is taken once that has settled.
    const std::size_t read = server().requests(Command::QuestList).size();
    player.tap(kReceive);
    refusals::closeTheBox(player);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    EXPECT_GT(server().requests(Command::QuestList).size(), read) << "the list reads the server again";
    // The spoilt answer pays nothing, so the list read again still has the quest as won and offers
    // its button.
    EXPECT_TRUE(player.sees(kReceive)) << "the reward still waits, as the server holds it";
    saveScreenshot(std::string("quest-reward-") + GetParam().name);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

}  // namespace
