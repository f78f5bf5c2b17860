/*
 * Lists the attacks on the base in a popup, with what each one changed and the sum of the
 * trophies. initWindow loads the sheet, builds the frame and its buttons and then calls addRows,
 * which reads the attacks from the player's data once; the rows do not follow later changes.
 * Closing marks the popup as deleted, and the log button also opens the battle log.
 */
#include "modes/siege/PopupAttackAlramWindow.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "modes/siege/SiegeLogSheet.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupAttackAlramWindow> kRow{PopupType::AttackAlarm};

constexpr TextId kTitle{8510};
constexpr TextId kExplanation{8511};
constexpr TextId kOk{610};
constexpr TextId kOpenLog{8516};
constexpr TextId kTotal{8517};
constexpr TextId kSeconds{8026};
constexpr TextId kMinutes{8027};
constexpr TextId kDays{8029};
constexpr TextId kAgo{8045};
constexpr TextId kHoursAgo{8111};

struct Column {
    TextId caption;
    float x;
};
// Each x is the left edge of a caption, counted from the window's own origin. The cells in addRows
// are placed from their row's corner, so moving a column means changing both.
constexpr std::array kColumns{Column{TextId{8512}, -129}, Column{TextId{8513}, -9}, Column{TextId{8514}, 51},
                              Column{TextId{8515}, 111}};

constexpr Color3 kTimeColor{151, 116, 92};
// The lower edges of the rows lie at 36, 11, -14 and so on, each 25 below the last.
constexpr float kFirstRowY = 36;
constexpr float kRowStep = 25;
constexpr float kRowMiddle = 16;

const kit::ButtonLook kFrameButton{
    .image = "upgrade_btn_upgrade_mod_normal.png", .pressed = "upgrade_btn_upgrade_mod_tap.png", .captionSize = 18};

// Zero is neither gain nor loss and stays white.
Color3 trophyColor(int amount) {
    return amount > 0 ? palette::kGold : amount < 0 ? palette::kRed : palette::kWhite;
}

/// A resource's small icon and its amount beside it; without an icon, the amount alone.
void addAmount(Node* row, ResourceType resource, int amount, float iconX, float amountX, Vec2 anchor,
               Color3 color = palette::kWhite) {
    const std::string icon = ResourceManager::getSmallResourceIconName(resource);
    if (!icon.empty()) kit::image(row, icon, {.at = {iconX, kRowMiddle}, .scale = 0.6f});
    kit::label(row, SiegeLogSheet::signedAmount(amount),
               {.at = {amountX, kRowMiddle}, .size = 11, .color = color, .anchor = anchor});
}

}  // namespace

// Shows only the largest unit that is at least 1: 90,000,000 ms is 25 hours and reads as 1 day.
// The text for hours gets no kAgo appended, unlike the other three.
std::string PopupAttackAlramWindow::getPassTime(int milliseconds) {
    const Calendar span(Calendar::Kind::Duration, milliseconds);
    if (span.day >= 1) return formatText(kDays, span.day) + formatText(kAgo);
    if (span.hour >= 1) return formatText(kHoursAgo, span.hour);
    if (span.minute >= 1) return formatText(kMinutes, span.minute) + formatText(kAgo);
    return formatText(kSeconds, span.second) + formatText(kAgo);
}

void PopupAttackAlramWindow::initWindow() {
    // Loaded first, before any images of the window or its rows are made.
    SiegeLogSheet::load();
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/team_popup_bg.png", {.scale = 0.95f});

    m_menu = kit::group(this, {}, 1);
    // Made at the origin and then moved: {170, 100} is the lower left corner, and half the image's
    // size is added to reach the middle.
    kit::button(m_menu, kit::kCloseButton, {0, 0}, [this] { onClose(); })
        ->setPosition(Vec2{170, 100} +
                      kit::sprite("ui_nonpack/b_menu_header_close_normal.png")->getContentSize().center());
    kit::button(m_menu, kFrameButton.captioned(18, palette::kWhite), kOk, {-85, -105}, [this] { onClose(); });
    kit::button(m_menu, kFrameButton, kOpenLog, {85, -105}, [this] { onOpenLog(); });

    kit::label(this, kTitle, {.at = {0, 124}, .size = 22, .color = palette::kRed});
    kit::label(this, kExplanation, {.at = {0, 92}, .size = 12});
    for (const Column& column : kColumns) {
        kit::label(this, column.caption, {.at = {column.x, 70}, .size = 7, .anchor = anchor::kLeft});
    }
    addRows();
}

void PopupAttackAlramWindow::addRows() {
    const GameDataManager& player = *GameDataManager::sharedGameDataManager();
    int total = 0;
    float y = kFirstRowY;
    for (int index = 0; index < player.getEnemyAttackAlramCount(); ++index) {
        const EnemyAttackAlramData* alarm = player.getEnemyAttackAlram(index);
        // A list that runs short of its count is not to be trusted further, not even for the total.
        if (!alarm) return;
        auto* row = kit::sprite("invadeinfo_list_bg.png");
        row->setAnchorPoint(anchor::kBottomLeft);
        // The anchor is the lower left corner, so minus half the width centres the row: 280 wide
        // starts at -140.
        row->setPosition(-row->getContentWidth() / 2, y);
        addChild(row);

        auto* level = kit::image(row, "level_s_bg.png", {16, kRowMiddle});
        kit::label(level, fmt::format("{}", alarm->level), {.at = {8, 6}, .size = 10});
        kit::label(row, alarm->name,
                   {.at = {29, kRowMiddle}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 60});
        kit::label(row, getPassTime(alarm->elapsedTime),
                   {.at = {141, kRowMiddle}, .size = 8, .color = kTimeColor, .anchor = anchor::kRight});
        addAmount(row, ResourceType::Gold, alarm->plunderGold, 155, 164, anchor::kLeft);
        addAmount(row, ResourceType::Key, alarm->plunderKey, 210, 224, anchor::kCenter);
        addAmount(row, ResourceType::Trophy, alarm->trophy, 275, 284, anchor::kLeft, trophyColor(alarm->trophy));
        // Gains and losses cancel out: 12 and -30 give -18, shown in red.
        total += alarm->trophy;
        y -= kRowStep;
    }

    // The line is laid out from right to left, since the sum's width varies. With a sum 40 wide
    // the icon ends at 145 - 40 - 5 = 100, and with an icon 20 wide the caption ends at 100 - 20 -
    // 6 = 74.
    auto* sum = kit::label(this, SiegeLogSheet::signedAmount(total),
                           {.at = {145, -72}, .size = 16, .color = trophyColor(total), .anchor = anchor::kRight});
    const std::string icon = ResourceManager::getSmallResourceIconName(ResourceType::Trophy);
    // The caption is placed from the icon, so without one the sum stands alone.
    if (icon.empty()) return;
    auto* trophy = kit::image(this, icon, {.at = {145 - sum->getContentWidth() - 5, -72}, .anchor = anchor::kRight});
    kit::label(
        this, kTotal,
        {.at = {trophy->getPositionX() - trophy->getContentWidth() - 6, -72}, .size = 8, .anchor = anchor::kRight});
}

void PopupAttackAlramWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // m_menu is null until initWindow has made it.
    if (m_menu) m_menu->resumeListeners();
}

void PopupAttackAlramWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_menu) m_menu->pauseListeners();
}

void PopupAttackAlramWindow::onClose() {
    setDeleted(true);
}

void PopupAttackAlramWindow::onOpenLog() {
    // This popup is marked as deleted before the log opens, so it does not remain beneath it.
    setDeleted(true);
    kit::open(PopupType::BattleLog);
}
