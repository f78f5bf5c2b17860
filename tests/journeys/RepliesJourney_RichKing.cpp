// The rich king's wheel when the server's answer names no prize of the wheel: the player hears that it failed, and the
// wheel stops empty-handed instead of turning for ever or stopping on the last spin's prize.
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kSpin{720000340};
constexpr int kStageWithAllTabs = 20;

struct SpoiltPrize {
    const char* name;
    const char* data;
};

void PrintTo(const SpoiltPrize& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltPrize kSpoiltPrizes[]{
    {"NoSlots", R"({"no": 0, "slots": []})"},
    {"NoSlotMarked", R"({"no": 0, "slots": [{"slot_no": 1, "reward": false}, {"slot_no": 2}]})"},
    {"ASlotTheWheelHasNot", R"({"no": 0, "slots": [{"slot_no": 40, "reward": true}]})"},
};

class RepliesJourneyRichKing : public Journey, public testing::WithParamInterface<SpoiltPrize> {};

INSTANTIATE_TEST_SUITE_P(Prizes, RepliesJourneyRichKing, testing::ValuesIn(kSpoiltPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneyRichKing, ASpinWithoutAPrizeOfTheWheelStopsEmptyHanded) {
    const Player player = logIn({.stage = kStageWithAllTabs});
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(5);
    player.open(PopupType::IntegratedReward);
    player.settle();
    server().answerWith(Command::RichKingReward, GetParam().data);
    player.tap(kSpin);

    refusals::closeTheBox(player, 30);
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    EXPECT_TRUE(player.sees(kSpin)) << "the wheel stands ready again";
    saveScreenshot(std::string("spoilt-prize-") + GetParam().name);

    // The next spin wins what the server says.
    player.tap(kSpin);
    player.waitFor(PopupType::Acquire, 30);
    player.tap(kOk);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

}  // namespace
