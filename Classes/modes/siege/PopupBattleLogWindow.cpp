/*
 * Shows the base's battle logs as a two-tab list, next to the player's trophies and an attack
 * button. initWindow builds the fixed parts once and ends in selectTap, which puts in a fresh
 * table for the chosen tab; a tap on a tab reaches the same method through onTapMenu. Between taps
 * the window keeps the tab index and the table in sight. The attack button leaves for the opponent
 * search only if some units have been trained.
 */
#include "modes/siege/PopupBattleLogWindow.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/UnitTrainDataManager.h"
#include "engine/text/CharMapLabel.h"
#include "modes/siege/BattleLogTableLayer.h"
#include "modes/siege/SiegeLogSheet.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const PopupRow<PopupBattleLogWindow> kRow{PopupType::BattleLog};

constexpr TextId kFirstTab{8101};
constexpr TextId kTrophies{8110};
constexpr TextId kFindBase{8039};
constexpr TextId kAttack{8109};
constexpr TextId kNoTrainedUnits{8219};

constexpr kit::TabLook kTabLook{.image = "cc_battlelog_tab_normal.png",
                                .pressed = "cc_battlelog_tab_selected.png",
                                .selected = "cc_battlelog_tab_selected.png",
                                .captionSize = 11,
                                .captionColor = palette::kWhite,
                                .selectedColor = palette::kGold};
constexpr kit::ButtonLook kStartLook{
    .image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png", .captionSize = 15};

}  // namespace

void PopupBattleLogWindow::initWindow() {
    SiegeLogSheet::load();
    PopupBaseWindow::initWindow();
    GameDataManager::sharedGameDataManager()->resetBattleLogs();

    m_background = kit::image(this, "cc_train_bg.png");
    m_closeMenu = kit::group(m_background, {}, 2);
    kit::button(m_closeMenu, kit::kCloseButton, {411, 297}, [this] { setDeleted(true); });
    // The position in this row is passed on as the Tab value, so the captions must keep the enum's
    // order. Their text ids are neighbours, 8101 and 8102.
    m_tabs = kit::tabRow(m_background, kTabLook, {kFirstTab, TextId{static_cast<int>(kFirstTab) + 1}}, {56, 294},
                         {78, 0}, [this](int tab) { onTapMenu(tab); });
    for (int tab = 0; tab < m_tabs->getTabCount(); ++tab) m_tabs->getTab(tab)->getCaption()->setPosition(40, 19);

    kit::image(m_background, "cc_battlelog_attack_bg.png", {353, 142});
    kit::label(m_background, kTrophies,
               {.at = {306, 249}, .size = 9, .anchor = anchor::kLeft, .outline = true, .z = 1});
    if (auto* trophies =
            CharMapLabel::create(ResourceManager::getInstance()->GetResourceToString(ResourceType::Trophy, true),
                                 "ui_nonpack/common_number_32pt.png", {10, 16}, '.')) {
        // Anchored at its right edge, so a longer number grows leftwards from x = 397.
        trophies->setAnchorPoint({1, 0.5f});
        trophies->setColor(palette::kGold);
        trophies->setPosition(397, 230);
        m_background->addChild(trophies, 1);
    }
    kit::label(
        m_background, kFindBase,
        {.at = {353, 152}, .size = 12, .color = palette::kDarkBrown, .box = {90, 60}, .align = HAlign::Center, .z = 1});
    m_attackMenu = kit::group(m_background, {}, 1);
    kit::button(m_attackMenu, kStartLook, kAttack, {353, 62}, [this] { onAttack(); });
    // Has to come after the tabs and the background exist, as selectTap uses both. m_tab starts as
    // Defence, so that list opens first.
    selectTap(m_tab);
}

void PopupBattleLogWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupBattleLogWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupBattleLogWindow::onTapMenu(int tab) {
    selectTap(tab);
}

// Replaces the table instead of refilling it, with the count read afresh at each call. A value
// that is neither Defence nor Attack gets a count of 0.
void PopupBattleLogWindow::selectTap(int tab) {
    m_tabs->select(tab);
    m_tab = tab;
    removeAndClear(m_table);
    const GameDataManager& player = *GameDataManager::sharedGameDataManager();
    const int count = tab == Defence ? player.getDefenseLogCount() : tab == Attack ? player.getAttackLogCount() : 0;
    m_table = m_background->addChild(BattleLogTableLayer::create(), 1);
    m_table->initTable(tab, count);
    m_table->setPosition(18, 17);
}

void PopupBattleLogWindow::onAttack() {
    // With a count of 0 the window stays open and only the message appears.
    if (UnitTrainDataManager::sharedUnitTrainDataManager()->succeededTrainUnitCount() > 0) {
        kit::goTo(SceneType::MultiFindUser);
    } else {
        kit::showMessage(kNoTrainedUnits);
    }
}
