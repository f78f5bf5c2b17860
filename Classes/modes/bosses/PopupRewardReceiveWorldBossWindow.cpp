#include "modes/bosses/PopupRewardReceiveWorldBossWindow.h"

#include <fmt/format.h>

#include "data/modes/WorldBossManager.h"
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

const PopupRow<PopupRewardReceiveWorldBossWindow> kRow{PopupType::WorldBossSeasonReward};

constexpr TextId kTitle{720000004};
constexpr TextId kRankingHeading{8818};
constexpr TextId kParticipationHeading{8819};
constexpr TextId kPointsCaption{720000007};
constexpr TextId kRankCaption{52509};
constexpr TextId kFightsCaption{8814};
constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kTimes{8805};
constexpr TextId kOk{610};

constexpr int kRankingReward = 1;
constexpr int kParticipationReward = 2;
constexpr float kLeft = 92;
constexpr float kRight = 248;

}  // namespace

std::pair<std::string, std::string> PopupRewardReceiveWorldBossWindow::rankLine(int rank, int totalPlayers) {
    std::string rankText = "-";
    float share = 0;
    if (totalPlayers >= 1 && totalPlayers < rank) {
        rankText = UtilString::getNumberString(rank);
    } else if (totalPlayers >= 1) {
        share = static_cast<float>(rank - 1) / static_cast<float>(totalPlayers) * 100;
        if (Util::isBelow(share, 0.0f)) share = 0;
        if (rank > 0) rankText = UtilString::getNumberString(rank);
    }
    return {rankText + formatText(kPlace), fmt::format("({:.1f}%)", share)};
}

void PopupRewardReceiveWorldBossWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const WorldBossLastSeasonInfo& season = WorldBossManager::getInstance()->getLastSeasonRewardInfo();

    auto* background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(background, "ui_nonpack/common_rewardpopup_title.png", {170, 240});
    kit::label(background, kTitle, {.at = {170, 249}, .size = 19, .color = palette::kGold});
    kit::image(background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    kit::image(background, "ui_nonpack/common_line_horizontal_292px.png", {170, 133});

    const auto caption = [background](const std::string& text, float x, float y, float size) {
        kit::label(background, text, {.at = {x, y}, .size = size, .color = palette::kBrown});
    };
    const auto value = [background](const std::string& text, float x, float y) {
        kit::label(background, text, {.at = {x, y}, .size = 12, .color = palette::kDarkBrown});
    };

    caption(formatText(kRankingHeading), kLeft, 197, 14);
    caption(fmt::format("{}/{}", formatText(kPointsCaption), formatText(kRankCaption)), kLeft, 167, 10);
    value(UtilString::getLongLongNumberString(season.m_score) + formatText(kPoints), kLeft, 152);
    const auto [rank, share] = rankLine(season.m_rank, season.m_totalPlayers);
    kit::label(background, rank,
               {.at = {kLeft, 137}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(background, share,
               {.at = {kLeft, 137}, .size = 9, .color = palette::kDarkBrown, .anchor = anchor::kLeft});

    caption(formatText(kParticipationHeading), kRight, 197, 14);
    caption(formatText(kFightsCaption), kRight, 167, 10);
    value(UtilString::getNumberString(season.m_weeklyCount) + formatText(kTimes), kRight, 152);

    for (const auto& [rewardClass, x] : {std::pair{kRankingReward, kLeft}, {kParticipationReward, kRight}}) {
        int itemId = 0;
        int count = 0;
        getResourceInfo(rewardClass, itemId, count);
        makeRewardItem(background, {x, 90}, itemId, count);
    }

    m_okMenu = kit::group(background, {}, 1);
    kit::button(m_okMenu, kit::plainLook("title/title_b_big_156px_normal.png", "title/title_b_big_156px_tap.png", 18),
                kOk, {170, 28}, [this] { onOk(); });
}

void PopupRewardReceiveWorldBossWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_okMenu) m_okMenu->resumeListeners();
}

void PopupRewardReceiveWorldBossWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_okMenu) m_okMenu->pauseListeners();
}

void PopupRewardReceiveWorldBossWindow::getResourceInfo(int rewardClass, int& itemId, int& count) {
    const SeasonRewards::ItemReward reward = WorldBossManager::getInstance()->getItemReward(rewardClass);
    itemId = reward.itemId;
    count = reward.count;
}

void PopupRewardReceiveWorldBossWindow::makeRewardItem(Sprite* parent, Vec2 position, int itemId, int count) {
    if (!parent) return;
    kit::rewardGlow(parent, {.at = position, .scale = 0.85f});
    if (Node* reward = TeamUIManager::getRewardItemSprite(itemId, count, EItemBackgroundType::Slot, true)) {
        parent->addChild(reward, 1);
        reward->setPosition(position);
    }
}

void PopupRewardReceiveWorldBossWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    kit::playClick();
    onOk();
}

void PopupRewardReceiveWorldBossWindow::onOk() {
    WorldBossManager::getInstance()->removeAllRewardTemplateId();
    setDeleted(true);
}
