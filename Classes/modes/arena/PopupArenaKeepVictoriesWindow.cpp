/*
 * Offers to keep the running win streak at a price that depends on its length. The price is worked
 * out by keepCost, shown twice when the window is built, and worked out again when the player
 * chooses to keep. Both answers mark the window deleted and hand the choice to ArenaManager as a
 * bool; keeping does so only after the check for enough diamonds.
 */
#include "modes/arena/PopupArenaKeepVictoriesWindow.h"

#include <fmt/format.h>

#include "data/modes/ArenaManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/Text.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupArenaKeepVictoriesWindow> kRow{PopupType::ArenaKeepVictories};

constexpr TextId kStreakTitle{8831};
constexpr TextId kKeepQuestion{8832};
constexpr TextId kGiveUp{8833};
constexpr TextId kKeep{8834};

// Read afresh from the manager on each call, so the check in onKeep goes by the streak as it
// stands at the press.
int currentCost() {
    return PopupArenaKeepVictoriesWindow::keepCost(ArenaManager::sharedInstance()->getMyCurRelayWinCount());
}

}  // namespace

int PopupArenaKeepVictoriesWindow::keepCost(int streak) {
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    // A base price times a factor looked up for the streak: a base of 10 and a factor of 3 make 30
    // diamonds.
    return globals.m_arenaMaintainCash * globals.getArenaMaintainCash(streak);
}

void PopupArenaKeepVictoriesWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const int streak = ArenaManager::sharedInstance()->getMyCurRelayWinCount();
    const int cost = keepCost(streak);

    auto* frame = kit::image(this, "ui_nonpack/common_systempopup_bg.png");
    const float middle = frame->getContentWidth() / 2;
    auto* title = kit::image(frame, "ui_nonpack/generalpopup_title.png", {middle, 237});
    // The title counts one more than the stored streak, so a streak of 4 is headed by 5, while the
    // price above is taken from the 4.
    kit::label(title, fmt::format("{}{}", streak + 1, formatText(kStreakTitle)),
               {.at = {title->getContentWidth() / 2, 45}, .size = 24, .color = palette::kRed});

    auto* paper = kit::image(frame, "title/title_common_systempopup_paper.png", {middle, 132});
    kit::label(paper, formatText(kKeepQuestion, cost),
               {.at = {paper->getContentWidth() / 2, 115},
                .size = 15,
                .color = palette::kDarkBrown,
                .box = {180, 40},
                .align = HAlign::Center});
    auto* field = kit::image(paper, "title/title_common_textfield_180px.png", {paper->getContentWidth() / 2, 65});
    const Vec2 fieldMiddle = field->getContentCenter();
    kit::image(field, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = fieldMiddle - Vec2{10, 0}, .z = 1});
    // This figure and the one on the button come from the same local value, so the two cannot
    // differ.
    kit::label(field, std::to_string(cost),
               {.at = fieldMiddle + Vec2{10, 0}, .size = 15, .color = palette::kDiamond, .z = 1});

    kit::button(frame, kit::kPlainButton.captioned(14), kGiveUp, {53, 28}, [this] { onGiveUp(); });
    auto* keep = kit::button(frame, {.image = "ui_nonpack/b_big_256px_dia_normal.png", .overlay = kit::kWideButtonTap},
                             {261, 28}, [this] { onKeep(); });
    const Vec2 keepMiddle = keep->getContentCenter();
    kit::image(keep, ResourceManager::getSmallResourceIconName(ResourceType::Diamond),
               {.at = keepMiddle - Vec2{45, 0}, .z = 1});
    kit::label(keep, std::to_string(cost),
               {.at = keepMiddle - Vec2{25, 0}, .size = 16, .color = palette::kDarkBrown, .z = 1});
    kit::label(keep, kKeep, {.at = keepMiddle + Vec2{35, 0}, .size = 14, .color = palette::kDarkBrown, .z = 1});
}

void PopupArenaKeepVictoriesWindow::onKeyReleased(KeyCode) {}

void PopupArenaKeepVictoriesWindow::onKeep() {
    // Too few diamonds leave the window open and nothing is passed on, so the player can still
    // give the streak up. Nothing is deducted here; the manager is only told the choice.
    if (!ResourceManager::getInstance()->IsEnough(ResourceType::Diamond, currentCost(), true)) return;
    setDeleted(true);
    ArenaManager::sharedInstance()->keepVictories(true);
}

// Giving up costs nothing, so it needs no check and always closes the window.
void PopupArenaKeepVictoriesWindow::onGiveUp() {
    setDeleted(true);
    ArenaManager::sharedInstance()->keepVictories(false);
}
