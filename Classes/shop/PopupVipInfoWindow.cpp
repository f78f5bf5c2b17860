/*
 * Pages through the VIP levels with two arrows and redraws the page for the level held in m_level.
 * The frame, the player's own line and the arrows are built once; after that showLevel() clamps
 * the level and refreshVipBenefitInfo() redoes the heading, the benefit list and the daily reward.
 * The texts and numbers come from the VIP manager and the template tables. The manager has to be
 * told the level before its benefits are counted or read, and the nodes must exist before the
 * first refresh.
 */
#include "shop/PopupVipInfoWindow.h"

#include <algorithm>
#include <cmath>

#include "data/shop/VipDataManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "templates/shop/VipEffectTemplate.h"
#include "templates/shop/VipTemplate.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupVipInfoWindow> kRow{PopupType::VipInfo};

constexpr TextId kTitle{710000064};
constexpr TextId kDailyRewards{710000017};
constexpr TextId kDailyNote{710000016};
constexpr TextId kMyVip{710000063};
constexpr TextId kMissing{710000022};
constexpr TextId kMore{710000025};
constexpr TextId kRange{710000026};
constexpr TextId kFrom{710000027};
// Base of a run of text ids to which the shown level is added: level 1 reads 710000030 and level
// 15 reads 710000044.
constexpr int kLevelTitles = 710000029;

constexpr Color3 kMissingColor{20, 216, 251};
constexpr Size kBenefitView{285, 178};
// Two columns of 142 take 284 of the view's 285, so a wider cell would be cut at the right edge.
constexpr float kCellWidth = 142;
constexpr float kCellHeight = 50;
// Three rows of two cells need 150 of the view's 178, while a fourth row would need 200; six
// places is therefore the most that shows whole without scrolling.
constexpr int kPlacesWithoutScroll = 6;
constexpr float kRewardScale = 0.85f;
// Bounds the index into the mail's items, so it must not exceed the length of that array.
constexpr int kRewards = 5;
// Compared with std::string::size(), which counts bytes, so a name with multibyte characters
// reaches the limit with fewer letters.
constexpr std::size_t kLongName = 32;

VipDataManager& vip() {
    return *VipDataManager::sharedVipDataManager();
}

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

std::string grouped(int number) {
    return UtilString::getNumberString(number);
}

/// A reward with its tooltip: the picture that a held reward shows.
Node* rewardWithTooltip(const ItemTemplate& item, int count, int index) {
    Node* sprite = TeamUIManager::getRewardItemSprite(item.id, count, EItemBackgroundType::Slot, true);
    if (!sprite) return nullptr;
    // The tooltip hangs on the reward, which is drawn at 0.85. Each column lies 40 further right,
    // and that is about 47 in the reward's own units, so taking off 47 per column (415, 368, 321)
    // keeps the tooltip at one x whichever column is held.
    auto* tooltip = kit::nineSlice(sprite, "ui_nonpack/tooltip_bg.png", {210, 70},
                                   {.at = {415.0f - (index % 3) * 47.0f, 24}, .z = 10});
    const Vec2 middle = tooltip->getContentSize().center();
    // Without an icon the tooltip still appears with its two texts.
    if (Node* icon = TeamUIManager::getRewardItemSprite(item.id, 0, EItemBackgroundType::Slot, false)) {
        tooltip->addChild(icon);
        icon->setPosition({middle.x - 75, middle.y});
    }
    kit::label(tooltip, item.text1_id,
               {.at = {middle.x - 40, middle.y + 20},
                .size = 11,
                .color = palette::kGold,
                .anchor = anchor::kLeft,
                .fit = 140});
    kit::label(tooltip, item.text3_id,
               {.at = {middle.x - 40, middle.y + 10}, .size = 9, .anchor = anchor::kTopLeft, .box = {130, 60}});
    return sprite;
}

}  // namespace

PopupVipInfoWindow::~PopupVipInfoWindow() = default;

void PopupVipInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initBackground();
    initPlayerLine();
    kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { setDeleted(true); });
    initArrows();
    m_dailyReward = kit::group(this, {-284, -160}, 1);
    // A player at level 0 has no page of his own and starts on page 1; all others start on their
    // own level.
    m_level = std::max(vip().getVipLevel(), kFirstLevel);
    refreshVipBenefitInfo();
}

void PopupVipInfoWindow::initBackground() {
    m_background = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    kit::label(m_background, kTitle, {.at = {7, 298}, .size = 19, .color = palette::kGold, .anchor = anchor::kLeft});
    m_bigIconBackground = kit::image(m_background, "ui_nonpack/vipinfo_vipicon_b_bg.png", {88, 227});
    // Left empty here, as are the level title and the arrows' labels; the first refresh fills
    // them.
    m_requirement = kit::label(m_background, "", {.at = {88, 176}, .size = 8, .color = palette::kTaupe, .fit = 140});
    m_dailyRewardBackground = kit::image(m_background, "ui_nonpack/vipinfo_dailyrewards_bg.png", {88, 102});
    kit::label(m_background, kDailyRewards, {.at = {88, 156}, .size = 13, .color = palette::kGold, .fit = 140});
    kit::label(m_background, kDailyNote, {.at = {88, 143}, .size = 7, .fit = 140});
    kit::image(m_background, "ui_nonpack/common_rewardpopup_title_big.png", {.at = {304, 246}, .scale = 0.62f});
    m_levelTitle = kit::label(m_background, "", {.at = {304, 253}, .size = 15});
    kit::nineSlice(m_background, "ui_nonpack/common_area_bg_sp9_bg.png", {295, 190},
                   {.at = {155, 228}, .anchor = anchor::kTopLeft});
}

// Uses the player's real level, not the page shown, and runs once, so turning pages leaves this
// line alone.
void PopupVipInfoWindow::initPlayerLine() {
    const int level = vip().getVipLevel();
    if (level == 0) {
        kit::image(m_background, "ui_nonpack/vipinfo_vipicon_s_zero.png", {82, 26});
    } else {
        auto* icon = kit::image(m_background, "ui_nonpack/vipinfo_vipicon_s_bg.png", {82, 26});
        kit::overlay(icon, fmt::format("ui_nonpack/vipinfo_vipicon_s_{:02}.png", level));
    }
    kit::label(m_background, kMyVip,
               {.at = {24, 26}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 46});
    auto* gauge = kit::image(m_background, "ui_nonpack/vipinfo_vipgauge_b_bg.png", {247, 26});
    auto* bar =
        kit::image(gauge, "ui_nonpack/vipinfo_vipgauge_b_bar.png", {.at = {2, 2}, .anchor = anchor::kBottomLeft});
    // Crops the bar instead of scaling it, so its drawing is not squeezed: a ratio of 0.25 leaves
    // 74 of 296. With its lower left corner fixed it fills to the right, and the clamp keeps the
    // crop within the picture.
    bar->setTextureRect({0, 0, 296 * std::clamp(vip().getVipGagePercent(), 0.0f, 1.0f), 12});

    const int counter = vip().getDiamondBuyCount();
    const int needed = vip().getNeedNextVipLevelDiamond();
    // A negative need is written as 0.
    kit::label(m_background, formatPattern("%s/%s", grouped(counter), grouped(std::max(needed, 0))),
               {.at = {247, 26}, .size = 9});
    // With 700 bought and 1000 needed this says 300; once the count passes the need it stays at 0
    // instead of going negative.
    kit::label(m_background, formatText(kMissing, grouped(std::max(needed - counter, 0))),
               {.at = {440, 26}, .size = 9, .color = kMissingColor, .anchor = anchor::kRight});
    kit::label(m_background, kMore, {.at = {458, 26}, .size = 9, .anchor = anchor::kRight, .fit = 17});
}

void PopupVipInfoWindow::initArrows() {
    const kit::ButtonLook arrow{.image = "ui_nonpack/multi_unitsetting_arrow_normal.png",
                                .pressed = "ui_nonpack/multi_unitsetting_arrow_tap.png"};
    // The handler reads m_level when tapped, not when built, so one button serves every page.
    m_previous = kit::button(m_background, arrow, {15, 160}, [this] { showLevel(m_level - 1); });
    // Both arrows use one picture; this one is mirrored.
    m_previous->setScaleX(-1);
    m_next = kit::button(m_background, arrow, {459, 160}, [this] { showLevel(m_level + 1); });
    const kit::LabelStyle style{.size = 8, .color = palette::kGold, .box = {24, 20}, .fit = 24};
    kit::LabelStyle previous = style;
    previous.at = {15, 188};
    previous.anchor = {0.6f, 0.5f};
    previous.align = HAlign::Center;
    m_previousLabel = kit::label(m_background, "", previous);
    kit::LabelStyle next = style;
    next.at = {456, 188};
    next.anchor = {0.3f, 0.5f};
    next.align = HAlign::Center;
    m_nextLabel = kit::label(m_background, "", next);
}

void PopupVipInfoWindow::showLevel(int level) {
    // Holds the page within 1 to 15 even if an arrow is tapped at the end of the range: 0 becomes
    // 1 and 16 becomes 15.
    m_level = std::clamp(level, kFirstLevel, kLastLevel);
    refreshVipBenefitInfo();
}

void PopupVipInfoWindow::refreshVipBenefitInfo() {
    refreshVipLevel();
    refreshBenefitList();
    refreshDailyReward();
}

void PopupVipInfoWindow::refreshVipLevel() {
    // The last page's number is a child of this background and would stay beneath the new one.
    m_bigIconBackground->removeAllChildren();
    kit::image(m_bigIconBackground, fmt::format("ui_nonpack/vipinfo_vipicon_b_{:02}.png", m_level), {61, 45});
    for (Node* node : {static_cast<Node*>(m_previous), static_cast<Node*>(m_previousLabel), static_cast<Node*>(m_next),
                       static_cast<Node*>(m_nextLabel)}) {
        // All four are shown first and then hidden at the ends, so an arrow hidden on page 1 is
        // back on page 2.
        node->setVisible(true);
    }
    if (m_level <= kFirstLevel) {
        m_previous->setVisible(false);
        m_previousLabel->setVisible(false);
    }
    if (m_level > kLastLevel - 1) {
        m_next->setVisible(false);
        m_nextLabel->setVisible(false);
    }
    const VipTemplate* row = vip().findVipDataByVipLevel(m_level);
    if (!row) return;
    // Neighbouring levels have neighbouring names; a hidden arrow has no neighbour to name.
    const int name = static_cast<int>(row->vip_name_text_id);
    m_previousLabel->setText(m_level > kFirstLevel ? formatText(TextId{name - 1}) : "");
    m_nextLabel->setText(m_level < kLastLevel ? formatText(TextId{name + 1}) : "");
    // The last level has no next one to bound it, so its text names just the lower limit.
    m_requirement->setText(m_level == kLastLevel ? formatText(kFrom, row->buy_dia_min)
                                                 : formatText(kRange, row->buy_dia_min, row->buy_dia_max));
}

void PopupVipInfoWindow::refreshBenefitList() {
    m_levelTitle->setText(formatText(TextId{kLevelTitles + m_level}));
    // A new view is made for each page, so neither the cells nor the scroll position of the
    // previous level carry over.
    if (m_benefits) m_benefits->removeFromParent();
    m_benefits = m_background->addChild(make<ScrollView>(kBenefitView));
    m_benefits->setDirection(ScrollView::Direction::Vertical);
    m_benefits->setPosition({160, 44});

    // Selects the level inside the manager; the count and the entries read below belong to this
    // selection, so it has to come first.
    vip().setVipBenefitData(m_level);
    const int count = vip().getVipBenefitDataCount();
    // Dividing by 2.0f keeps the half that ceil() rounds up: 5 benefits give 3 rows and a height
    // of 150, where whole-number division would lose the last row.
    const float height = kCellHeight * std::ceil(count / 2.0f);
    m_benefits->setContainerSize({kBenefitView.width, height});
    Node* container = m_benefits->getContainer();
    for (int i = 0; i < count; ++i) {
        const VipEffectTemplate* effect = vip().getVipBenefitData(i);
        // The place stays empty, since positions follow i; later cells do not move up.
        if (!effect) continue;
        // The y axis points up, so rows are counted down from the container's top. With 5 benefits
        // the fifth (i = 4) hangs from y = 150 - 2 * 50 = 50 and ends at the container's foot.
        auto* cell =
            kit::image(container, "ui_nonpack/vipinfo_benefitlist_bg.png",
                       {.at = {(i % 2) * kCellWidth, height - (i / 2) * kCellHeight}, .anchor = anchor::kTopLeft});
        const std::string name = formatText(effect->vip_effect_text_ids[0]);
        kit::label(cell, name,
                   {.at = {50, 37},
                    .size = name.size() >= kLongName ? 9.0f : 10.0f,
                    .color = palette::kGold,
                    .anchor = anchor::kLeft,
                    .fit = 88});
        const std::string value = grouped(effect->vip_effect_value);
        kit::label(cell, value, {.at = {50, 19}, .size = 19, .anchor = anchor::kLeft});
        const auto digits = static_cast<float>(value.size());
        // The unit text is set behind the number by an estimate of its width, 12 per character and
        // less once there are four or more. Three characters put it at 50 + 36 = 86, five at 50 +
        // 5 * 10.5 = 102.5.
        kit::label(
            cell, effect->vip_effect_text_ids[1],
            {.at = {50 + digits * (12 - 1.5f * std::floor(digits / 4)), 19}, .size = 13, .anchor = anchor::kLeft});
        kit::image(cell, kit::uiFile(effect->vip_effect_icon_00), {26, 26});
    }
    // An odd last cell takes the place of two. A longer list opens at its first row too: at (0, 0) it would open at
    // its foot, the level's first benefits out of sight and the top row cut by the frame.
    const int places = count + count % 2;
    // Four rows give 178 - 200 = -22, which puts the container's top level with the view's; a
    // single row gives 128, which lifts the short list up to the same edge.
    m_benefits->setContentOffset({0, kBenefitView.height - height});
    // Five benefits count as six places and stay still; seven count as eight and can be dragged.
    m_benefits->setTouchEnabled(places > kPlacesWithoutScroll);
}

void PopupVipInfoWindow::refreshDailyReward() {
    // Comes before the lookups, so a level without a reward mail shows none and not those of the
    // page before.
    m_dailyReward->removeAllChildren();
    const VipTemplate* row = vip().findVipDataByVipLevel(m_level);
    const RewardMailTemplate* mail = row ? tables().findRewardMailTemplate(row->daily_reward_mail_00) : nullptr;
    if (!mail) return;
    int place = 0;
    for (int i = 0; i < kRewards; ++i) {
        const RewardMailTemplate::Entry& entry = mail->items[i];
        // An id of 0 ends the list, so nothing behind it is read.
        if (entry.id == 0) break;
        const ItemTemplate* item = tables().findItemTemplate(entry.id);
        if (!item) continue;
        Node* normal = TeamUIManager::getRewardItemSprite(item->id, entry.count, EItemBackgroundType::Slot, true);
        if (!normal) continue;
        // Three rewards go in the upper row and the rest below: place 2 lands at (174, 112), place
        // 3 at (94, 72). The place advances just for rewards actually drawn, so a skipped entry
        // leaves no gap.
        const Vec2 at = place < 3 ? Vec2{94 + 40.0f * place, 112} : Vec2{94 + 40.0f * (place - 3), 72};
        // The tooltip is part of the pressed face, so it shows while the reward is held; the tap
        // handler is empty.
        auto* button = kit::faceButton(m_dailyReward, normal, rewardWithTooltip(*item, entry.count, place), at, {});
        button->setScale(kRewardScale);
        button->setSound(SoundId::None);
        ++place;
    }
}
