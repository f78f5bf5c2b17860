/*
 * Checks how the friends window sorts friends, by name or by last login, and how it words the time
 * since that login. Both comparisons take pointers to FriendData and answer whether the first goes
 * before the second. The wording depends on the server clock in GameDataManager, so its test sets
 * that clock first.
 */
#include "data/player/GameDataManager.h"
#include "social/friends/PopupFriendWindow.h"
#include "support/FrameworkTest.h"

namespace {

using FriendOrderTest = FrameworkTest;

FriendData named(std::string name) {
    return {.name = std::move(name)};
}

TEST_F(FriendOrderTest, NamesOrderBySignedBytesWithCapitalsFolded) {
    struct Case {
        const char* first;
        const char* second;
        bool before;
    };
    // As a signed char the byte 0xC3 is -61, below every ASCII letter, which puts the accented
    // name before Zed.
    const Case cases[] = {
        {"astrid", "Bjorn", true},                            // Case does not count.
        {"Bjorn", "astrid", false},   {"Ulf", "Ulfr", true},  // A prefix goes first.
        {"Ulfr", "Ulf", false},       {"Ulf", "ulf", false},  // Equal either way.
        {"\xC3\x81sa", "Zed", true},                          // A letter beyond ASCII goes before every ASCII one.
        {"Zed", "\xC3\x81sa", false}, {"", "Bjorn", false},   // A name that is missing is neither before nor after.
        {"Bjorn", "", false},
    };
    for (const Case& row : cases) {
        const FriendData first = named(row.first);
        const FriendData second = named(row.second);
        EXPECT_EQ(PopupFriendWindow::compareByName(&first, &second), row.before) << row.first << " / " << row.second;
    }
    const FriendData someone = named("Bjorn");
    EXPECT_FALSE(PopupFriendWindow::compareByName(nullptr, &someone));
}

TEST_F(FriendOrderTest, TheLatestLoginGoesFirst) {
    const FriendData early{.lastLoginTime = 1000};
    const FriendData late{.lastLoginTime = 2000};
    EXPECT_TRUE(PopupFriendWindow::compareByConnectTime(&late, &early));
    EXPECT_FALSE(PopupFriendWindow::compareByConnectTime(&early, &late));
    // Equal logins must give false, as a strict order for sorting requires.
    EXPECT_FALSE(PopupFriendWindow::compareByConnectTime(&early, &early));
}

TEST_F(FriendOrderTest, TheLastLoginReadsInItsLargestWholeUnit) {
    GameDataManager& player = *GameDataManager::sharedGameDataManager();
    player.setServerCurTime(10'000'000'000);
    const double now = player.getServerTime();
    struct Case {
        double secondsAgo;
        const char* reads;
    };
    const Case cases[] = {
        {20, "Seen 1m ago"},  // Less than a minute counts as one.
        {5 * 60 + 30, "Seen 5m ago"},
        {3 * 3600 + 59 * 60, "Seen 3h ago"},
        {2 * 86400 + 23 * 3600, "Seen 2d ago"},
    };
    for (const Case& row : cases) {
        // The times are in milliseconds, hence the factor 1000. Units are cut, not rounded: 3 h 59
        // min is 14,340 s and reads 3h.
        EXPECT_EQ(PopupFriendWindow::getTimeString(now - row.secondsAgo * 1000, true), row.reads) << row.secondsAgo;
    }
    // With the flag false the word Seen is left out.
    EXPECT_EQ(PopupFriendWindow::getTimeString(now - 60'000, false), "1m ago");
    // A login time of 0, or one ahead of the server clock, gives no text.
    EXPECT_EQ(PopupFriendWindow::getTimeString(0, true), "");
    EXPECT_EQ(PopupFriendWindow::getTimeString(now + 60'000, true), "");
}

}  // namespace
