// Replies of the social screens left by the first reading of their members: a visit, the repeating notices and the
// notice pages whose members are missing or of another kind are refused, or keep what was held, and nothing is drawn
// from defaults.
#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include "data/player/GameDataManager.h"
#include "data/social/ChatManager.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "server/core/JsonText.h"
#include "server/families/Chat.h"
#include "server/model/World.h"
#include "social/OtherUserCommunityManager.h"
#include "social/debate/PopupDebateWindow.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "support/Spoils.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

using refusals::closeTheBoxWithBack;
using spoils::Spoil;
using spoils::spoilt;

using SocialLeftMembersJourney = Journey;

constexpr TextId kVisit{71012};
const Picture kChatButton{"b_header_chat_normal.png"};
constexpr int kPastTheArena = 30;

/// The logged line of a handler whose reply lacks what it needs.
constexpr const char* kLacks = "lacks";

Json::Value parsed(const char* text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

}  // namespace

// A visit whose host has no name or level, or a village that does not say whether it is open, went to a nameless
// level-0 village, or to the cave of a player whose village might be open.
TEST_F(SocialLeftMembersJourney, AVisitThatCannotTellWhoseOrWhichLobbyIsRefused) {
    const Json::Value village = parsed(R"({"bucket": ["visited-hero"], "name": "Bjorn", "level": 14, "photo_url": "",
        "open_village": true, "inven": [{"unique_id": "visited-hero", "template_id": 110103012, "type": 1,
        "level": 9}]})");
    const Json::Value base = parsed(R"({"uuid": "bjorn", "name": "Bjorn", "level": 14, "photo_url": "", "score": 0,
        "rank": 1, "total_user": 1, "warfare_id": 0, "units": [], "defense_unit_data": []})");
    struct Case {
        const Json::Value& data;
        Spoil spoil;
    };
    const Case cases[] = {
        {village, {"name", {}}},
        {village, {"name", Json::Value(Json::arrayValue)}},
        {village, {"level", {}}},
        {village, {"level", "high"}},
        {village, {"level", 0}},
        {village, {"open_village", {}}},
        {village, {"open_village", "yes"}},
        {village, {"open_village", Json::Value(Json::objectValue)}},
        // The party's hero would stand in the village at level 0.
        {village, {"inven", parsed(R"([{"unique_id": "visited-hero", "template_id": 110103012, "level": "high"}])")}},
        {village, {"inven", parsed(R"([{"unique_id": "visited-hero", "template_id": 110103012, "level": 0}])")}},
        {village, {"inven", parsed(R"([{"unique_id": "visited-hero", "template_id": 110103012, "level": 9,
                                         "exp": -1}])")}},
        {base, {"name", {}}},
        {base, {"level", Json::Value(Json::objectValue)}},
        {base, {"level", -3}},
    };
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    server().addAccount({.name = "Bjorn", .level = 14, .stage = kPastTheArena});
    server().service().edit([](server::World& world) {
        server::sayInHall(world, *world.findAccountByName("Bjorn"), 1, "Skal, chieftains!");
    });
    player.passAnnouncements();
    player.tap(kChatButton);
    player.waitFor(Target("Bjorn"));
    expectInLog(kLacks);
    for (const Case& trial : cases) {
        SCOPED_TRACE((&trial.data == &base ? std::string("base ") : std::string("village ")) + trial.spoil.member +
                     " " + server::toText(trial.spoil.value));
        server().answerWith(Command::UserVisitInfo, server::toText(spoilt(trial.data, trial.spoil)));
        player.tap(Target("Bjorn"));
        player.tap(kVisit);
        closeTheBoxWithBack(player);
        EXPECT_EQ(player.scene(), SceneType::MainLobbyVillage);
        EXPECT_FALSE(community().getGoVisitState());
        EXPECT_TRUE(player.sees(PopupType::Chat));
        player.settle();
    }
    // The same village whole is visited.
    server().answerWith(Command::UserVisitInfo, server::toText(village));
    player.tap(Target("Bjorn"));
    player.tap(kVisit);
    player.waitFor(SceneType::Visit);
    EXPECT_EQ(community().getVisiterName(), "Bjorn");
    EXPECT_EQ(community().getVisiterLevel(), 14);
}

// A repeating notice that named no id became notice 0 beside the one running, which it ended; one without its beat
// ended the one running under its id; one without its words or its start was shown as an empty line, or on a beat
// counted from no start.
TEST_F(SocialLeftMembersJourney, ARepeatingNoticeThatCannotBeReadKeepsThoseRunning) {
    constexpr double kHour = 3'600'000;
    struct Case {
        int idx;  // The spoilt notice's: 5 is running already, 6 is new.
        Spoil spoil;
    };
    const Case cases[] = {
        {5, {"idx", {}}},
        {5, {"idx", "five"}},
        {5, {"idx", Json::Value(Json::objectValue)}},
        {5, {"notice_inverval", {}}},
        {5, {"notice_inverval", "hourly"}},
        {5, {"notice_inverval", 0}},
        {6, {"text", {}}},
        {6, {"text", Json::Value(Json::arrayValue)}},
        {6, {"start_time", {}}},
        {6, {"start_time", Json::Value(Json::objectValue)}},
    };
    const Player player = logIn();
    ChatManager& chat = *ChatManager::sharedChatManager();
    GameDataManager& data = *GameDataManager::sharedGameDataManager();
    const auto notice = [](int idx, const char* text) {
        Json::Value entry(Json::objectValue);
        entry["os"] = "all";
        entry["type"] = static_cast<int>(EChatStyle::RepeatingNotice);
        entry["text"] = text;
        entry["user_name"] = "Odin";
        entry["time"] = 0;
        entry["idx"] = idx;
        entry["start_time"] = 0;
        entry["notice_inverval"] = kHour;
        return entry;
    };
    for (const Case& trial : cases) {
        SCOPED_TRACE(trial.spoil.member + (" " + server::toText(trial.spoil.value)));
        chat.ClearList(EChatType::All);
        chat.ClearNoticeList();
        const double far = data.getServerTime() + 240 * kHour;
        chat.AddNoticeSchedule({.m_id = 4, .m_text = "to arms", .m_nextTime = far - 1, .m_interval = kHour});
        chat.AddNoticeSchedule({.m_id = 5, .m_text = "to the walls", .m_nextTime = far - 1, .m_interval = kHour});
        Json::Value reply(Json::objectValue);
        reply["globalDatas"] = reply["guildDatas"] = reply["noticeDatas"] = Json::Value(Json::arrayValue);
        reply["noticeDatas"].append(notice(4, "to arms"));
        reply["noticeDatas"].append(spoilt(notice(trial.idx, "spoilt"), trial.spoil));
        server().answerWith(Command::ChatRead, server::toText(reply));
        const size_t asked = server().requests(Command::ChatRead).size();
        NetworkManager::sharedNetworkManager()->requestChatList();
        player.waitUntil([&] { return server().requests(Command::ChatRead).size() > asked; }, "the chat asked for");
        player.waitUntil([] { return !refusals::networkInUse(); }, "the chat answered");
        data.setServerCurTime(far);
        chat.NoticeUpdate(0);
        std::vector<int> shown;
        for (const ChatSet& line : chat.getChatList(EChatType::All)) {
            if (line.m_style == EChatStyle::RepeatingNotice) shown.push_back(line.m_serial);
        }
        // Notice 5 runs on while the reply names it; a reply that names only 4 and a new one ends it.
        EXPECT_EQ(shown, (trial.idx == 5 ? std::vector<int>{4, 5} : std::vector<int>{4}));
    }
}

// A comment of the hero board without its id, writer, level or words was drawn as an empty row at level 0 by nobody,
// whose like or deletion would go to comment 0.
TEST_F(SocialLeftMembersJourney, ABoardPageWithACommentThatCannotBeReadIsRefused) {
    constexpr int kWarrior = 110101011;
    constexpr int kWarriorBoard = 110101016 - 6;
    constexpr TextId kConnectFailed{720003075};
    const Picture kDiscussionButton{"common_btn_unitdiscussion_normal.png"};
    const Spoil spoils[] = {
        {"id", {}},
        {"name", {}},
        {"name", Json::Value(Json::arrayValue)},
        {"content", {}},
        {"content", Json::Value(Json::objectValue)},
        {"level", {}},
        {"level", "high"},
    };
    // Bjorn has said two things on the warriors' board.
    const server::WebReply seat = server().service().answer("GET", {.path = "/login",
                                                                    .query = {{"heroId", std::to_string(kWarriorBoard)},
                                                                              {"serverId", "Midgard"},
                                                                              {"userName", "Bjorn"},
                                                                              {"userLevel", "14"}}});
    const std::string header = seat.headers.at("Set-Cookie");
    for (const char* words : {"Whole%20words", "Spoilt%20words"}) {
        server().service().answer("POST", {.path = "/articles",
                                           .cookie = header.substr(0, header.find(';')),
                                           .body = fmt::format("heroId={}&content={}", kWarriorBoard, words)});
    }
    std::string spoiltKey;
    Json::Value whole;
    server().service().edit([&](server::World& world) {
        for (const std::string& key : world.store().keys("board_comment")) {
            const Json::Value comment = world.store().get("board_comment", key);
            if (comment["content"].asString() == "Spoilt words") std::tie(spoiltKey, whole) = std::tie(key, comment);
        }
    });
    ASSERT_FALSE(spoiltKey.empty());
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(spoil.member + (" " + server::toText(spoil.value)));
        server().service().edit(
            [&](server::World& world) { world.store().put("board_comment", spoiltKey, spoilt(whole, spoil)); });
        CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
        player.open(PopupType::UnitInfo);
        player.tap(kDiscussionButton);
        player.waitFor(kConnectFailed);
        EXPECT_FALSE(player.sees(Target("Whole words")));
        EXPECT_FALSE(player.sees(Target("Spoilt words")));
        while (player.sees(PopupType::None) || player.sees(PopupType::Debate) || player.sees(PopupType::UnitInfo)) {
            player.pressBack();
            player.settle();
        }
    }
    // The page whole is shown.
    server().service().edit([&](server::World& world) { world.store().put("board_comment", spoiltKey, whole); });
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(Target("Spoilt words"));
    EXPECT_TRUE(player.sees(Target("Whole words")));
    EXPECT_FALSE(player.sees(kConnectFailed));
}
