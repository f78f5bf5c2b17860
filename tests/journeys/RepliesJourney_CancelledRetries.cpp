// A request lost on the way whose retry the player cancels: what its screen parked for the reply outside itself (a
// guild's page to open, a popup to come back to, a switch turned at the tap) is given back before the title, nothing
// is kept to be sent again, and the screen entered again afterwards works as on a first visit.
#include "data/player/GameDataManager.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Populace.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

constexpr TextId kMyGuildTab{52001};  // Also the rows' information button.
constexpr TextId kRankingTab{52003};
constexpr TextId kPushOff{5105};
constexpr int kPushToggle = 1;
constexpr int kPastTheArena = 30;

const Picture kVisit{"common_pc_moremenu_icon_visit.png"};
const Target kPushSwitch = Target(Picture{"toggle_small_100px_off.png"}).nth(kPushToggle);

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

void befriending(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name != "Dagny") continue;
        account.sections["friends"].append(other->uuid);
        other->sections["friends"].append(account.uuid);
    }
}

void toTheRanking(const Player& player) {
    player.waitFor(PopupType::Guild);
    player.waitFor(Target("Astrid"));
    player.tap(kRankingTab);
    player.waitFor(Target("Valkyrie Wings"));
    player.settle();
}

void openTheFriends(const Player& player) {
    PopupManager::sharedPopupManager()->setFriendWindowTap(0);
    player.open(PopupType::Friend);
    player.waitFor(Target("Dagny"));
    player.settle();
}

using Steps = std::function<void(const Player&)>;

struct Parked {
    const char* name;
    Seed seed;
    Command command;
    Steps reach;
    Steps send;
    /// What is left outside the screen while the request is out, described; empty when nothing is.
    std::function<std::string()> left;
    /// From the title into the screen once more, and through the same request to its reply.
    std::function<void(const Player&, Backstage&)> again;
};

const Parked kParked[] = {
    {"GuildPage",
     {.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage},
     Command::GuildInfo,
     [](const Player& player) {
         player.passAnnouncements();
         NetworkManager::sharedNetworkManager()->requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
         toTheRanking(player);
     },
     [](const Player& player) { player.tap(Target(kMyGuildTab).nth(2)); },
     [] { return cookies().getGuild_uuid(); },
     [](const Player& player, Backstage&) {
         player.goTo(SceneType::MainLobbyVillage);
         player.passAnnouncements();
         SceneManager::sharedSceneManager()->getCurrentScene()->onSideGuild();
         toTheRanking(player);
         EXPECT_EQ(player.popups(), std::vector{PopupType::Guild});
         player.tap(Target(kMyGuildTab).nth(2));
         player.waitFor(PopupType::GuildInfo);
     }},
    {"FriendVisit",
     {.level = 20, .stage = kPastTheArena, .more = befriending},
     Command::UserVisitInfo,
     openTheFriends,
     [](const Player& player) { player.tap(kVisit); },
     [] { return cookies().IsReservedPopup() ? "a popup to open on the next screen" : ""; },
     [](const Player& player, Backstage&) {
         player.goTo(SceneType::MainLobby);
         player.settle();
         EXPECT_FALSE(player.sees(PopupType::Friend)) << "opened by itself on the lobby";
         openTheFriends(player);
         player.tap(kVisit);
         player.waitFor(SceneType::Visit);
     }},
    {"PushSwitch",
     {},
     Command::SetPushNotification,
     [](const Player& player) {
         PushManager::getInstance()->registerPushID("token-of-this-device");
         player.open(PopupType::Option);
     },
     [](const Player& player) { player.tap(kPushSwitch); },
     [] {
         std::string left;
         if (!GameDataManager::sharedGameDataManager()->isPushAndSMS()) left += "the switch kept off; ";
         if (cookies().getOptionPushType() != OptionPushType::None) left += "a confirmation to show";
         return left;
     },
     [](const Player& player, Backstage& server) {
         player.goTo(SceneType::MainLobby);
         player.settle();
         player.open(PopupType::Option);
         player.tap(kPushSwitch);
         player.waitFor(kPushOff);
         EXPECT_EQ(server.requests(Command::SetPushNotification).back()["data"]["option"].asInt(), 3);
     }},
};

void PrintTo(const Parked& row, std::ostream* out) {
    *out << row.name;
}

class CancelledRetriesJourney : public Journey, public testing::WithParamInterface<Parked> {};

INSTANTIATE_TEST_SUITE_P(Parked, CancelledRetriesJourney, testing::ValuesIn(kParked),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(CancelledRetriesJourney, ACancelledRetryLeavesNothingParkedAndTheScreenWorksAgain) {
    const Parked& row = GetParam();
    const Player player = logIn(row.seed);
    row.reach(player);
    server().arrange(row.command, {.loseRequest = true});
    row.send(player);
    player.waitFor("Cancel");
    const std::size_t sent = server().requests(row.command).size();
    player.tap("Cancel");
    player.waitFor(SceneType::Title);
    EXPECT_EQ(row.left(), "");
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_FALSE(player.seesNetworkBox());
    EXPECT_TRUE(player.popups().empty());

    // Nothing is left to be sent again.
    NetworkManager::sharedNetworkManager()->doRerequest();
    player.settle();
    EXPECT_EQ(server().requests(row.command).size(), sent);

    row.again(player, server());
    EXPECT_GT(server().requests(row.command).size(), sent);
}
