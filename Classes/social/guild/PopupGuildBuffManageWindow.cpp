/*
 * Builds the guild buff shop: a panel with title and close button, a top layer and a table with
 * one row for each guild template. The table is the only part that is replaced while the window is
 * open, through refreshMain. Enabling, disabling and time steps are passed on by hand to the
 * parts, each behind a null test, because the table may be absent.
 */
#include "social/guild/PopupGuildBuffManageWindow.h"

#include "engine/core/Director.h"
#include "social/guild/GuildBuffManageTableLayer.h"
#include "social/guild/GuildBuffManageTopLayer.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupGuildBuffManageWindow> kRow{PopupType::GuildBuffManage};

constexpr TextId kTitle{52211};

constexpr float kPanelScale = 0.92f;
constexpr Vec2 kTitleAt{27, 289};
constexpr Vec2 kCloseAt{435, 289};
// The table's lower-left corner: left of the screen's centre, above the screen's bottom.
constexpr float kTableLeft = 203;
constexpr float kTableBottom = 32;

}  // namespace

PopupGuildBuffManageWindow::PopupGuildBuffManageWindow() : m_windowSize(winSize()) {}

void PopupGuildBuffManageWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_layer = kit::group(this);
    m_panel = kit::image(m_layer, "ui_nonpack/common_popupmenu_bg.png");
    m_panel->setScale(kPanelScale);
    kit::label(m_panel, kTitle, {.at = kTitleAt, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    initTopMenu();
    initMainMenu();
    m_closeButton = kit::button(m_panel, kit::kCloseButton, kCloseAt, [this] { onClose(); });
}

void PopupGuildBuffManageWindow::initTopMenu() {
    m_topLayer = m_layer->addChild(make<GuildBuffManageTopLayer>(), 1);
    m_topLayer->setPosition(0, 0);
}

// Without guild templates no table is made and m_tableLayer stays null, which the other methods
// allow for.
void PopupGuildBuffManageWindow::initMainMenu() {
    const int count = static_cast<int>(TemplateManager::sharedTemplateManager()->getGuildTemplates().size());
    if (count == 0) return;
    m_tableLayer = m_layer->addChild(make<GuildBuffManageTableLayer>(), 1);
    // Positions count from the screen's centre, so half the height is taken off to measure from
    // the bottom: on a screen 320 high, 32 - 160 puts the table at y -128.
    m_tableLayer->setPosition(-kTableLeft, kTableBottom - m_windowSize.height / 2);
    m_tableLayer->initTable(count);
}

void PopupGuildBuffManageWindow::removeTablelayer() {
    removeAndClear(m_tableLayer);
}

// The old table has to go first, since initMainMenu overwrites the pointer and would leave the old
// rows on screen under the new ones.
void PopupGuildBuffManageWindow::refreshMain() {
    removeTablelayer();
    initMainMenu();
}

void PopupGuildBuffManageWindow::enableTableMenu() {
    if (m_tableLayer) m_tableLayer->enableMenu();
}

void PopupGuildBuffManageWindow::disableTableMenu() {
    if (m_tableLayer) m_tableLayer->disableMenu();
}

// Only the top layer is refreshed; the table keeps its rows until refreshMain.
void PopupGuildBuffManageWindow::refreshResource() {
    if (m_topLayer) m_topLayer->refreshResource();
}

void PopupGuildBuffManageWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_closeButton) m_closeButton->setEnabled(true);
    enableTableMenu();
    if (m_topLayer) m_topLayer->enableLayer();
}

void PopupGuildBuffManageWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_closeButton) m_closeButton->setEnabled(false);
    disableTableMenu();
    if (m_topLayer) m_topLayer->disableLayer();
}

void PopupGuildBuffManageWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (m_tableLayer) m_tableLayer->update(dt);
}

void PopupGuildBuffManageWindow::onClose() {
    setDeleted(true);
}
