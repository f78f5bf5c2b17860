/*
 * Fills the shared season reward window with the player's last world boss season. The left column
 * holds the ranking side with score, rank and reward, the right one the fights and their reward.
 * The texts come from the season info, the rewards from the manager's totals per reward class, and
 * the frame, captions and button from the base class.
 */
#include "modes/bosses/PopupRewardReceiveWorldBossWindow.h"

#include <fmt/format.h>

#include "data/modes/WorldBossManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupRewardReceiveWorldBossWindow> kRow{PopupType::WorldBossSeasonReward};

constexpr TextId kTitle{720000004};
constexpr TextId kRankingHeading{8818};
constexpr TextId kParticipationHeading{8819};
constexpr TextId kPointsCaption{720000007};
constexpr TextId kRankCaption{52509};
constexpr TextId kFightsCaption{8814};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};

// The class numbers by which WorldBossManager tells the two kinds of reward apart; they are passed
// to getItemReward unchanged.
constexpr int kRankingReward = 1;
constexpr int kParticipationReward = 2;
constexpr float kLeft = 92;
constexpr float kRight = 248;

}  // namespace

void PopupRewardReceiveWorldBossWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const WorldBossLastSeasonInfo& season = WorldBossManager::getInstance()->getLastSeasonRewardInfo();

    Sprite* background = initFrame(kTitle);
    kit::image(background, "ui_nonpack/common_line_horizontal_292px.png", {170, 133});

    caption(background, formatText(kRankingHeading), {kLeft, 197}, 14);
    caption(background, fmt::format("{}/{}", formatText(kPointsCaption), formatText(kRankCaption)), {kLeft, 167}, 10);
    value(background, UtilString::getLongLongNumberString(season.m_score) + formatText(kPoints), {kLeft, 152});
    rankLabels(background, {kLeft, 137}, season.m_rank, season.m_totalPlayers);

    caption(background, formatText(kParticipationHeading), {kRight, 197}, 14);
    caption(background, formatText(kFightsCaption), {kRight, 167}, 10);
    value(background, UtilString::getNumberString(season.m_weeklyCount) + formatText(kTimes), {kRight, 152});

    // Pairs a reward class with the x of its column, so that each reward lands under its own
    // captions. Both outputs start at zero on each pass, so nothing carries over from the ranking
    // reward.
    for (const auto& [rewardClass, x] : {std::pair{kRankingReward, kLeft}, {kParticipationReward, kRight}}) {
        int itemId = 0;
        int count = 0;
        getResourceInfo(rewardClass, itemId, count);
        makeRewardItem(background, {x, 90}, itemId, count);
    }
    addOkButton(background);
}

// Splits the manager's result into two output values; both are overwritten, whatever they held
// before.
void PopupRewardReceiveWorldBossWindow::getResourceInfo(int rewardClass, int& itemId, int& count) {
    const SeasonRewards::ItemReward reward = WorldBossManager::getInstance()->getItemReward(rewardClass);
    itemId = reward.itemId;
    count = reward.count;
}

// Gives the base class the world boss manager as its source of rewards, seen through the
// SeasonRewards interface.
SeasonRewards& PopupRewardReceiveWorldBossWindow::getSeasonRewards() const {
    return *WorldBossManager::getInstance();
}
