// The guild window's benefits, ranking and search tabs.
#include <fmt/format.h>

#include <tuple>

#include "data/social/GuildDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/guild/GuildTableLayer.h"
#include "social/guild/PopupGuildWindow.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/GuildTemplate.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

constexpr TextId kBenefitsTitle{52009};
constexpr TextId kBenefitsHelp{52210};
constexpr TextId kActiveBuffs{52010};
constexpr TextId kPassiveBuffs{52011};
constexpr TextId kMembersHeading{52204};
constexpr TextId kMemberCap{7677};
constexpr TextId kTotal{52508};
constexpr TextId kWeekly{52507};
constexpr TextId kRankHeading{52509};
constexpr TextId kGuildHeading{565};
constexpr TextId kPointsHeading{52205};
constexpr TextId kRecommended{52201};
constexpr TextId kTypeAName{52517};
constexpr TextId kSearchButton{52518};

// Centres of neighbouring columns lie this far apart, so the bars stand at x 63, 150, 237 and so
// on. The buffs and member caps use the same step from 65.
constexpr float kColumnStep = 87;
constexpr float kBarBottom = 123;
constexpr float kIconStep = 16;
constexpr int kLongestName = 20;
constexpr engine::Color3 kPlaceholderColor{112, 93, 78};

const kit::TabLook kRankingTab{.image = "ui_nonpack/guild_rank_tab_normal.png",
                               .selected = "ui_nonpack/guild_rank_tab_selected.png",
                               .captionSize = 10,
                               .captionColor = palette::kGold,
                               .selectedColor = palette::kGold};

constexpr float kSelectedCaptionScale = 1.2f;

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

/// A buff of the benefits grid: its icon, over the pressed frame while it is held. It does nothing itself; the
/// window's touch shows what it does, so the touch goes on to the window.
void addBenefitItem(Node* menu, const BuffTemplate* buff, std::string_view pressedFrame, Vec2 at, std::string name) {
    // A level row may name a buff that the template table lacks; its place in the grid then stays
    // empty, and the touch lookup has to accept that no item of that name exists.
    if (!buff) return;
    Sprite* normal = kit::sprite(kit::uiFile(buff->buff_icon));
    Sprite* pressed = kit::sprite(pressedFrame);
    kit::overlay(pressed, kit::uiFile(buff->buff_icon));
    kit::Button* item = kit::faceButton(menu, normal, pressed, at, {});
    item->setSwallowsTouches(false);
    // The tag carries the buff's id, which touchBenefitItem hands to the tooltip. The name carries
    // the kind and the column, which is how __GetTouchedBenefitItem finds the item again.
    item->setTag(buff->id);
    item->setName(name);
}

}  // namespace

// Benefits

void PopupGuildWindow::initGuildBenefit() {
    kit::label(m_content, kBenefitsTitle,
               {.at = {22, 258}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(m_content, kBenefitsHelp, {.at = {22, 228}, .size = 9, .anchor = anchor::kLeft, .box = {150, 40}});

    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    const auto& levels = tables.getGuildTemplates();
    // Without a guild the level counts as 0, so a table that begins at level 1 shows no column as
    // the current one.
    const int myLevel = guilds().hasGuild() ? guilds().getMyGuildLevel() : 0;
    m_benefitMenu = kit::group(m_content, {}, 1);
    int column = 0;
    for (const auto& [level, row] : levels) {
        // The position in the table decides which column is last, not the level number, so a
        // longer table moves the special layout along with it.
        const bool last = column == static_cast<int>(levels.size()) - 1;
        const float x = 63 + kColumnStep * column;
        auto* bar = kit::image(m_content,
                               level == myLevel ? "ui_nonpack/guild_benefit_grade_bg_current.png"
                                                : "ui_nonpack/guild_benefit_grade_bg_normal.png",
                               {.at = {x, kBarBottom}, .anchor = anchor::kBottom});
        // The bar is anchored at its bottom, so the scale makes it grow upwards only: column 0
        // keeps its height and column 3 stands at 1.6 times it.
        bar->setScaleY(1 + 0.2f * column);
        // Icons climb 16 per column, but the last one sits lower to leave room for its name and
        // points above the icon's foot. With five columns the last is column 4: 123 + 48 - 6 =
        // 165, its name at 190 and its points at 180, while column 2 has its icon and name at 155
        // and its points at 145.
        const float y = last ? kBarBottom + kIconStep * (column - 1) - 6 : kBarBottom + kIconStep * column;
        kit::image(m_content, kit::uiFile(row->icon), {.at = {x, y}, .anchor = anchor::kBottom});
        kit::label(m_content, row->text1_id, {.at = {x, last ? y + 25 : y}, .size = 9});
        // The first column shows no guild points; the later ones show the row's minimum, with icon
        // and number centred together as one group.
        if (column > 0) {
            auto* icon = kit::image(m_content, "ui_nonpack/common_icon_guildpoint.png");
            auto* points = kit::label(m_content, UtilString::getNumberString(row->min_guildpoint),
                                      {.size = 9, .color = palette::kGold});
            kit::lineUp({icon, points}, {x, last ? y + 15 : y - 10}, anchor::kCenter);
        }

        const float itemX = 65 + kColumnStep * column;
        // The names are built from the column, counted from 0, as "active00" and "passive00" for
        // the first. __GetTouchedBenefitItem builds the same names, so both formats must change
        // together.
        addBenefitItem(m_benefitMenu, tables.findBuffTemplate(row->active_buff),
                       "ui_nonpack/icon_guildbuff_active_tap.png", {itemX, 93}, fmt::format("active{:02d}", column));
        addBenefitItem(m_benefitMenu, tables.findBuffTemplate(row->passive_buff1),
                       "ui_nonpack/icon_guildbuff_passive_tap.png", {itemX, 53}, fmt::format("passive{:02d}", column));
        kit::label(m_content, formatText(kMemberCap, row->max_guilduser), {.at = {itemX, 23}, .size = 9});
        ++column;
    }

    // Each entry holds the height of a dividing line, the height of its heading and the text. The
    // heading heights 93, 53 and 23 repeat those of the active buffs, passive buffs and member
    // caps above, so moving a row means changing both places.
    for (const auto& [line, heading, caption] :
         {std::tuple{113.f, 93.f, kActiveBuffs}, std::tuple{73.f, 53.f, kPassiveBuffs},
          std::tuple{33.f, 23.f, kMembersHeading}}) {
        kit::image(m_content, "ui_nonpack/guild_benefit_line.png", {.at = {22, line}, .anchor = anchor::kLeft})
            ->setScaleX(107);
        kit::label(m_content, caption,
                   {.at = {22, heading}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kLeft});
    }
}

// Looks the items up by name instead of keeping a list of them. The level is the column counted
// from 0, not the guild level: 2 asks for "active02" and then "passive02".
Node* PopupGuildWindow::__GetTouchedBenefitItem(int level, Vec2 point) const {
    if (!m_benefitMenu) return nullptr;
    // Item boxes are relative to the menu, so the point is moved from the background's space into
    // the menu's before the test.
    const Vec2 inMenu = point - m_benefitMenu->getPosition();
    for (const char* kind : {"active", "passive"}) {
        Node* item = m_benefitMenu->getChildByName(fmt::format("{}{:02d}", kind, level));
        if (item && item->getBoundingBox().contains(inMenu)) return item;
    }
    return nullptr;
}

// Tries the columns from left to right and stops at the first item hit. The point serves for the
// hit test and the location for placing the tooltip; a touch beside all items opens nothing.
void PopupGuildWindow::touchBenefitItem(Vec2 point, Vec2 location) {
    const int levels = static_cast<int>(TemplateManager::sharedTemplateManager()->getGuildTemplates().size());
    for (int level = 0; level < levels; ++level) {
        if (Node* item = __GetTouchedBenefitItem(level, point)) {
            return SceneManager::sharedSceneManager()->ShowToolTip(item->getTag(), location);
        }
    }
}

// Ranking

void PopupGuildWindow::initGuildRanking() {
    if (!TemplateManager::sharedTemplateManager()->getGlobalTemplate()) return;
    // The handler only sends a request. The look of the row and m_selectedRankingTab are set by
    // refreshRankingTap, which runs below whenever the tab is built.
    m_rankingTabs = kit::tabRow(m_content, kRankingTab, {kTotal, kWeekly}, {68, 247}, {94, 0}, [this](int tab) {
        if (tab == 0) onTapRankingTotal();
        if (tab == 1) onTapRankingWeekly();
    });
    for (int tab = 0; tab < m_rankingTabs->getTabCount(); ++tab) {
        kit::Button* button = m_rankingTabs->getTab(tab);
        button->setPressedImage(kit::sprite("ui_nonpack/guild_rank_tab_tap.png"));
        static_cast<Sprite*>(button->getPressedImage())->setColor(palette::kPressed);
    }
    // This has to come before the table is made, because initTable is told from
    // m_selectedRankingTab whether the list is the weekly one.
    refreshRankingTap(CookieManager::sharedCookieManager()->isGuildRankingTypeWeekly() ? 1 : 0);

    kit::nineSlice(m_content, "ui_nonpack/common_area_bg_sp9_bg.png", {445, 220},
                   {.at = {14, 14}, .anchor = anchor::kBottomLeft});
    kit::label(m_content, kRankHeading, {.at = {38, 223}, .size = 8, .color = palette::kGrey});
    kit::label(m_content, kGuildHeading,
               {.at = {73, 223}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft});
    kit::label(m_content, kMembersHeading, {.at = {245, 223}, .size = 8, .color = palette::kGrey});
    kit::label(m_content, kPointsHeading,
               {.at = {310, 223}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft});

    // Without guilds no table is made, and the tab keeps just its headings.
    if (const int count = guilds().getGuildDataCount(); count > 0) {
        auto* table = make<GuildTableLayer>(GuildTableType::Ranking);
        // The table is new at each build, so it gets the remembered page before it lays out its
        // rows.
        table->setPage(m_rankingPage);
        table->initTable(count, m_selectedRankingTab == 1);
        placeTable(table, {18, 18});
    }
}

// Changes only the look and the remembered tab and sends no request, so it can be called while the
// tab is being built. Numbers other than 0 and 1 are ignored, as is a call before the tab row
// exists.
void PopupGuildWindow::refreshRankingTap(int tab) {
    if ((tab != 0 && tab != 1) || !m_rankingTabs) return;
    removeTooltip();
    m_rankingTabs->select(tab);
    for (int other = 0; other < m_rankingTabs->getTabCount(); ++other) {
        m_rankingTabs->getTab(other)->getCaption()->setScale(other == tab ? kSelectedCaptionScale : 1);
    }
    m_selectedRankingTab = tab;
}

void PopupGuildWindow::onTapRankingTotal() {
    // The page is reset before the request goes out, so the table built from the reply begins at
    // the page that was asked for, which is 1.
    restartRanking();
    NetworkManager::sharedNetworkManager()->requestGuildList(1, false);
}

void PopupGuildWindow::onTapRankingWeekly() {
    restartRanking();
    NetworkManager::sharedNetworkManager()->requestGuildList(1, true);
}

void PopupGuildWindow::restartRanking() {
    // The table that the reply replaces hands its page on, so it starts over too.
    m_rankingPage = 1;
    // m_table is shared by the window's tabs, so its type is checked before the page of a ranking
    // is set on it.
    if (m_table && m_table->getType() == GuildTableType::Ranking) m_table->setPage(1);
}

// Search

void PopupGuildWindow::initGuildSearch() {
    if (!TemplateManager::sharedTemplateManager()->getGlobalTemplate()) return;
    kit::nineSlice(m_content, "ui_nonpack/common_area_bg_sp9_bg.png", {205, 35},
                   {.at = {91, 220}, .anchor = anchor::kBottomLeft});
    // A box left from an earlier build is removed first, so that m_nameBox refers to the one box
    // on show.
    removeAndClear(m_nameBox);
    m_nameBox = m_content->addChild(VHEditBox::create());
    m_nameBox->initEditBox("ui_nonpack/alpha_edit.png", {.size = {205, 34},
                                                         .fontSize = 12,
                                                         .placeholder = formatText(kTypeAName),
                                                         .placeholderColor = kPlaceholderColor,
                                                         .maxLength = kLongestName,
                                                         .position = {199, 238}});
    m_searchButton =
        kit::button(m_content, kit::kPlainButton.captioned(12), kSearchButton, {304, 239}, [this] { onGuildSearch(); });
    // With the left anchor, 304 is the button's left edge, 8 to the right of the name field's
    // background, which ends at 91 + 205 = 296.
    m_searchButton->setAnchorPoint(anchor::kLeft);

    kit::label(m_content, kRecommended,
               {.at = {24, 200}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::nineSlice(m_content, "ui_nonpack/common_area_bg_sp9_bg.png", {445, 178},
                   {.at = {14, 14}, .anchor = anchor::kBottomLeft});
    // The search tab lists the same guild data as the ranking tab, but as a Search table, without
    // a page or a weekly form.
    if (const int count = guilds().getGuildDataCount(); count > 0) {
        auto* table = make<GuildTableLayer>(GuildTableType::Search);
        table->initTable(count, false);
        placeTable(table, {18, 18});
    }
    // The tab can be built while the window is disabled, and the new button and name box would
    // otherwise start out usable.
    if (!isEnable()) disableGuildSearchMenu();
}

void PopupGuildWindow::onGuildSearch() {
    const std::string name = m_nameBox ? m_nameBox->getText() : "";
    // A missing box gives an empty name, and the first test then ends the condition before
    // m_nameBox is used. Text equal to the placeholder counts as nothing typed.
    if (name.empty() || name == m_nameBox->getPlaceHolder()) return kit::showMessage(kTypeAName);
    // Both controls are shut off before the request is sent, so a second search cannot start while
    // the first one waits. A refusal turns them on again.
    disableGuildSearchMenu();
    onRefusal(this, Command::GuildSearch, [this] { enableGuildSearchMenu(); });
    NetworkManager::sharedNetworkManager()->requestGuildSearch(name);
}

// The button stays visible but takes no taps, while the name box is hidden altogether. Either may
// be null, since another tab may have been the one built.
void PopupGuildWindow::disableGuildSearchMenu() {
    if (m_searchButton) m_searchButton->setEnabled(false);
    if (m_nameBox) m_nameBox->setVisible(false);
}

void PopupGuildWindow::enableGuildSearchMenu() {
    if (m_searchButton) m_searchButton->setEnabled(true);
    if (m_nameBox) m_nameBox->setVisible(true);
}
