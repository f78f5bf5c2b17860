#include "modes/arena/PopupRewardReceiveArenaWindow.h"

#include <fmt/format.h>

#include "data/modes/ArenaManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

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
constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};
constexpr TextId kOk{610};

constexpr std::array kColumns{70.0f, 170.0f, 270.0f};

}  // namespace

void PopupRewardReceiveArenaWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const ArenaLastSeasonInfo& season = ArenaManager::sharedInstance()->getLastSeasonRewardInfo();

    auto* background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(background, "ui_nonpack/common_rewardpopup_title.png", {170, 240});
    kit::label(background, kTitle, {.at = {170, 249}, .size = 19, .color = palette::kGold});
    kit::image(background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    for (const float x : {120.0f, 220.0f}) kit::image(background, "ui_nonpack/common_line_horizontal_292px.png", {x, 133});

    const auto caption = [background](const std::string& text, float x, float y, float size) {
        kit::label(background, text, {.at = {x, y}, .size = size, .color = palette::kBrown});
    };
    const auto value = [background](const std::string& text, float x, float y) {
        kit::label(background, text, {.at = {x, y}, .size = 12, .color = palette::kDarkBrown});
    };
    caption(formatText(kRankingHeading), kColumns[0], 197, 14);
    caption(formatText(kParticipationHeading), kColumns[1], 197, 14);
    caption(formatText(kStreakHeading), kColumns[2], 197, 14);
    caption(fmt::format("{}/{}", formatText(kPointsCaption), formatText(kRankCaption)), kColumns[0], 167, 10);
    caption(formatText(kPlaysCaption), kColumns[1], 167, 10);
    caption(formatText(kBestStreakCaption), kColumns[2], 167, 10);
    value(UtilString::getNumberString(season.m_score) + formatText(kPoints), kColumns[0], 152);
    value(UtilString::getNumberString(season.m_playCount) + formatText(kTimes), kColumns[1], 152);
    value(UtilString::getNumberString(season.m_bestRelayWins) + formatText(kTimes), kColumns[2], 152);

    const int total = season.m_totalUsers;
    const int rank = season.m_rank;
    std::string rankText = "-";
    float ratio = 0;
    if (total >= 1 && total < rank) {
        rankText = UtilString::getNumberString(rank);
    } else if (total >= 1) {
        ratio = static_cast<float>(rank - 1) / static_cast<float>(total) * 100;
        if (Util::isBelow(ratio, 0.0f)) ratio = 0;
        if (rank >= 1) rankText = UtilString::getNumberString(rank);
    }
    kit::label(background, rankText + formatText(kPlace),
               {.at = {kColumns[0], 137}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(background, fmt::format("({:.1f}%)", ratio),
               {.at = {kColumns[0], 137}, .size = 9, .color = palette::kDarkBrown, .anchor = anchor::kLeft});

    for (int rewardClass = 1; rewardClass <= 3; ++rewardClass) {
        int itemId = 0;
        int count = 0;
        getResourceInfo(rewardClass, itemId, count);
        makeRewardItem(background, {kColumns[rewardClass - 1], 90}, itemId, count);
    }

    kit::button(background,
                kit::plainLook("title/title_b_big_156px_normal.png", "title/title_b_big_156px_tap.png", 18), kOk,
                {170, 28}, [this] { onOk(); })
        ->setZOrder(1);
}

void PopupRewardReceiveArenaWindow::getResourceInfo(int rewardClass, int& itemId, int& count) {
    const SeasonRewards::ItemReward reward = ArenaManager::sharedInstance()->getItemReward(rewardClass);
    itemId = reward.itemId;
    count = reward.count;
}

void PopupRewardReceiveArenaWindow::makeRewardItem(Node* parent, Vec2 position, int itemId, int count) {
    if (!parent) return;
    kit::rewardGlow(parent, {.at = position, .scale = 0.85f});
    if (Node* reward = TeamUIManager::getRewardItemSprite(itemId, count, EItemBackgroundType::Slot, true)) {
        parent->addChild(reward, 1);
        reward->setPosition(position);
    }
}

void PopupRewardReceiveArenaWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    kit::playClick();
    onOk();
}

void PopupRewardReceiveArenaWindow::onOk() {
    ArenaManager::sharedInstance()->removeAllRewardTemplateId();
    setDeleted(true);
}
