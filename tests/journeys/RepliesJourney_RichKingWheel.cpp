// The rich king's wheel asked for before a spin, answered without a prize on it: the player hears that it failed, no
// spin is spent on a wheel that shows nothing, and the next spin goes as ever.
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

using RichKingWheelJourney = Journey;

constexpr TextId kOk{610};
constexpr TextId kSpin{720000340};
constexpr int kStageWithAllTabs = 20;

TEST_F(RichKingWheelJourney, AWheelWithoutPrizesSpendsNoSpin) {
    const Player player = logIn({.stage = kStageWithAllTabs});
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(5);
    player.open(PopupType::IntegratedReward);
    player.settle();
    server().answerWith(Command::RichKingRewardInfo, R"({"no": 0, "slots": []})");
    player.tap(kSpin);

    refusals::closeTheBox(player, 30);
    player.wait(2);
    player.settle();
    EXPECT_TRUE(server().requests(Command::RichKingReward).empty()) << "no spin was spent";
    EXPECT_TRUE(player.sees(kSpin)) << "the wheel stands ready again";

    player.tap(kSpin);
    player.waitFor(PopupType::Acquire, 30);
    player.tap(kOk);
    EXPECT_EQ(server().requests(Command::RichKingReward).size(), 1u);
}

}  // namespace
