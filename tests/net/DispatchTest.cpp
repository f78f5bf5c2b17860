/*
 * Feeds replies as JSON text into the network manager and checks what comes of them: which box
 * opens, whether the command's handler runs, and what the player's data holds afterwards. A reply
 * can be stopped by a failure marker, by an error code or by a block before its handler sees it,
 * and the handler can still refuse it for lacking data. Boxes and refreshes are shared state, so
 * the tests take each box away before sending the next reply. Rows put into the reply table stand
 * in for handlers where a test needs its own.
 */
#include <fmt/format.h>

#include "data/social/GuildDataManager.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "scenes/units/TeamUIManager.h"
#include "support/PlayerTest.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/boxes/MessageBox.h"

using namespace testing;

namespace {

class DispatchTest : public PlayerTest {
protected:
    DispatchTest() {
        loadRows(TemplateType::Text, R"([
            {"id": 720000200, "string": "blocked"}, {"id": 720000201, "string": "why %s"},
            {"id": 720000202, "string": "chat %s"}, {"id": 720000203, "string": "chat body"},
            {"id": 720000204, "string": "%d-%d-%d %d:%d"}, {"id": 720000205, "string": "chat forever"},
            {"id": 720000206, "string": "chat forever body"}, {"id": 720000207, "string": "game %s"},
            {"id": 720000208, "string": "game body"}, {"id": 720000209, "string": "game forever"},
            {"id": 720000210, "string": "game forever body"}, {"id": 720000212, "string": "restricted"},
            {"id": 720000828, "string": "ask"}])");
        logIn();
        showScreen(SceneType::Shop);
    }

    static NetworkManager& network() { return *NetworkManager::sharedNetworkManager(); }
    // `members` is the inside of a JSON object without its outer braces. It is passed as an
    // argument and not as part of the format, so braces in it need no doubling here.
    static void receive(Command command, std::string_view members) {
        network().doRecvData(fmt::format(R"({{"cmd": {}, {}}})", replyNumber(command), members));
    }
    // Reads the type of the waiting box and then clears it, so a box left by one case cannot pass
    // for the result of the next. An empty holder reads as None.
    static PopupType takeNetworkBox() {
        auto* holder = NetworkPopupManager::getInstance();
        const PopupType type = holder->isEmpty() ? PopupType::None : holder->getPopup()->getType();
        holder->showPopup(PopupType::None, "");
        return type;
    }
    static bool heard(RefreshCode code) { return std::ranges::count(refreshesHeard(), code) > 0; }
};

TEST_F(DispatchTest, MarkersCountUnlessEmptyAndBackgroundCommandsFailQuietly) {
    using enum PopupType;
    // A marker counts by being there and not by its value: false and "" count, while null, {} and
    // [] do not. A timeout offers a retry only if `orgData` is text and no error code comes with
    // it; an object there gives a plain failure. BadgeInfo stays quiet on a fail, and on a timeout
    // that carries its request.
    const struct {
        Command command;
        const char* members;
        PopupType box;
    } cases[]{
        {Command::EventInfo, R"("fail": false)", NetworkFailure},
        {Command::EventInfo, R"("fail": {}, "timeout": null, "disconnect": [])", None},
        {Command::BadgeInfo, R"("fail": true)", None},
        {Command::BadgeInfo, R"("timeout": 1)", NetworkFailure},
        {Command::BadgeInfo, R"("timeout": 1, "orgData": "{}")", None},
        {Command::EventInfo, R"("timeout": "", "orgData": "{}")", NetworkRetry},
        {Command::EventInfo, R"("timeout": 1, "orgData": {"cmd": 1})", NetworkFailure},
        {Command::EventInfo, R"("timeout": 1, "orgData": "{}", "error": 95)", NetworkFailure},
    };
    for (const auto& [command, members, box] : cases) {
        receive(command, members);
        EXPECT_EQ(takeNetworkBox(), box) << members;
    }
}

TEST_F(DispatchTest, EachErrorCodeHasItsBoxAndStopsTheHandler) {
    using enum PopupType;
    // Code 110 depends on its details: with a name it opens the block box, without one a plain
    // message.
    const std::tuple<int, const char*, PopupType> cases[]{
        {1, "null", Message},          {73, "1800003600000", Message}, {97, "null", ErrorQuit},
        {103, "null", GuildRaidError}, {110, "null", Message},         {110, R"({"name": "Loki"})", Block},
        {131, "null", ErrorToLobby},   {139, "null", Block},           {153, "null", ErrorLoginAgain},
        {159, "null", SessionEnded},   {160, "null", SessionEnded},
    };
    for (const auto& [code, details, box] : cases) {
        // The data is there in each reply, so a handler that was not stopped would have had
        // something to work on and its refresh would be heard.
        receive(Command::EventInfo, fmt::format(R"("error": {}, "errorData": {}, "data": {{}})", code, details));
        EXPECT_EQ(takeRequestedPopup(), box) << code;
    }
    EXPECT_FALSE(heard(RefreshCode::EventInfo));
    // The details of code 73 were kept as the time of the penalty, in full 64-bit size, and the
    // name from code 110 as the nickname.
    EXPECT_EQ(GuildDataManager::sharedGuildDataManager()->getGuildRejoinPenalty(), 1800003600000);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getErrorNickname(), "Loki");
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetBlockInfo().kind, 3);
}

TEST_F(DispatchTest, ABlockIsWordedByScreenKindAndLength) {
    constexpr double kHour = 3'600'000;  // The login is at 17:00 on 15 January 2027 in UTC+9.
    // 876,000 hours are 100 years of 365 days, a length that is worded as forever and shown
    // without a period.
    constexpr double kCentury = 876'000 * kHour;
    // Sends a block that starts at the login and lasts `length` milliseconds, then joins the
    // stored fields with bars so that one comparison covers them all. `code` is used twice, as the
    // value of `block_code` and as the name of the member that holds the times.
    const auto notice = [](std::string_view code, double length) {
        receive(Command::EventInfo,
                fmt::format(
                    R"("data": {{"block_code": "{0}", "{0}": {{"start_time": {1}, "end_time": {2}, "reason": "r"}}}})",
                    code, kLoginTime, kLoginTime + length));
        EXPECT_EQ(takeRequestedPopup(), PopupType::Block);
        const C_BlockInfo info = CookieManager::sharedCookieManager()->GetBlockInfo();
        return fmt::format("{}|{}|{}|{}|{}", info.kind, info.heading, info.buttonCaption, info.message, info.period);
    };
    // The rest time is worded by the game's own function, so the expectations do not depend on how
    // it writes eight hours.
    const std::string eightHours = UtilString::getRestTime(8 * kHour, true);
    // Past the title screen a game block has a fixed heading, the bare reason and no period.
    EXPECT_EQ(notice("GAME", kHour), "1|blocked||r|");
    // Eight hours after 17:00 is 1:00 on the next day, and the pattern pads no zeros, hence "1:0".
    EXPECT_EQ(notice("CHAT", 8 * kHour), "2|chat " + eightHours + "|chat body|why r|2027-1-16 1:0");
    EXPECT_EQ(notice("CHAT", kCentury), "2|chat forever|chat forever body|why r|");
    // A code of no known kind still opens the box, with kind 0 and empty texts.
    EXPECT_EQ(notice("MAIL", kHour), "0||||");
    // On the title screen a chat block is worded as a game block, with kind 1 in place of 2.
    showScreen(SceneType::Title);
    EXPECT_EQ(notice("CHAT", 8 * kHour), "1|game " + eightHours + "|game body|why r|2027-1-16 1:0");
    EXPECT_EQ(notice("GAME", kCentury), "1|game forever|game forever body|why r|");
    EXPECT_FALSE(heard(RefreshCode::EventInfo));

    // `block_code` alone blocks nothing: without a member of that name the reply goes on to its
    // handler.
    receive(Command::EventInfo, R"("data": {"block_code": "GAME", "event": {}})");
    EXPECT_TRUE(heard(RefreshCode::EventInfo));
}

TEST_F(DispatchTest, MembersOfTheWrongTypeReadAsAbsent) {
    network().saveUUID("mine");
    receive(Command::GetData, R"("error": {}, "curtime": "soon", "uuid": [1], "data": [1, 2])");
    // The level, the clock and the id keep the values they had before the reply; none falls back
    // to zero or to an empty text.
    EXPECT_EQ(player().getLevel(), 3);
    EXPECT_EQ(player().getServerCurTime(), kLoginTime);
    EXPECT_EQ(network().getUUID(), "mine");

    // asInt() throws on a text such as "many". The exception has to end in the failure box and not
    // leave doRecvData().
    const ReplyRows careless{{Command::Mix, [](const Json::Value& reply) { reply["data"]["count"].asInt(); }}};
    receive(Command::Mix, R"("data": {"count": "many"})");
    EXPECT_EQ(takeNetworkBox(), PopupType::NetworkFailure);
}

TEST_F(DispatchTest, AReplyWithoutWhatItsHandlerNeedsIsRefusedAndHeardByTheScreensThatWait) {
    using enum PopupType;
    // Static, because the handlers below capture nothing and can still write to it. It is only
    // compared with null, as what it points to may be gone once the reply has been handled.
    static const Json::Value* taken = nullptr;
    const ReplyRows needy{{Command::Mix,
                           [](const Json::Value& reply) {
                               // Names the members that must be present and of a fitting kind. By
                               // the cases below, a number may come as the text "-3" and a text as
                               // the number 7, but an array written as text is refused.
                               taken = ReplySteps::takeData(reply, {{"list", ReplySteps::Kind::Array},
                                                                    {"count", ReplySteps::Kind::Number},
                                                                    {"name", ReplySteps::Kind::Text}});
                           }},
                          {Command::BadgeInfo, [](const Json::Value& reply) { taken = ReplySteps::takeData(reply); }}};
    int undone = 0;
    int otherUndone = 0;
    // Only the address matters: it identifies the listener, both for registering and for
    // removeAll().
    const int screen = 0;
    onRefusal(&screen, {Command::Mix, Command::BadgeInfo}, [&] { ++undone; });
    onRefusal(&screen, Command::Mix, [&] { otherUndone += 100; });  // The first registration holds.
    const int otherScreen = 0;
    // Waits for a command that is not sent here, so `otherUndone` also shows that a refusal
    // reaches only those who wait for its command.
    onRefusal(&otherScreen, Command::Equip, [&] { ++otherUndone; });

    const struct {
        Command command;
        const char* members;
        bool taken;
        PopupType box;
    } cases[]{
        {Command::Mix, R"("error": 0, "data": {"list": [], "count": 2, "name": "x"})", true, None},
        {Command::Mix, R"("error": 0, "data": {"list": [1], "count": "-3", "name": 7})", true, None},
        {Command::Mix, R"("error": 0)", false, Message},
        {Command::Mix, R"("error": 0, "data": null)", false, Message},
        {Command::Mix, R"("error": 0, "data": "done")", false, Message},
        {Command::Mix, R"("error": 0, "data": {"count": 2, "name": "x"})", false, Message},
        {Command::Mix, R"("error": 0, "data": {"list": "[]", "count": 2, "name": "x"})", false, Message},
        {Command::Mix, R"("error": 0, "data": {"list": [], "count": {}, "name": "x"})", false, Message},
        {Command::Mix, R"("error": 0, "data": {"list": [], "count": "two", "name": "x"})", false, Message},
        {Command::Mix, R"("error": 0, "data": {"list": [], "count": 2, "name": null})", false, Message},
        {Command::Mix, R"("error": 205, "data": {"list": [], "count": 2, "name": "x"})", false, Message},
        {Command::BadgeInfo, R"("error": 0)", false, None},  // A background poll refuses without a box.
    };
    int refusals = 0;
    for (const auto& [command, members, expectTaken, box] : cases) {
        SCOPED_TRACE(members);
        TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);
        // A mark that is neither null nor a real reply. Where a refusal is expected, finding null
        // proves that the handler ran and was given nothing, which also holds for error 205.
        taken = reinterpret_cast<const Json::Value*>(1);
        receive(command, members);
        EXPECT_EQ(taken != nullptr, expectTaken);
        EXPECT_EQ(takeRequestedPopup(), box);
        refusals += expectTaken ? 0 : 1;
        EXPECT_EQ(undone, refusals);
        // The flag was raised before the reply. A refusal lowers it, while an accepted reply
        // leaves it to the handler, and the ones here do not touch it.
        EXPECT_EQ(TeamUIManager::sharedTeamUIManager()->isNetworkUse(), expectTaken) << "the flag is freed on refusal";
    }
    EXPECT_EQ(otherUndone, 0);
    // The callbacks hold references to this test's counters, so they have to be gone before the
    // test ends.
    engine::notifications::removeAll(&screen);
    engine::notifications::removeAll(&otherScreen);
    receive(Command::Mix, R"("error": 0)");
    EXPECT_EQ(undone, refusals) << "a screen that has gone hears nothing";
    // The last refusal opened a box as well; taking it leaves none behind.
    takeRequestedPopup();
}

TEST(ReplyTable, RowsPutInForAWhileGiveBackWhatTheyCovered) {
    const ReplyHandler game = findReplyHandler(replyNumber(Command::QuestList));
    ASSERT_NE(game, nullptr);
    // Typed as ReplyHandler so that it can be compared with what the table returns.
    const ReplyHandler standIn = [](const Json::Value&) {};
    {
        const ReplyRows rows{{Command::QuestList, standIn}, {Command::Mix, standIn}};
        // Covers a row that is itself a cover. `again` is destroyed first and gives Mix back to
        // `rows`, which then removes it, so the order of destruction matters.
        const ReplyRows again{{Command::Mix, game}};
        EXPECT_EQ(findReplyHandler(replyNumber(Command::QuestList)), standIn);
        EXPECT_EQ(findReplyHandler(replyNumber(Command::Mix)), game);
    }
    EXPECT_EQ(findReplyHandler(replyNumber(Command::QuestList)), game);
    // Mix has no handler outside such rows, which lets the tests above borrow it.
    EXPECT_EQ(findReplyHandler(replyNumber(Command::Mix)), nullptr) << "a number that nothing handled";
}

// What every game data carries besides its name and level: the wallet, the progress and the inventories' sizes.
#define GAME_DATA_WALLET                                                                                     \
    R"("exp": 0, "gold": 2000, "diamond": 100, "heart": 30, "heart_stime": 0, "stage": 5, "cur_stage": 5, )" \
    R"("inven_size": 60, "inven_unlock_count": 0, "inven_unit_size": 60, "inven_unit_unlock_count": 0)"

TEST_F(DispatchTest, GameDataFillsTheInventoryBeforeThePartiesThatNameIt) {
    // The parties stand before the inventory is added. Their members are mere ids, which can be
    // found only once the inventory has been read. The closing text ends both the data and the
    // reply; the calls of receive() below end only the data.
    Json::Value reply = json(R"({"cmd": 1020031, "data": {"level": 3, "name": "Astrid", "main_deck_no": 2,
        "bucket": ["tank", "veteran"], "bucket1": ["warrior", "archer"], "bucket2": ["veteran"],
        "deck_arena": ["archer"], )" GAME_DATA_WALLET "}}");
    for (const auto& [templateId, id] :
         {std::pair{kTank, "tank"}, {kWarrior, "warrior"}, {kVeteranWarrior, "veteran"}, {kArcher, "archer"}}) {
        reply["data"]["inven"].append(entry(templateId, id));
    }
    network().doRecvData(reply.toStyledString());
    EXPECT_EQ(owned().getSelectedUnitItemData(1)->m_uniqueId, "veteran");
    EXPECT_EQ(owned().getSelectedTankItemData()->m_uniqueId, "tank");
    EXPECT_EQ(player().getSelectedPartyIndex(), 2);
    EXPECT_EQ(decks().GetDeckList(DeckType::Party1).size(), 2u);
    EXPECT_TRUE(decks().IsUseUnit(DeckType::Arena, "archer"));
    // The reply had no list for this party, so it counts as unused.
    EXPECT_FALSE(decks().isUsingDeck(DeckType::Party3));

    // An empty inventory clears the heroes, and without `main_deck_no` the choice falls back to
    // party 1.
    receive(Command::GetData, R"("data": {"level": 3, "name": "Astrid", "inven": [], )" GAME_DATA_WALLET "}");
    EXPECT_THAT(owned().getHeroItemDataList(), IsEmpty());
    EXPECT_EQ(player().getSelectedPartyIndex(), 1);
    receive(Command::GetData, R"("data": {"level": 3, "name": "Astrid", "main_deck_no": 3, )" GAME_DATA_WALLET "}");
    // A 0 is not treated like a missing number: it keeps party 3 from the reply before instead of
    // choosing party 1.
    receive(Command::GetData, R"("data": {"level": 3, "name": "Astrid", "main_deck_no": 0, )" GAME_DATA_WALLET "}");
    EXPECT_EQ(player().getSelectedPartyIndex(), 3) << "no party 0 to choose";
}

TEST_F(DispatchTest, BadgesAndTheBossHubFillTheirSlots) {
    receive(Command::BadgeInfo, R"("curtime": 1800000000000, "data": {"cnt_mail": 4, "cnt_quest": 2, "tanks": [9],
        "cnt_mission": 0, "cnt_achievement": 0, "cnt_friend": 0, "cnt_guild": 0, "cnt_guild_boss": 0,
        "cnt_collection_unit": 0, "cnt_collection_equipment": 0, "cnt_bigboss": 0, "cnt_free_1000": 0,
        "cnt_free_2000": 0})");
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::Mail), 4);
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::Quest), 2);
    // One entry in `tanks` is enough for this.
    EXPECT_TRUE(CookieManager::sharedCookieManager()->HasCompleteTankCollection());

    receive(Command::BossLinkInfo, R"("data": {"bigboss": {"count": 5, "template_id": 0, "user_name": ""},
        "worldboss": {"play_count": 100, "rank": 0, "total_user_count": 0, "score": 0},
        "dayboss": {"current_week": 3, "next_day_time": 0, "day_boss_list": [{"boss_id": 1}, {"boss_id": 2}]}})");
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::ChapterBoss), 5);
    // The slot counts the entries of `day_boss_list`, two here.
    EXPECT_EQ(marks().GetBadgeInfo(BadgeSlot::DayBoss), 2);
    // With 100 plays made the slot goes below zero and is not held at 0.
    EXPECT_LT(marks().GetBadgeInfo(BadgeSlot::WorldBoss), 0);
}

TEST_F(DispatchTest, APlayKeyIsGivenBackOnce) {
    network().savePlayKey(json(R"({"play_key": "k"})"));
    // With false the key is handed out and kept, with true it is handed out and forgotten, so the
    // third call finds nothing.
    EXPECT_EQ(network().sendPlayKey(false), "k");
    EXPECT_EQ(network().sendPlayKey(true), "k");
    EXPECT_EQ(network().sendPlayKey(false), "");
}

// A reply's number is one above that of its request. A number without a name comes back as its
// digits.
TEST(CommandNameTest, RepliesAreNamedAfterTheirRequests) {
    EXPECT_EQ(UtilString::getCMDString(700), "REQ_POST_SERVERINFO");
    EXPECT_EQ(UtilString::getCMDString(701), "RES_POST_SERVERINFO");
    EXPECT_EQ(UtilString::getCMDString(1020470), "REQ_PROC_LEVELUP_REWARDT");
    EXPECT_EQ(UtilString::getCMDString(1020471), "RES_PROC_LEVELUP_REWARD");
    EXPECT_EQ(UtilString::getCMDString(1020660), "1020660");
}

}  // namespace
