/*
 * Sends the requests for notices and terms to a local server and checks what popups() keeps of
 * each reply. The fixture enters the Title and points the notice_host setting at the server, so a
 * test only has to serve a reply and fetch. Replies arrive some frames after the request, so a
 * fetch clears the checked flag, asks, and runs frames until the flag is set again. Only then may
 * the pages, links and addresses be read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>

#include "data/player/GameDataManager.h"
#include "engine/core/Settings.h"
#include "support/FrameworkTest.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"

using namespace engine;

namespace {

class NoticeFetch : public FrameworkTest {
protected:
    NoticeFetch() {
        enter(SceneType::Title);
        settings::set("notice_host", m_server.url(""));
    }

    // Serves the reply before asking. The overload without an argument leaves the server as it is,
    // which suits a test with its own route or with none.
    void fetchNotices(const std::string& reply) {
        m_server.serve("/Service/KR.aspx", reply);
        fetchNotices();
    }

    static void fetchNotices() {
        // Cleared for every fetch; otherwise a second one in the same test would see the flag of
        // the first and not wait at all.
        popups().setCheckedNoticeInfo(false);
        popups().checkNoticeInfo();
        // A failed assert leaves only this function, and the test that called it goes on.
        ASSERT_TRUE(runUntil([] { return popups().isCheckedNoticeInfo(); }));
        settle();
    }

    LoopbackServer m_server;
};

TEST_F(NoticeFetch, KeepsTheUnseenPagesWithinTheCount) {
    // Stored as seen before the fetch, so the first event is passed over and the feast becomes the
    // current one.
    GameDataManager::sharedGameDataManager()->addNoticeInfoData("http://vale.test/seen");
    GameDataManager::sharedGameDataManager()->saveClientData();
    // The event count is the string "3" with a list of only two, so the list is the limit. The
    // notice count of 3 covers /1, null and /2: the null uses up a place and gives no page, and /3
    // is left out.
    fetchNotices(R"({
        "Event": {"Count": "3", "List": [{"URL": "http://vale.test/seen"}, {"URL": "https://vale.test/feast", "Link": "market://feast"}]},
        "Notice": {"Count": 3, "List": [{"URL": "http://vale.test/1"}, null, {"URL": "http://vale.test/2"}, {"URL": "http://vale.test/3"}]},
        "Notice2": "https://vale.test/news"})");

    EXPECT_TRUE(popups().isOpenPopup(PopupType::WebEvent));
    EXPECT_EQ(popups().getCurrentEvent().link, "market://feast");
    EXPECT_EQ(popups().getCombineNoticeURL(), "https://vale.test/news");
    EXPECT_TRUE(popups().showNextNotice());
    EXPECT_EQ(popups().getCurrentNotice().url, "http://vale.test/2");
    // /2 was the last page. Moving past it returns false and leaves no notices.
    EXPECT_FALSE(popups().showNextNotice());
    EXPECT_FALSE(popups().hasNotices());
}

// A count that is missing or of another kind dropped the pages that the list held; one of 0 takes none.
TEST_F(NoticeFetch, ACountThatCannotBeReadTakesTheWholeList) {
    // Each count is a piece of JSON with its own comma, pasted in front of the list, so the empty
    // one leaves the key out. A string that holds a number still counts, as "1" shows.
    const struct {
        const char* count;
        int pages;
    } cases[] = {{"", 2},
                 {R"("Count": null,)", 2},
                 {R"("Count": "many",)", 2},
                 {R"("Count": [1],)", 2},
                 {R"("Count": {},)", 2},
                 {R"("Count": "1",)", 1},
                 {R"("Count": 0,)", 0},
                 {R"("Count": -1,)", 0}};
    // The service answers each fetch with the row on trial.
    auto reply = std::make_shared<std::string>();
    // The route is set up once and reads the shared string when a request comes, so changing the
    // string changes the next reply.
    m_server.routes().Get("/Service/KR.aspx",
                          [reply](auto&, auto& response) { response.set_content(*reply, "text/plain"); });
    for (const auto& trial : cases) {
        SCOPED_TRACE(trial.count);
        *reply = fmt::format(
            R"({{"Notice": {{{} "List": [{{"URL": "http://vale.test/1"}}, {{"URL": "http://vale.test/2"}}]}}}})",
            trial.count);
        fetchNotices();
        // The first page is already current after the fetch and each successful step adds one: two
        // pages are counted as 1 + 1.
        int pages = popups().hasNotices() ? 1 : 0;
        while (popups().showNextNotice()) ++pages;
        EXPECT_EQ(pages, trial.pages);
    }
}

TEST_F(NoticeFetch, TakesNoAddressThatCouldNameALocalFile) {
    // A page may not be a file or a market address, so no event opens. A bad link is only blanked
    // and its notice stays; market is accepted for a link, as the first test shows.
    fetchNotices(R"({
        "Event": {"Count": 2, "List": [{"URL": "file:///etc/passwd"}, {"URL": "market://feast"}]},
        "Notice": {"Count": 1, "List": [{"URL": "http://vale.test/1", "Link": "file:///etc/passwd"}]},
        "Notice2": "/etc/passwd"})");

    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(popups().hasNotices());
    EXPECT_EQ(popups().getCurrentNotice().link, "");
    EXPECT_EQ(popups().getCombineNoticeURL(), "");
}

TEST_F(NoticeFetch, AFailureLetsTheScreenGoOn) {
    // The first fetch finds no route and the second gets a text that is no JSON. Both must still
    // set the flag and send the screen its 100, or it would wait for ever.
    fetchNotices();
    fetchNotices("<html>");
    EXPECT_THAT(heard, testing::ElementsAre("screen 100", "screen 100"));
}

TEST_F(NoticeFetch, TheReplyIsIgnoredWhileEventsAreSwitchedOff) {
    // This row switches the events off, and with them the notices of an otherwise good reply are
    // dropped.
    loadRows(TemplateType::Global, R"([{"id": 1, "type": 7310, "value": 0}])");
    fetchNotices(R"({"Notice": {"Count": 1, "List": [{"URL": "http://vale.test/1"}]}})");
    EXPECT_FALSE(popups().hasNotices());
}

TEST_F(NoticeFetch, TheTermsAreAskedForUntilTheyArrive) {
    // The first request gets a 503, the second a good status with a broken body, and the third the
    // real terms, so both sorts of failure must lead to another try. The counter sits behind a
    // shared pointer because an atomic cannot be copied along with the handler.
    m_server.routes().Get("/Service/Terms.aspx", [asked = std::make_shared<std::atomic<int>>()](auto&, auto& reply) {
        if (++*asked == 1) reply.status = 503;
        reply.set_content(*asked < 3 ? "{" : R"({"Terms": "https://vale.test/terms", "Privacy": "file:///x"})",
                          "text/plain");
    });
    popups().requestTerms();
    ASSERT_TRUE(runUntil([] { return popups().isOpenPopup(PopupType::WebTerms); }));
    EXPECT_EQ(popups().getTermsURL(), "https://vale.test/terms");
    // The file address is dropped by itself; the terms beside it are still taken.
    EXPECT_EQ(popups().getPrivacyURL(), "");
}

TEST_F(NoticeFetch, TheTermsOpenEvenWhenAnotherPopupWasAskedForFirst) {
    m_server.serve("/Service/Terms.aspx", R"({"Terms": "https://vale.test/terms"})");
    popups().requestTerms();
    // A reply is handled at the start of a frame, while what was asked for before it still holds the request slot.
    ASSERT_TRUE(runUntil([] {
        // Asks for a message on every frame until the reply has been read, so the slot is taken at
        // the moment the terms want to open.
        if (popups().getTermsURL().empty()) popups().showOkPopup(PopupType::Message, "in the way");
        return popups().isOpenPopup(PopupType::WebTerms);
    }));
    settle();
    // The terms must end on top, even if a message got in before them.
    EXPECT_EQ(popups().GetLastestPopup()->getType(), PopupType::WebTerms);
}

}  // namespace
