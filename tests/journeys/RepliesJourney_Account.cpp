// The title's login steps and the lobby's account requests, answered by a server that says "done" without the data
// that they need, or with data of the wrong shape: the player is told, and the way on stays open.
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/SceneBase.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kAgree{5109};
constexpr TextId kCloseNotice{8909};
constexpr TextId kStart{1003};
constexpr TextId kChangeServer{9405};
constexpr TextId kNameHeading{51067};
constexpr TextId kNameOk{81005};
constexpr TextId kOff{5006};
constexpr int kPushToggle = 1;

class AccountRepliesJourney : public Journey {
protected:
    AccountRepliesJourney() { standIns().screens<SceneBase>({SceneType::WorldMap, SceneType::Game}); }

    /// A newcomer who has consented, at the moment the title's notice is up and the server list not yet asked for.
    Player atTheNotice() {
        const Player player = launch();
        player.waitFor(PopupType::WebTerms);
        player.tap(kAgree);
        player.tap(kOk);
        player.waitFor(PopupType::WebEvent);
        return player;
    }

    /// A newcomer at the title's start sign.
    Player atTheStart() {
        const Player player = atTheNotice();
        player.tap(kCloseNotice);
        player.waitFor(kStart);
        player.settle();
        return player;
    }

    static void enterName(const Player& player, std::string_view name) {
        player.tap(engine::winSize().center() + engine::Vec2{0, 81});
        player.type(name);
        player.tap(kNameOk);
    }
};

struct LoginCase {
    const char* what;
    Command command;
    const char* data;
    TextId wayOn;  // What the player taps again.
};

class AccountRepliesJourneyAtTheStart : public AccountRepliesJourney, public testing::WithParamInterface<LoginCase> {};

INSTANTIATE_TEST_SUITE_P(Steps, AccountRepliesJourneyAtTheStart,
                         testing::Values(LoginCase{"LoginWithoutData", Command::Login, "null", kNameOk},
                                         LoginCase{"LoginWithoutName", Command::Login,
                                                   R"({"account_id": "a", "level": 4, "stage": 3})", kNameOk},
                                         LoginCase{"LoginWithALevelOfAnotherKind", Command::Login,
                                                   R"({"account_id": "a", "name": "Sigrid", "level": [4], "stage": 3})",
                                                   kNameOk},
                                         LoginCase{"EnterGameWithoutData", Command::EnterGameInfo, "null", kStart}),
                         [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.what); });

// A newcomer's name is taken and the login answered without what it needs: the title neither waits for good nor
// leaves for a game that it has not got. The box says that it failed, and the panel or the start sign logs in again.
TEST_P(AccountRepliesJourneyAtTheStart, ALoginStepAnsweredWithoutItsDataLeavesTheWayOn) {
    const Player player = atTheStart();
    player.tap(kStart);
    player.waitFor(kNameHeading);
    server().answerWith(GetParam().command, GetParam().data);
    enterName(player, "Sigrid");
    refusals::closeTheBox(player);
    EXPECT_EQ(player.scene(), SceneType::Title);

    player.tap(GetParam().wayOn);
    player.waitFor(SceneType::Prologue);
}

class AccountRepliesJourneyFirstList : public AccountRepliesJourney, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Lists, AccountRepliesJourneyFirstList,
                         testing::Values("null", "{}",
                                         R"({"local": {"name": "The Nine Realms", "serverList": "none"}})"));

// A first server list that names no server leaves the server button, which asks for the list again; the start sign
// comes with it.
TEST_P(AccountRepliesJourneyFirstList, AFirstServerListWithoutAServerLeavesTheServerButton) {
    const Player player = atTheNotice();
    server().answerWith(Command::ServerInfo, GetParam());
    player.tap(kCloseNotice);
    refusals::closeTheBox(player);
    EXPECT_FALSE(player.sees(kStart));

    player.tap(kChangeServer);
    player.waitFor(kStart);
    EXPECT_TRUE(player.sees("Realm Midgard"));
    player.tap(kStart);
    player.waitFor(kNameHeading);
}

struct PushCase {
    const char* what;
    const char* data;  // Null for a refusal with a code.
};

class AccountRepliesJourneyPush : public AccountRepliesJourney, public testing::WithParamInterface<PushCase> {};

INSTANTIATE_TEST_SUITE_P(
    Replies, AccountRepliesJourneyPush,
    testing::Values(PushCase{"WithoutData", "null"}, PushCase{"WithoutTheOption", R"({"time": 1800000000000})"},
                    PushCase{"WithAnOptionOfAnotherKind", R"({"option": {}, "time": 1800000000000})"},
                    PushCase{"WithAnErrorCode", nullptr}),
    [](const testing::TestParamInfo<PushCase>& info) { return std::string(info.param.what); });

// The switch turns at the tap; a change that the server did not take turns it back, in the player's data too.
TEST_P(AccountRepliesJourneyPush, ARefusedNotificationChangeTurnsTheSwitchBack) {
    const Player player = logIn();
    PushManager::getInstance()->registerPushID("token-of-this-device");
    player.open(PopupType::Option);
    const int offBefore = player.count(kOff);
    if (GetParam().data) {
        server().answerWith(Command::SetPushNotification, GetParam().data);
    } else {
        server().arrange(Command::SetPushNotification, {.error = server::Error{1}});
    }
    player.tap(Target(Picture{"toggle_small_100px_off.png"}).nth(kPushToggle));
    refusals::closeTheBox(player);
    EXPECT_EQ(player.count(kOff), offBefore);
    const Json::Value client =
        UtilJson::str2json(engine::files::read(engine::files::writablePath() + "clientdata.json"));
    EXPECT_TRUE(client["push_and_sms"].asBool());
}

// The shop's prices wait for the running events when the discount it knew has ended; refused, they show undiscounted.
TEST_F(AccountRepliesJourney, TheShopShowsItsPricesWhenTheEventsAreRefused) {
    server().answerWith(Command::EventInfo, "null");
    const Player player = logIn({.level = 10, .diamonds = 7, .scene = SceneType::Shop});
    refusals::closeTheBox(player);
    saveScreenshot("shop-events-refused");
    EXPECT_TRUE(player.sees(Target("100")));
}

}  // namespace
