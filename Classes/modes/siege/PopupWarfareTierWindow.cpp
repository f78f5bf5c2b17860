/*
 * Draws a sideways scrolling table of siege tiers, with the lowest tier at the left and tier 1 at
 * the right, and opens it near the player's own column. initWindow builds the frame, then the
 * scroll view with its container, then the columns; each step needs the nodes made by the one
 * before. All figures come from the templates, and the shared siege data tells only which tier and
 * grade are the player's. m_enabled follows enableWindow and disableWindow and decides whether the
 * close button acts.
 */
#include "modes/siege/PopupWarfareTierWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupWarfareTierWindow> kRow{PopupType::WarfareTier};

constexpr TextId kTitle{63114};
constexpr int kFirstTierName = 63250;
constexpr TextId kRank{52509};
// Tier 4 takes text 63203 - 4 = 63199 and tier 8 takes 63195, so these texts run backwards as the
// tier number grows.
constexpr int kLowTierCondition = 63203;  // Less the tier, for the tiers that go by points alone.
constexpr int kResourceItemType = 6;

constexpr Color3 kRewardColor{181, 147, 103};
constexpr float kFirstGradeY = -15;
constexpr float kGradeStep = 16;
constexpr std::array kMarkXs{11.f, 22.f, 33.f, 44.f, 55.f};

/// What it takes to reach a tier. The three best go by place, the others by points alone.
std::string conditionOf(int tier) {
    // Puts the first text on a line of its own and the second below it, after the shared kRank
    // text.
    const auto twoLines = [](int first, int second) {
        return fmt::format("{}\n{} {}", formatText(TextId{first}), formatText(kRank), formatText(TextId{second}));
    };
    switch (tier) {
        case 1: return twoLines(63201, 63204);
        case 2: return twoLines(63200, 63203);
        case 3: return twoLines(63200, 63202);
        default: return formatText(TextId{kLowTierCondition - tier});
    }
}

// Writes the first entry of the grade's season mail at height y of the column, and nothing if
// there is no such mail or its entry is not set. The player's own grade gets a larger number in
// the default colour.
void addReward(Node* column, const WarfareTemplate& grade, float y, bool own) {
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const RewardMailTemplate* mail = tables.findRewardMailTemplate(grade.reward_season_mail_id);
    if (!mail || !mail->items[0].isSet()) return;
    const RewardMailTemplate::Entry& first = mail->items[0];
    // An icon is drawn only for an item of the resource type, whose class_ is then read as the
    // ResourceType. For other items, or an empty icon name, the amount still appears without a
    // picture.
    if (const ItemTemplate* item = tables.findItemTemplate(first.id); item && item->type == kResourceItemType) {
        const std::string icon = ResourceManager::getSmallResourceIconName(ResourceType{item->class_});
        if (!icon.empty()) kit::image(column, icon, {.at = {69, y}, .scale = 0.7f});
    }
    kit::label(column, UtilString::getNumberString(first.count),
               own ? kit::LabelStyle{.at = {74, y}, .size = 10, .anchor = anchor::kLeft}
                   : kit::LabelStyle{.at = {75, y}, .size = 8, .color = kRewardColor, .anchor = anchor::kLeft});
}

}  // namespace

void PopupWarfareTierWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enabled = true;
    __initMainWindow();
    __initContentsLayer();
    __initContentsItems();
}

void PopupWarfareTierWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    m_enabled = true;
}

void PopupWarfareTierWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    m_enabled = false;
}

// While the window is disabled the tap is dropped, so it cannot be deleted through its button at
// that time.
void PopupWarfareTierWindow::_onClose() {
    if (!m_enabled) return;
    setDeleted(true);
}

void PopupWarfareTierWindow::__initMainWindow() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title_big.png", {.at = {237, 267}, .z = 3});
    kit::label(m_background, kTitle, {.at = {237, 277}, .size = 19, .z = 3});
    auto* menu = kit::group(m_background, {}, 1);
    kit::button(menu, kit::kCloseButton, {452, 298}, [this] { _onClose(); });
}

void PopupWarfareTierWindow::__initContentsLayer() {
    m_container = make<Layer>();
    // The container starts at the size of the view; __initContentsItems widens it once the columns
    // are in place.
    m_container->setContentSize(kViewSize);
    m_scrollView = m_background->addChild(make<ScrollView>(kViewSize, m_container));
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setPosition(10, 0);
}

void PopupWarfareTierWindow::__initContentsItems() {
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    // Despite its name the call gives a pointer to the template row, which is null for a player
    // without a tier. Tier and grade then become 0, which the loops below never reach, so nothing
    // is highlighted.
    const WarfareTemplate* mine =
        MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->getMyWarfareTemplateId();
    const int myTier = mine ? mine->type : 0;
    const int myGrade = mine ? mine->class_ : 0;

    for (int tier = kTiers; tier >= 1; --tier) {
        // Tier 8 has its centre at x 78, tier 7 at 214 and tier 1 at 136 * 7 + 78 = 1030.
        const float x = kColumnWidth * static_cast<float>(kTiers - tier) + 78;
        // The focus picture is added before the plate at the same spot, so that it shows as a rim
        // behind it.
        if (tier == myTier) kit::image(m_container, "ui_nonpack/multi_tiericon_bg_focus.png", {x, 185});
        auto* column = kit::image(m_container, "ui_nonpack/multi_tiericon_bg.png", {x, 185});
        kit::image(column, fmt::format("ui_nonpack/multi_tiericon_{:02d}.png", tier), {51, 88});
        kit::label(column, TextId{kFirstTierName + tier}, {.at = {51, 28}, .size = 13, .outline = true});
        kit::label(column, conditionOf(tier), {.at = {51, 10}, .size = 9, .align = HAlign::Center});
        kit::image(column, "ui_nonpack/multi_rewardpopup_name_line.png", {51, -4});

        float y = kFirstGradeY;
        for (int grade = 1; grade <= kGrades; ++grade) {
            const WarfareTemplate* row = tables.findWarfareTemplateWithTier(tier, grade);
            // A grade missing from the templates leaves no gap: y is lowered only after a drawn
            // grade, so the next one takes its place. A full column stands at -15, -31, -47, -63
            // and -79.
            if (!row) continue;
            const bool own = tier == myTier && grade == myGrade;
            if (own) kit::image(column, "ui_nonpack/multi_tiericon_grade_bg_focus.png", {33, y});
            for (int mark = 0; mark < kGrades; ++mark) {
                kit::image(column, "ui_nonpack/multi_tiericon_grade_bg.png",
                           {.at = {kMarkXs[mark], y}, .scale = 0.75f});
                // Fewer marks mean a lower grade: grade 1 lights five, grade 4 lights 5 + 1 - 4 =
                // 2.
                if (mark < kGrades + 1 - grade) {
                    kit::image(column, "ui_nonpack/multi_tiericon_grade_icon.png",
                               {.at = {kMarkXs[mark], y}, .scale = 0.75f, .z = 1});
                }
            }
            addReward(column, *row, y, own);
            y -= kGradeStep;
        }
    }

    const float width = kColumnWidth * kTiers;
    m_container->setContentSize({width, kViewSize.height});
    // The player's column at the left edge, unless the table would end before the view does, as it does for a
    // player of no tier.
    const float offset = std::max(kColumnWidth * static_cast<float>(myTier) - width, kViewSize.width - width);
    m_scrollView->setContentOffset({offset, 0});
}
