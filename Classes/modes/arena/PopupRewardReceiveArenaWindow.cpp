/*
 * Lays out the summary of the last arena season: points and rank, plays and best streak on top,
 * and one reward for each of three classes below. initWindow reads the season's figures and each
 * reward from ArenaManager, while the frame, captions, rank labels and OK button come from the
 * base class.
 */
#include "modes/arena/PopupRewardReceiveArenaWindow.h"

#include <fmt/format.h>

#include "data/modes/ArenaManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "ui/PopupTable.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupRewardReceiveArenaWindow> kRow{PopupType::ArenaSeasonReward};

constexpr TextId kTitle{720000003};
constexpr TextId kRankingHeading{8818};
constexpr TextId kParticipationHeading{8819};
constexpr TextId kStreakHeading{8820};
constexpr TextId kPointsCaption{720000007};
constexpr TextId kRankCaption{52509};
constexpr TextId kPlaysCaption{8814};
constexpr TextId kBestStreakCaption{8813};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};

// Shared x positions for headings, figures and rewards; reward class 1 uses index 0, so the array
// needs one entry for each class in the loop of initWindow.
constexpr std::array kColumns{70.0f, 170.0f, 270.0f};

}  // namespace

void PopupRewardReceiveArenaWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const ArenaLastSeasonInfo& season = ArenaManager::sharedInstance()->getLastSeasonRewardInfo();

    Sprite* background = initFrame(kTitle);
    // The dividers stand halfway between columns: 120 between 70 and 170, 220 between 170 and 270.
    for (const float x : {120.0f, 220.0f})
        kit::image(background, "ui_nonpack/common_line_horizontal_292px.png", {x, 133});

    caption(background, formatText(kRankingHeading), {kColumns[0], 197}, 14);
    caption(background, formatText(kParticipationHeading), {kColumns[1], 197}, 14);
    caption(background, formatText(kStreakHeading), {kColumns[2], 197}, 14);
    caption(background, fmt::format("{}/{}", formatText(kPointsCaption), formatText(kRankCaption)), {kColumns[0], 167},
            10);
    caption(background, formatText(kPlaysCaption), {kColumns[1], 167}, 10);
    caption(background, formatText(kBestStreakCaption), {kColumns[2], 167}, 10);
    value(background, UtilString::getNumberString(season.m_score) + formatText(kPoints), {kColumns[0], 152});
    value(background, UtilString::getNumberString(season.m_playCount) + formatText(kTimes), {kColumns[1], 152});
    value(background, UtilString::getNumberString(season.m_bestRelayWins) + formatText(kTimes), {kColumns[2], 152});
    rankLabels(background, {kColumns[0], 137}, season.m_rank, season.m_totalUsers);

    for (int rewardClass = 1; rewardClass <= 3; ++rewardClass) {
        int itemId = 0;
        int count = 0;
        getResourceInfo(rewardClass, itemId, count);
        makeRewardItem(background, {kColumns[rewardClass - 1], 90}, itemId, count);
    }
    addOkButton(background);
}

// Splits ArenaManager's answer into the two out parameters, overwriting whatever they held.
void PopupRewardReceiveArenaWindow::getResourceInfo(int rewardClass, int& itemId, int& count) {
    const SeasonRewards::ItemReward reward = ArenaManager::sharedInstance()->getItemReward(rewardClass);
    itemId = reward.itemId;
    count = reward.count;
}

// ArenaManager is itself the SeasonRewards the base class works with, so this hands out the shared
// instance and no ownership.
SeasonRewards& PopupRewardReceiveArenaWindow::getSeasonRewards() const {
    return *ArenaManager::sharedInstance();
}
