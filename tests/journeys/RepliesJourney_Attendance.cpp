// The attendance board opened before the game knows the month, when the server's answer does not say it: the player
// hears that it failed, no "month -1" is drawn, the window takes taps, and opening it again asks once more.
#include "data/rewards/IntegratedRewardDataManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kAttendanceTitle{9600};
const Picture kPrevious{"spin_left_normal.png"};
constexpr int kStageWithThreeTabs = 10;

IntegratedRewardDataManager& rewards() {
    return *IntegratedRewardDataManager::sharedIntegratedRewardDataManager();
}

struct SpoiltAttendance {
    const char* name;
    server::Mishap mishap;
};

void PrintTo(const SpoiltAttendance& row, std::ostream* out) {
    *out << row.name;
}

/// Answered with error 0 and these members after "cmd", of the attendance's reply.
server::Mishap answered(const char* members) {
    return {.text = std::string(R"({"cmd": 1020341, "error": 0)") + members + "}"};
}

const SpoiltAttendance kSpoilt[]{
    {"Refused", {.error = server::Error::Internal}},
    {"WithoutData", answered("")},
    {"WithoutTheMonth", answered(R"(, "data": {"attendance": 1, "days": 3})")},
    {"WithAMonthOfAnotherKind", answered(R"(, "data": {"attendance": 1, "month": {}, "days": 3})")},
    {"WithoutTheDays", answered(R"(, "data": {"attendance": 1, "month": 5})")},
};

class RepliesJourneyAttendance : public Journey, public testing::WithParamInterface<SpoiltAttendance> {
protected:
    /// The attendance tab of a game that holds no attendance yet, as after a log-in that brought none.
    void openAttendance(const Player& player) {
        rewards().setMonth(-1);
        rewards().setDays(-1);
        PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(1);
        player.open(PopupType::IntegratedReward);
    }
};

INSTANTIATE_TEST_SUITE_P(Replies, RepliesJourneyAttendance, testing::ValuesIn(kSpoilt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneyAttendance, NoMonthIsDrawnThatTheServerNeverSaid) {
    const Player player = logIn({.stage = kStageWithThreeTabs});
    server().arrange(Command::Attendance, GetParam().mishap);
    openAttendance(player);

    refusals::closeTheBox(player);
    EXPECT_EQ(rewards().getMonth(), -1) << "nothing of the spoilt reply is taken for the board";
    EXPECT_FALSE(player.reads("month -1"));
    EXPECT_FALSE(player.sees(kAttendanceTitle));
    saveScreenshot(std::string("spoilt-attendance-") + GetParam().name);

    // The window takes taps: the arrow leads to another tab, and the back key closes it.
    player.tap(kPrevious);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());

    // Opened again, it asks again, and this time the board is the server's.
    openAttendance(player);
    player.settle();
    EXPECT_EQ(server().requests(Command::Attendance).size(), 2u);
    EXPECT_TRUE(player.sees(kAttendanceTitle));
    EXPECT_NE(rewards().getMonth(), -1);
    EXPECT_FALSE(player.reads("month -1"));
}

}  // namespace
