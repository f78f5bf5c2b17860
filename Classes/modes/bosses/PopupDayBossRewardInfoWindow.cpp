/*
 * Lays out seven cards, one for each weekday, in a single pass of initWindow. Each column number
 * is turned into the day number used by the boss table, the first matching row is looked up, and
 * its item supplies the icon. Everything hangs under one background node, which the destructor
 * takes down.
 */
#include "modes/bosses/PopupDayBossRewardInfoWindow.h"

#include <fmt/format.h>

#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const PopupRow<PopupDayBossRewardInfoWindow> kRow{PopupType::DayBossRewardInfo};

constexpr TextId kTitle{85008};
constexpr int kFirstShortDayName = 580000000;
constexpr int kDays = 7;

}  // namespace

PopupDayBossRewardInfoWindow::~PopupDayBossRewardInfoWindow() {
    removeAll();
}

// Clearing the pointer makes a second call harmless, and the early return covers a window that was
// never initialised.
void PopupDayBossRewardInfoWindow::removeAll() {
    if (!m_background) return;
    m_background->removeAllChildren();
    m_background->removeFromParent();
    m_background = nullptr;
}

const DayBossTemplate* PopupDayBossRewardInfoWindow::getDayBossTemplateByDay(int day) {
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getDayBossTemplates()) {
        // Several rows may share a day; the first one met wins.
        if (row->type == day) return row;
    }
    return nullptr;
}

void PopupDayBossRewardInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title_big.png", {237, 267});
    kit::label(m_background, kTitle, {.at = {237, 277}, .size = 19});
    kit::image(m_background, "ui_nonpack/common_rewardinfo_paper.png", {237, 129});
    kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { setDeleted(true); });

    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    for (int column = 1; column <= kDays; ++column) {
        // The table counts days from Sunday as 1, while the cards start with Monday: column 1 asks
        // for day 2, column 6 for day 7 and column 7 for day 1.
        const int day = column == kDays ? 1 : column + 1;
        const DayBossTemplate* row = getDayBossTemplateByDay(day);
        const ItemTemplate* item = row ? tables.findItemTemplate(row->display_item_id) : nullptr;
        // A day without a row or a known item leaves a gap; the other cards keep their places,
        // since x depends on the column alone.
        if (!item) continue;
        const float x = 54 + 61.0f * static_cast<float>(column - 1);
        kit::image(m_background, fmt::format("weekboss_rewardinfo_boss0{}.png", column), {x, 154});
        // Shrunk where a long name would run off its card and into its neighbours'.
        kit::label(m_background, row->text2_id, {.at = {x, 226}, .size = 9, .fit = 54});
        kit::image(m_background, "weekboss_rewardinfo_rewardbg.png", {.at = {x, 52}, .scale = 0.8f});
        // An icon can be missing in two ways, as an empty string or as the word "empty"; both
        // leave the bare plate.
        if (!item->icon.empty() && item->icon != "empty") kit::image(m_background, kit::uiFile(item->icon), {x, 52});
        // Here the column is used, not the day, so the names run from 580000001 for Monday to
        // 580000007 for Sunday.
        kit::label(m_background, TextId{kFirstShortDayName + column},
                   {.at = {x, 28}, .size = 7, .color = palette::kBrown});
    }
}
