// What the lobby asks for in passing (the running events, the badges, the chat and the seasons' reset windows),
// answered "done" with a member left out or of another kind: nothing that the player sees is cleared, ended or read
// as a default that the server never said, and a reply that lacks what its screen shows is a refusal.
#include <fmt/format.h>

#include "data/modes/ArenaManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/rewards/EventManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/core/Notifications.h"
#include "foundation/UtilJson.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplyNotifications.h"
#include "support/CommandsJourney.h"
#include "support/Refusals.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PollRepliesJourney : public CommandsJourney {
protected:
    /// Runs the exchange, and answers which commands were refused meanwhile.
    std::vector<Command> refusedIn(Command command, const std::string& data, const std::function<void()>& send) {
        std::vector<Command> refused;
        engine::notifications::observe(
            this, kRequestRefused, [&](const std::any& heard) { refused.push_back(std::any_cast<Command>(heard)); });
        exchange(command, data, send);
        engine::notifications::remove(this, kRequestRefused);
        return refused;
    }

    static EventManager& events() { return *EventManager::sharedEventManager(); }
    static ChatManager& chat() { return *ChatManager::sharedChatManager(); }
};

/// A member of a reply, and what takes its place.
struct Spoilt {
    const char* what;
    const char* member;
    const char* value;  // Null for a member left out.
};

/// The kinds of spoiling that a server of another version, a cut body or a fault of its own may bring.
constexpr Spoilt kWays[] = {
    {"left out", nullptr, nullptr}, {"a text", nullptr, R"("spoilt")"}, {"an object", nullptr, "{}"},
    {"an array", nullptr, "[]"},    {"null", nullptr, "null"},          {"below zero", nullptr, "-1"},
};

/// The ways but the one that is of the member's own kind, and so no spoiling.
std::vector<Spoilt> waysBut(std::string_view ownKind) {
    std::vector<Spoilt> ways;
    for (const Spoilt& way : kWays) {
        if (way.what != ownKind) ways.push_back(way);
    }
    return ways;
}

/// The reply's data with one member spoilt one way.
std::string spoil(std::string_view good, const char* member, const Spoilt& way) {
    Json::Value data = *UtilJson::parse(good);
    if (way.value) {
        data[member] = *UtilJson::parse(way.value);
    } else {
        data.removeMember(member);
    }
    return data.toStyledString();
}

std::string unreadable(const char* member, const Spoilt& way) {
    return fmt::format("\"{}\" {}", member, way.what);
}

constexpr const char* kBadges = R"({"cnt_mission": 0, "cnt_achievement": 2, "cnt_quest": 0, "cnt_mail": 4,
    "cnt_friend": 0, "cnt_guild": 0, "cnt_guild_boss": 0, "cnt_collection_unit": 0, "cnt_collection_equipment": 0,
    "cnt_bigboss": 0, "cnt_free_1000": 0, "cnt_free_2000": 0, "tanks": []})";

constexpr const char* kChat = R"({"global_chat_channel": 1, "noticeDatas": [], "guild_buff": {},
    "globalDatas": [{"type": 1, "text": "new", "user_uuid": "b", "user_name": "Bjorn", "time": 20}],
    "guildDatas": [{"type": 2, "text": "new", "user_uuid": "c", "user_name": "Sigrid", "time": 21}]})";

constexpr const char* kEvents = R"({"event": {"1": {"title": "Sale", "edate": 4102444800000, "items": {}}}})";

constexpr const char* kWindows = R"({"ARENA": {"start_time": 5000, "end_time": 6000},
    "WORLDBOSS": {"start_time": 7000, "end_time": 8000}, "WARFARE": {"start_time": 9000, "end_time": 9500}})";

}  // namespace

// The badges are the server's count of what waits: a count that is not one says nothing, and clears no badge.
TEST_F(PollRepliesJourney, ABadgeCountThatIsNoCountClearsNoBadge) {
    expectInLog("lacks");
    const auto send = [] { network().requestBadgeInfo(true); };
    for (const char* member : {"cnt_mail", "cnt_achievement"}) {
        for (const Spoilt& way : kWays) {
            SCOPED_TRACE(unreadable(member, way));
            NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Mail, 3);
            NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Achievement, 1);
            const int goals = badge(BadgeSlot::Goals);

            EXPECT_THAT(refusedIn(Command::BadgeInfo, spoil(kBadges, member, way), send),
                        ElementsAre(Command::BadgeInfo));
            EXPECT_EQ(badge(BadgeSlot::Mail), 3);
            EXPECT_EQ(badge(BadgeSlot::Achievement), 1);
            EXPECT_EQ(badge(BadgeSlot::Goals), goals);
            EXPECT_TRUE(NetworkPopupManager::getInstance()->isEmpty()) << "the badges ask in the background";
            EXPECT_FALSE(refusals::networkInUse());
        }
    }

    // A good count, a number in a text too, is taken.
    EXPECT_THAT(refusedIn(Command::BadgeInfo, spoil(kBadges, "cnt_mail", {"a text", nullptr, R"("5")"}), send),
                IsEmpty());
    EXPECT_EQ(badge(BadgeSlot::Mail), 5);
    EXPECT_EQ(badge(BadgeSlot::Achievement), 2);
}

// The chat shows both lists: a reply without one of them is no reply, and the lines that the player reads stay.
TEST_F(PollRepliesJourney, AChatReplyWithoutOneOfItsListsKeepsTheLinesAndIsRefusedQuietly) {
    expectInLog("lacks");
    openListeningPopup();
    const auto send = [] { network().requestChatList(); };
    const auto texts = [](EChatType list) {
        std::vector<std::string> seen;
        for (const ChatSet& line : chat().getChatList(list)) seen.push_back(line.m_text);
        return seen;
    };
    for (const char* member : {"globalDatas", "guildDatas"}) {
        for (const Spoilt& way : waysBut("an array")) {
            SCOPED_TRACE(unreadable(member, way));
            chat().ClearList(EChatType::All);
            chat().ClearList(EChatType::Guild);
            chat().AddNewChat(EChatType::All, ChatSet{.m_senderUuid = "u", .m_style = EChatStyle{1}, .m_text = "old"});
            chat().AddNewChat(EChatType::Guild,
                              ChatSet{.m_senderUuid = "u", .m_style = EChatStyle{2}, .m_text = "old"});

            EXPECT_THAT(refusedIn(Command::ChatRead, spoil(kChat, member, way), send), ElementsAre(Command::ChatRead));
            EXPECT_THAT(texts(EChatType::All), ElementsAre("old"));
            EXPECT_THAT(texts(EChatType::Guild), ElementsAre("old"));
            EXPECT_THAT(popup().codes, IsEmpty()) << "the chat is not told of lines that did not come";
            EXPECT_TRUE(NetworkPopupManager::getInstance()->isEmpty()) << "the chat reads in the background";
            EXPECT_FALSE(refusals::networkInUse());
        }
    }

    EXPECT_THAT(refusedIn(Command::ChatRead, kChat, send), IsEmpty());
    EXPECT_THAT(texts(EChatType::All), ElementsAre("old", "new"));
    EXPECT_THAT(texts(EChatType::Guild), ElementsAre("old", "new"));
    EXPECT_THAT(popup().codes, Contains(RefreshCode::ChatList));
}

// The events are read afresh or not at all: a reply without them is refused with the failure box, the events known
// stay, and neither the popups nor the scene are told of events that did not come.
TEST_F(PollRepliesJourney, EventsOfAnotherShapeAreARefusalThatKeepsTheEventsKnown) {
    expectInLog("lacks");
    openListeningPopup();
    const auto send = [] { network().requestEventInfo(); };
    for (const Spoilt& way : waysBut("an object")) {
        SCOPED_TRACE(unreadable("event", way));
        events().clearEventData();
        events().setEventInfo((*UtilJson::parse(kEvents))["event"]);
        ASSERT_FALSE(events().isEndEvent(EventType::ShopDiscount));

        EXPECT_THAT(refusedIn(Command::EventInfo, spoil(kEvents, "event", way), send), ElementsAre(Command::EventInfo));
        EXPECT_FALSE(events().isEndEvent(EventType::ShopDiscount)) << "the sale goes on";
        EXPECT_THAT(popup().codes, IsEmpty());
        EXPECT_THAT(screen().codes, IsEmpty());
        EXPECT_TRUE(m_player.reads(refusals::unknownFailure())) << "the player is told";
        EXPECT_FALSE(refusals::networkInUse());
        dismissBoxes();
        openListeningPopup();
    }

    EXPECT_THAT(refusedIn(Command::EventInfo, R"({"event": {}})", send), IsEmpty());
    EXPECT_TRUE(events().isEndEvent(EventType::ShopDiscount)) << "an event that is not in them has ended";
    EXPECT_THAT(popup().codes, Contains(RefreshCode::EventInfo));
    EXPECT_THAT(screen().codes, Contains(RefreshCode::EventInfo));
}

// Each mode's window comes only when the server has one: a window left out or of another kind leaves the one held,
// rather than a window at time 0, and the other modes take theirs.
TEST_F(PollRepliesJourney, AResetWindowThatIsNoWindowLeavesTheOneHeld) {
    const auto send = [] { network().requestRewardResetTime(); };
    for (const Spoilt& way : kWays) {
        SCOPED_TRACE(unreadable("ARENA", way));
        ArenaManager::sharedInstance()->insertRewardResetTime(1000, 2000);
        WorldBossManager::getInstance()->resetRewardResetTime();

        EXPECT_THAT(refusedIn(Command::RewardResetTime, spoil(kWindows, "ARENA", way), send), IsEmpty());
        EXPECT_EQ(ArenaManager::sharedInstance()->getRewardResetStartTime(), 1000);
        EXPECT_EQ(ArenaManager::sharedInstance()->getRewardResetEndTime(), 2000);
        EXPECT_EQ(WorldBossManager::getInstance()->getRewardResetEndTime(), 8000);
        EXPECT_EQ(MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->getRewardResetStartTime(), 9000);
    }
}

// The diamonds' bonus ends while the store is open, and the events asked for again are refused: the store is drawn
// from the events known, without the bonus that has ended, rather than waiting for events that will not come.
TEST_F(PollRepliesJourney, TheStoreForgetsABonusThatEndedWhenTheEventsAreRefused) {
    expectInLog("lacks");
    const Picture ribbon{"resourceshop_event_ribbon.png"};
    const double end = model().getServerTime() + 2000;
    // The store asks for the events as it opens.
    server().answerWith(Command::EventInfo,
                        fmt::format(R"({{"event": {{"2": {{"title": "Bonus", "edate": {}, "items": {{}}}}}}}})", end));
    m_player.open(PopupType::StoreDiamonds);
    if (m_player.sees(PopupType::PlatformLogin)) m_player.pressBack();
    m_player.settle();
    ASSERT_TRUE(m_player.sees(ribbon));

    server().answerWith(Command::EventInfo, "null");
    m_player.wait(3);
    m_player.settle();
    EXPECT_EQ(server().requests(Command::EventInfo).size(), 2u);
    EXPECT_FALSE(m_player.sees(ribbon));
    EXPECT_TRUE(m_player.sees(PopupType::StoreDiamonds));
}

// The hall's discount ends while the player stands in it, and the events asked for again are refused: the prices are
// drawn without the discount that has ended, as they would be with the events.
TEST_F(PollRepliesJourney, TheHallDropsADiscountThatEndedWhenTheEventsAreRefused) {
    expectInLog("lacks");
    const double end = model().getServerTime() + 2000;
    // Known as the hall opens, so that it does not ask for them then.
    events().setEventInfo(*UtilJson::parse(
        fmt::format(R"({{"1": {{"title": "Sale", "note": "Half price", "edate": {}, "items": {{}}}}}})", end)));
    m_player.goTo(SceneType::Shop);
    m_player.settle();
    ASSERT_TRUE(m_player.reads("Half price"));

    // Answered "done" without the events, at a moment after the end, as the server's clock says.
    server().arrange(Command::EventInfo, {.text = fmt::format(R"({{"cmd": {}, "error": 0, "curtime": {}}})",
                                                              static_cast<int>(Command::EventInfo) + 1, end + 500)});
    m_player.wait(3);
    m_player.settle();
    EXPECT_EQ(server().requests(Command::EventInfo).size(), 1u);
    EXPECT_FALSE(m_player.reads("Half price"));
}
