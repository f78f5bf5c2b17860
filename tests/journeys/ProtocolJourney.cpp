/*
 * Drives the client's network layer against a test server through whole exchanges, from the first
 * login to the deletion of an account. A test arranges how the server treats a command, sends
 * through NetworkManager or feeds a reply to doRecvData by hand, lets the player settle, and then
 * compares what the server received with what the client shows. Refresh codes end up in s_heard by
 * way of SceneListening; that list outlives a test, so the fixture empties it before each one. An
 * arrangement must be made before the request it is meant for goes out.
 */
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/MagicShop.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "foundation/CookieManager.h"
#include "foundation/VHLoadingBar.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/PushManager.h"
#include "net/protocol/ReplySteps.h"
#include "scenes/lobby/SceneTitle.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Events.h"
#include "server/model/Sanctions.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/boxes/MessageBox.h"

using namespace testing;

namespace {

constexpr TextId kOk{610};
constexpr TextId kCancel{607};

std::vector<RefreshCode> s_heard;

class SceneListening : public SceneBase {
public:
    void refreshScene(RefreshCode code, RefreshData*) override { s_heard.push_back(code); }
    void update(float dt) override {
        SceneBase::update(dt);
        PopupManager::sharedPopupManager()->update(dt);
    }
};

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

GameDataManager& model() {
    return *GameDataManager::sharedGameDataManager();
}

// The network box is kept by NetworkPopupManager, apart from the popups of PopupManager. None
// stands for no box, which lets a test compare the result without a null check.
PopupType networkBox() {
    const MessageBox* box = NetworkPopupManager::getInstance()->getPopup();
    return box ? box->getType() : PopupType::None;
}

/// The screens that replies lead to only listen here.
class ProtocolJourney : public Journey {
protected:
    ProtocolJourney() {
        s_heard.clear();
        standIns().screens<SceneListening>({kBlankScene, SceneType::Logo, SceneType::Title, SceneType::MainLobbyCave});
        standIns().popups<PopupBaseWindow>({PopupType::Block, PopupType::DormantAccount});
    }

    /// Starts a device that has never played, and has it learn where the gateway is.
    Player launchToGateway() {
        const Player player = launch();
        loadPackagedTables();
        // The update check speaks only to a real title.
        standIns().screens<SceneTitle>({SceneType::Title});
        player.goTo(SceneType::Title);
        VHHttpClient::getInstance()->init();
        player.settle();
        // SceneTitle does not write to s_heard. Going to the blank scene puts a listener on stage
        // again, so the codes that follow are recorded. SceneTitle itself stays registered for the
        // title, and the first test relies on that for its nickname step.
        player.goTo(kBlankScene);
        return player;
    }

    static void requestLogin(const std::string& name) { network().requestLogin("", "", name, "GS", "device", "", 0); }
    // Throws instead of returning a null value, because checks on a null value can pass by
    // accident: isMember is false for every name, just what some tests expect of a request that
    // was really sent.
    Json::Value lastRequest(Command command) {
        const std::vector<Json::Value> sent = server().requests(command);
        if (sent.empty()) throw JourneyStopped(fmt::format("{} was never sent", static_cast<int>(command)));
        return sent.back();
    }
};

TEST_F(ProtocolJourney, ANewDeviceListsTheServersMakesAnAccountAndLogsIn) {
    const Player player = launchToGateway();
    requestLogin("");
    player.settle();
    EXPECT_THAT(server().requests(Command::Login), IsEmpty()) << "no server is chosen yet";

    // The first attempt is lost, so the OK below answers the retry box and sends the request
    // again.
    server().arrange(Command::ServerInfo, {.loseRequest = true});
    network().requestServerInfo();
    player.settle();
    player.tap(kOk);
    // Even the repeated request has these four members and no others: there is no session key
    // before a login, and no resend mark either. The names come back sorted, so the list here must
    // be in alphabetical order.
    EXPECT_EQ(lastRequest(Command::ServerInfo).getMemberNames(),
              (std::vector<std::string>{"cmd", "data", "game_version", "id"}));
    EXPECT_THAT(s_heard, Contains(RefreshCode::ServerList));

    requestLogin("");
    player.waitFor(PopupType::Message);
    EXPECT_TRUE(player.sees(ReplySteps::errorText(14)));
    player.tap(kOk);
    EXPECT_THAT(server().requests(Command::EnterGameInfo), IsEmpty());
    EXPECT_FALSE(lastRequest(Command::Login)["data"].isMember("name"));
    EXPECT_FALSE(lastRequest(Command::Login)["data"].isMember("option_push"));

    // On the real title screen the same refusal leads to the nickname step, which shows in the
    // log, and no message box comes up.
    player.goTo(SceneType::Title);
    expectInLog("SceneTitle::openNickname");
    requestLogin("");
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Message));
    player.goTo(kBlankScene);

    network().requestCreateUser("", "", "device", "GS", "");
    player.settle();
    // The reply to this login comes compressed, and the client has to unpack it before it can go
    // on to the lobby.
    server().arrange(Command::Login, {.gzip = true});
    requestLogin("Sigrun");
    player.waitFor(SceneType::MainLobbyCave);
    player.settle();

    const server::Account account = server().account();
    EXPECT_EQ(model().getName(), "Sigrun");
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), server().amount(server::Resource::Gold));
    EXPECT_THAT(VHSocket::readSecureFile("secure_session.json"), HasSubstr(account.uuid));
    const std::string sessionKey = lastRequest(Command::EnterGameInfo)["session_key"].asString();
    // This has to hold before the log is searched: every string contains the empty one, so an
    // empty key would make the check below fail for a reason that has nothing to do with a leak.
    ASSERT_THAT(sessionKey, Not(IsEmpty()));
    EXPECT_FALSE(player.seesNetworkBox());
    EXPECT_THAT(logged(engine::LogLevel::Info), Each(Not(AnyOf(HasSubstr(sessionKey), HasSubstr(account.uuid)))));
}

TEST_F(ProtocolJourney, ALostReplyIsAskedForAgainUnderTheSameId) {
    const Player player = logIn();
    // The running event gives the reply something to change. That it is playing at the end shows
    // that the body of the reply was handled, beyond the refresh code being heard.
    server().edit([](server::World& world, server::Account&) {
        server::scheduleEvent(world, server::EventType::FreeEnergy, world.now(), world.now() + server::kHour, {});
    });
    // The two arrangements are used up in order, one for each attempt. The first request is lost
    // on its way, the second is received but its reply is lost, and the third goes through, so two
    // taps on OK are needed. The server records lost requests too, which makes three in all.
    server().arrange(Command::EventInfo, {.loseRequest = true});
    server().arrange(Command::EventInfo, {.loseReply = true});
    network().requestEventInfo();
    player.settle();
    player.wait(0.5f);
    EXPECT_EQ(networkBox(), PopupType::NetworkRetry);
    EXPECT_TRUE(player.reads("[Net:-1]"));
    saveScreenshot("network-retry");
    player.tap(kOk);
    player.tap(kOk);

    const auto sent = server().requests(Command::EventInfo);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].isMember("resend"));
    // A request without parameters carries an empty object as its data, not null.
    EXPECT_EQ(sent[0]["data"], Json::Value(Json::objectValue));
    // The shared id lets the server tell a repeat from a new request. That matters for the third
    // attempt, since the second had already arrived when its reply was lost.
    EXPECT_EQ(sent[2]["id"], sent[0]["id"]);
    EXPECT_EQ(sent[2]["resend"], true);
    EXPECT_EQ(s_heard.back(), RefreshCode::EventInfo);
    EXPECT_TRUE(EventManager::sharedEventManager()->isPlayingEvent(EventType::FreeEnergy));
    EXPECT_EQ(networkBox(), PopupType::None);
    EXPECT_TRUE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
}

TEST_F(ProtocolJourney, ARelayReturnsTheRequestThatItCouldNotDeliver) {
    const Player player = logIn();
    const std::string request = network().makePacket(Command::EventInfo, Json::objectValue).c_str();
    // The relay hands the undelivered request back as text in orgData, beside its own error 7,
    // which the box shows in brackets.
    network().doRecvData(
        server::toText(server::object({{"cmd", 1020581}, {"disconnect", 1}, {"error", 7}, {"orgData", request}})));
    player.settle();
    EXPECT_TRUE(player.reads("[7]"));
    player.tap(kOk);

    const Json::Value sent = lastRequest(Command::EventInfo);
    // The id is the one inside the returned text, so the tap on OK sends that very request and not
    // a freshly numbered one.
    EXPECT_EQ(sent["id"], server::parseJson(request)["id"]);
    EXPECT_EQ(s_heard.back(), RefreshCode::EventInfo);
    EXPECT_THAT(logged(engine::LogLevel::Info), Each(Not(HasSubstr(sent["session_key"].asString()))));
}

TEST_F(ProtocolJourney, BadgesFailInSilenceAndAreNotAskedForTooOften) {
    const Player player = logIn();
    // Set by hand, so that the check below can show that a failed badge request clears it even
    // though no box is shown.
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
    server().arrange(Command::BadgeInfo, {.loseRequest = true});
    network().requestBadgeInfo(true);
    player.settle();
    EXPECT_EQ(networkBox(), PopupType::None);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    network().requestBadgeInfo(true);
    player.settle();
    // The lost request is in this count as well. The lambda subtracts it all, so it gives only
    // what was sent from here on.
    const std::size_t sent = server().requests(Command::BadgeInfo).size();
    const auto sentSinceAfter = [&](float seconds) {
        player.wait(seconds);
        // The pause is measured by the time that the latest reply told.
        network().requestTestPacket();
        player.settle();
        network().requestBadgeInfo(false);
        player.settle();
        return server().requests(Command::BadgeInfo).size() - sent;
    };
    // The waits add up. After 25 seconds nothing is sent; 6 more make about 31, and one request
    // goes out, so the pause ends somewhere between the two.
    EXPECT_EQ(sentSinceAfter(25), 0u);
    EXPECT_EQ(sentSinceAfter(6), 1u);
}

TEST_F(ProtocolJourney, TheWaitCoverStandsUntilTheLastRequestUnderItIsAnswered) {
    const Player player = logIn();
    ReplySteps::showBox("Below");
    player.waitFor(PopupType::Message);
    // The point is fetched while the button lies open. The taps below are raw touches at that
    // point, so they can also be tried while the cover stands over it.
    const engine::Vec2 ok = player.reach(kOk);
    const auto tapOk = [&] {
        engine::Input::get().touchBegan(ok);
        player.wait(0.1f);
        engine::Input::get().touchEnded(ok);
        player.wait(0.1f);
    };

    network().requestEventInfo();
    server().awaitRequest(Command::EventInfo);
    // Only the test packet is held back. The event reply gets through and ends one of the two
    // requests, so the cover has to stay for the one that is left.
    server().holdReplies(Command::PacketTest);
    network().requestTestPacket();
    server().awaitRequest(Command::PacketTest);
    player.whileNetworkHangs([&] {
        player.awaitReplies(1);
        // Waiting for the refresh code makes sure that the first reply has been handled. Looked at
        // sooner, the cover would prove nothing.
        player.waitUntil([] { return std::ranges::find(s_heard, RefreshCode::EventInfo) != s_heard.end(); },
                         "the first reply");
        EXPECT_TRUE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << "lifted while the second request is out";
        tapOk();
        EXPECT_TRUE(player.sees(PopupType::Message)) << "a tap went through while a request was out";
    });
    server().releaseReplies();
    player.settle();
    EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar());
    // The same touch at the same point now closes the box, which shows that the earlier one was
    // stopped by the cover and did not simply miss.
    tapOk();
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Message));

    // A request that fails takes its share of the cover away with it, and the box that says so takes taps.
    server().arrange(Command::EventInfo, {.loseRequest = true});
    network().requestEventInfo();
    player.settle();
    player.wait(0.5f);
    ASSERT_EQ(networkBox(), PopupType::NetworkRetry);
    EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar());
    player.tap(kOk);
    EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar());
    // One request answered in the first part, one lost, and one sent again by the tap: 1 + 1 + 1 =
    // 3.
    EXPECT_EQ(server().requests(Command::EventInfo).size(), 3u);
}

// A reply that names no request that is out, or none at all, cannot be matched to the request it ends: the cover comes
// down all the same, or it would swallow every tap from then on.
TEST_F(ProtocolJourney, AReplyOfAnotherNumberTakesTheCoverDownAll) {
    const Player player = logIn();
    // The first text names no command, the second a command that was not sent.
    for (const std::string text : {R"({"curtime": 1})", R"({"cmd": 7771, "curtime": 1})"}) {
        server().arrange(Command::EventInfo, {.text = text});
        network().requestEventInfo();
        player.settle();
        player.wait(1);
        EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << text;
        // An ordinary exchange follows each odd reply, to show that the forced drop left no wrong
        // count behind that would keep the cover up next time.
        network().requestEventInfo();
        player.settle();
        EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << "the next reply, after " << text;
    }
    ReplySteps::showBox("Below");
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Message));

    // The reply to a request sent without the cover names a request that is out, and leaves the cover to the others.
    server().holdReplies(Command::PacketTest);
    network().requestTestPacket();
    server().awaitRequest(Command::PacketTest);
    player.whileNetworkHangs([&] {
        network().sendLogData("a verse");
        // Its reply, as it would come ahead of the held one; the server itself answers in turn.
        network().doRecvData(R"({"cmd": 2010011, "curtime": 1, "error": 0})");
        EXPECT_TRUE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << "lifted by a reply that had no cover";
    });
    server().releaseReplies();
    player.settle();
    EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar());
}

// The store's spinner and the notice fetch put the wait cover up beside the requests: none of them takes it down under
// another that still waits.
TEST_F(ProtocolJourney, TheStoresSpinnerAndTheNoticesShareTheWaitCoverWithTheRequests) {
    const Player player = logIn();
    const VHLoadingBar& cover = *VHLoadingBar::sharedLoadingBar();
    PushManager& platform = *PushManager::getInstance();
    // The store takes its share of the cover first, so the two replies that follow give back only
    // the shares of their own requests.
    platform.startActivityIndicator();
    network().requestMagicShopInfo(MagicShopType::Normal, false);
    network().requestTestPacket();
    player.settle();
    ASSERT_EQ(server().requests(Command::ShopMagicInfo).size(), 1u);
    EXPECT_TRUE(cover.isLoadingBar()) << "lifted by replies while the store still waits";
    platform.endActivityIndicator();
    EXPECT_FALSE(cover.isLoadingBar());

    server().holdReplies(Command::PacketTest);
    network().requestTestPacket();
    server().awaitRequest(Command::PacketTest, 1);
    player.whileNetworkHangs([&] {
        // The reverse case: the store comes and goes while a request is held, and may give back no
        // more than it took.
        platform.startActivityIndicator();
        platform.endActivityIndicator();
        EXPECT_TRUE(cover.isLoadingBar()) << "lifted by the store while a request is out";
    });
    server().releaseReplies();
    player.settle();
    EXPECT_FALSE(cover.isLoadingBar());

    LoopbackServer notices;
    notices.serve("/Service/KR.aspx", "{}", "application/json");
    engine::settings::set("notice_host", notices.url(""));
    auto* popups = PopupManager::sharedPopupManager();
    // The flag is cleared first, because the wait below ends as soon as it is set; one left over
    // from an earlier check would end it before the notices came.
    popups->setCheckedNoticeInfo(false);
    platform.startActivityIndicator();
    popups->checkNoticeInfo();
    player.waitUntil([&] { return popups->isCheckedNoticeInfo(); }, "the notices");
    EXPECT_TRUE(cover.isLoadingBar()) << "lifted by the notices while the store still waits";
    platform.endActivityIndicator();
    EXPECT_FALSE(cover.isLoadingBar());
}

TEST_F(ProtocolJourney, AnUnreadableReplyShowsABoxThatCanBeTapped) {
    const Player player = logIn();
    expectInLog("json parse");
    // The last text is valid JSON but an array, not an object, and has to be turned down like the
    // one that does not parse.
    for (const std::string text : {"", "<html>secret-words</html>", "[1020581]"}) {
        server().arrange(Command::EventInfo, {.text = text});
        network().requestEventInfo();
        player.settle();
        player.wait(0.5f);
        EXPECT_EQ(networkBox(), PopupType::NetworkFailure) << text;
        saveScreenshot("network-failure");
        player.tap(kOk);
        EXPECT_EQ(player.scene(), SceneType::Title);
        // OK on this box leads to the title instead of trying again, so each round has to go back
        // to the blank scene for the next.
        player.goTo(kBlankScene);
    }
    // The body of an unreadable reply must not be copied into the log.
    EXPECT_THAT(logged(engine::LogLevel::Info), Each(Not(HasSubstr("secret-words"))));
}

TEST_F(ProtocolJourney, TheNetworkBoxCoversAPopupAndGoesWithItsScreen) {
    const Player player = logIn();
    ReplySteps::showBox("Below");
    player.waitFor(PopupType::Message);
    network().onNetError(3, R"({"cmd":1020580})");
    network().onNetTimeout(500, R"({"cmd":1020580})");
    // The second failure takes the box over from the first: the text with 3 is gone and the one
    // with 500 is shown. The popup below stays disabled meanwhile.
    EXPECT_FALSE(player.reads("[3]"));
    EXPECT_TRUE(player.reads("[Net:500]"));
    EXPECT_FALSE(PopupManager::sharedPopupManager()->GetLastestPopup()->isEnable());

    // A change of screen takes the box away and must leave the new scene enabled, or nothing on it
    // could be tapped.
    player.goTo(SceneType::MainLobbyCave);
    EXPECT_FALSE(player.seesNetworkBox());
    EXPECT_TRUE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    network().onNetTimeout(500, R"({"cmd":1020580})");
    player.settle();
    EXPECT_TRUE(player.seesNetworkBox());
    player.tap(kCancel);
    EXPECT_EQ(player.scene(), SceneType::Title);
}

TEST_F(ProtocolJourney, TryingAgainWakesOnlyTheForemostPopup) {
    const Player player = logIn();
    const PopupManager& popups = *PopupManager::sharedPopupManager();
    ReplySteps::showBox("Below");
    player.waitFor(PopupType::Message);
    // Both boxes are of the same type. The checks at the end tell them apart by asking
    // GetLastestPopup for the upper one and findPopup for the lower.
    ReplySteps::showBox("Above");
    player.waitUntil([&] { return player.popups().size() == 2; }, "a second box");
    server().arrange(Command::EventInfo, {.loseRequest = true});
    network().requestEventInfo();
    player.settle();
    player.wait(0.5f);
    ASSERT_EQ(networkBox(), PopupType::NetworkRetry);
    EXPECT_FALSE(popups.GetLastestPopup()->isEnable());

    player.tap(kOk);
    EXPECT_EQ(server().requests(Command::EventInfo).size(), 2u);
    EXPECT_TRUE(popups.GetLastestPopup()->isEnable());
    // Awake under the other, it would act on a tap meant for the box above.
    EXPECT_FALSE(popups.findPopup(PopupType::Message)->isEnable());
}

TEST_F(ProtocolJourney, ABlockedAccountIsToldSoAndNothingIsHandled) {
    const Player player = logIn();
    // The block falls after the login, so it is an ordinary request that runs into it. The reply
    // then brings the block popup alone, and its refresh code is not heard.
    server().edit([](server::World& world, server::Account& account) {
        impose(account, server::Block::Game, world.now(), world.now() + server::kDay, "Raiding the mead hall");
    });
    network().requestEventInfo();
    player.waitFor(PopupType::Block);
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetBlockInfo().message, "Raiding the mead hall");
    EXPECT_THAT(s_heard, Not(Contains(RefreshCode::EventInfo)));

    player.goTo(SceneType::Title);
    server().edit([](server::World&, server::Account& account) { setStanding(account, server::Standing::Dormant); });
    network().requestLogin("", "", "", "GS", "device-of-Astrid", "", 0);
    player.waitFor(PopupType::DormantAccount);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getErrorNickname(), "Astrid");
}

TEST_F(ProtocolJourney, AnEndedSessionIsExplainedInTheServersOwnWordsAlone) {
    const Player player = logIn();
    network().doRecvData(R"({"cmd": 1020581, "error": 159, "errorMessage": "The gates open at dawn"})");
    player.waitFor(PopupType::SessionEnded);
    EXPECT_TRUE(player.reads("The gates open at dawn"));
    player.tap(kOk);
    player.waitFor(SceneType::Title);

    player.goTo(kBlankScene);
    // This time the server sends no message of its own. The box still comes up, but the client's
    // own text for 160 must not fill the gap.
    network().doRecvData(R"({"cmd": 1020581, "error": 160})");
    player.waitFor(PopupType::SessionEnded);
    EXPECT_FALSE(player.reads(ReplySteps::errorText(160)));
    EXPECT_THAT(s_heard, Not(Contains(RefreshCode::EventInfo)));
}

TEST_F(ProtocolJourney, ThePushOptionIsConfirmedWithItsDate) {
    const Player player = logIn();
    CookieManager::sharedCookieManager()->setOptionPushType(OptionPushType::NightPushOff);
    network().requestSetPushNotification(PushOption::DayOnly);
    player.waitFor(TextId{5107});
    player.wait(0.5f);
    saveScreenshot("push-confirmed");
    // The date is written out, so it holds only while the tests run on a set clock.
    EXPECT_TRUE(player.reads("2027-01-13"));
    EXPECT_EQ(model().getOptionPush(), PushOption::DayOnly);
}

TEST_F(ProtocolJourney, AnAccountIsDeletedInTwoSteps) {
    const Player player = logIn();
    // Only the first step is asked for here. The last request, with the action key it needs, is
    // sent by the client itself as the exchange goes on.
    network().requestUnregisterAttention();
    player.waitFor(SceneType::Title);
    server().service().edit([](server::World& world) { EXPECT_EQ(world.findAccountByName("Astrid"), nullptr); });
    const std::string actionKey = lastRequest(Command::UnregLast)["data"]["action_key"].asString();
    EXPECT_THAT(logged(engine::LogLevel::Info), Each(Not(HasSubstr(actionKey))));
}

TEST_F(ProtocolJourney, TheLibcurlTransportCarriesTheSameLogin) {
    // The transport is chosen before the launch, so that even the first requests go through it.
    engine::settings::set("transport", "libcurl");
    engine::settings::set("transport_verbose", "true");
    launchToGateway();
    network().requestServerInfo();
    ASSERT_TRUE(runUntil([] { return ServerInfoDataManager::sharedServerInfoDataManager()->getServerCount() > 0; }));

    server().arrange(Command::Login, {.gzip = true});
    // Both requests are sent without a wait between them, so the login depends on the server
    // handling the new account first.
    network().requestCreateUser("", "", "device", "GS", "");
    requestLogin("Sigrun");
    ASSERT_TRUE(runUntil([&] { return !server().requests(Command::EnterGameInfo).empty(); }));
    network().release();

    EXPECT_EQ(model().getName(), "Sigrun");
    const std::string sessionKey = lastRequest(Command::EnterGameInfo)["session_key"].asString();
    // This line proves that the verbose log was written at all. Without it the next check would
    // pass on an empty log, since Each holds when there is nothing to look at.
    EXPECT_THAT(logged(engine::LogLevel::Info), Contains(AllOf(StartsWith("[net] "), HasSubstr("1020021"))));
    EXPECT_THAT(logged(engine::LogLevel::Info), Each(Not(HasSubstr(sessionKey))));
}

}  // namespace
