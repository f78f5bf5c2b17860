/*
 * Supplies the shared parts of a season reward popup: the frame, the OK button, the text styles,
 * the rank line and the reward icons. initFrame returns the background that the other builders
 * take as their parent, so it comes first. The OK button and the Back key both end in onOk, which
 * clears the pending rewards and marks the window as deleted.
 */
#include "modes/PopupSeasonRewardWindow.h"

#include <fmt/format.h>

#include "data/modes/Ranking.h"
#include "data/modes/SeasonRewards.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {
constexpr TextId kPlace{8803};
constexpr TextId kOk{610};
}  // namespace

Sprite* PopupSeasonRewardWindow::initFrame(TextId title) {
    auto* background = kit::image(this, "ui_nonpack/common_new_systempopup_bg.png");
    kit::image(background, "ui_nonpack/common_rewardpopup_title.png", {170, 240});
    kit::label(background, title, {.at = {170, 249}, .size = 19, .color = palette::kGold});
    kit::image(background, "ui_nonpack/common_systempopup_paper.png", {170, 132});
    return background;
}

void PopupSeasonRewardWindow::addOkButton(Node* background) {
    // The button sits in a group of its own, kept in m_okMenu so that its listeners can be paused
    // and resumed with the window.
    m_okMenu = kit::group(background, {}, 1);
    kit::button(m_okMenu, kit::plainLook("title/title_b_big_156px_normal.png", "title/title_b_big_156px_tap.png", 18),
                kOk, {170, 28}, [this] { onOk(); });
}

void PopupSeasonRewardWindow::caption(Node* background, const std::string& text, Vec2 at, float size) {
    kit::label(background, text, {.at = at, .size = size, .color = palette::kBrown});
}

void PopupSeasonRewardWindow::value(Node* background, const std::string& text, Vec2 at) {
    kit::label(background, text, {.at = at, .size = 12, .color = palette::kDarkBrown});
}

// Without a valid rank or any players, the ordinal becomes "-", still followed by the place text.
// The share is formatted to one decimal in either case, so a ratio of 12.34 shows as "(12.3%)".
std::pair<std::string, std::string> PopupSeasonRewardWindow::rankLine(int rank, int totalPlayers) {
    const std::string rankText = totalPlayers >= 1 && rank >= 1 ? UtilString::getOrdinalString(rank) : "-";
    return {rankText + formatText(kPlace), fmt::format("({:.1f}%)", rankingRatio(rank, totalPlayers))};
}

void PopupSeasonRewardWindow::rankLabels(Node* background, Vec2 at, int rank, int totalPlayers) {
    const auto [rankText, share] = rankLine(rank, totalPlayers);
    // Both labels share one point: the rank ends there and the share begins there, so they stay
    // side by side whatever their lengths.
    kit::label(background, rankText, {.at = at, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(background, share, {.at = at, .size = 9, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
}

void PopupSeasonRewardWindow::makeRewardItem(Node* parent, Vec2 position, int itemId, int count) {
    if (!parent) return;
    kit::rewardGlow(parent, {.at = position, .scale = 0.85f});
    // If no sprite comes back for the item, just the glow is shown. The sprite is added at order
    // 1.
    if (Node* reward = TeamUIManager::getRewardItemSprite(itemId, count, EItemBackgroundType::Slot, true)) {
        parent->addChild(reward, 1);
        reward->setPosition(position);
    }
}

void PopupSeasonRewardWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // The menu is null until addOkButton has run, and the window may be enabled or disabled before
    // that.
    if (m_okMenu) m_okMenu->resumeListeners();
}

void PopupSeasonRewardWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_okMenu) m_okMenu->pauseListeners();
}

void PopupSeasonRewardWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    // The key does not go through the button, so the click sound is played here.
    kit::playClick();
    onOk();
}

void PopupSeasonRewardWindow::onOk() {
    getSeasonRewards().removeAllRewardTemplateId();
    setDeleted(true);
}
