// A result whose yes or no comes as a number that is neither: the player is never shown a win that the server did
// not say.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"

namespace {

constexpr int kStage = 5;  // Past the lessons.
constexpr int kArcher = 110103011;

// The isWin text is pasted into the reply as raw JSON, so one case can send a boolean and another
// a number. A refused outcome must raise a popup.
struct Outcome {
    const char* name;
    const char* isWin;
    bool won;
    bool refused;
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of its
// bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class FuzzJourneyFlags : public Journey, public testing::WithParamInterface<Outcome> {};

TEST_P(FuzzJourneyFlags, ADayBossResultIsAWinOnlyWhenItsFlagSaysYes) {
    const Player player = logIn({.stage = kStage + 1, .things = {kArcher}});
    // A stage is played first because the result layer hangs on the battle's own UI layer. The day
    // boss request is then sent directly, without a day boss fight.
    starts::playStage(player, kStage);

    server().answerWith(Command::DayBossResult, fmt::format(R"({{"is_win": {}}})", GetParam().isWin));
    NetworkManager::sharedNetworkManager()->requestDayBossResult(1, false, 0, 0);
    player.settle();
    const GameUIResultLayer* result = UtilGame::getGameUILayer()->getResultLayer();
    ASSERT_NE(result, nullptr);
    // The result layer is the day boss one even for a refused reply; what changes is that the win
    // stays false and a popup appears.
    EXPECT_EQ(result->getResultType(), ResultType::DayBoss);
    EXPECT_EQ(GameManager::sharedGameManager()->isWin(), GetParam().won);
    EXPECT_EQ(!player.popups().empty(), GetParam().refused) << player.describeScreen();
    if (GetParam().refused) expectInLog("[responseDayBossResult] reply 1200021 lacks");
}

// True and 1 count as a win, 0 as a loss without complaint. Both -1 and 7 are refused, so neither
// passes as true for being nonzero.
INSTANTIATE_TEST_SUITE_P(Results, FuzzJourneyFlags,
                         testing::Values(Outcome{"Yes", "true", true, false}, Outcome{"One", "1", true, false},
                                         Outcome{"Zero", "0", false, false}, Outcome{"MinusOne", "-1", false, true},
                                         Outcome{"Seven", "7", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
