/*
 * Fills a list with one button per server and keeps a single selection, which decides whether the
 * connect button can be pressed. Taps and the preselected server both go through select, so
 * highlight, index and button change together. Connecting stores the chosen index with the
 * ServerInfoDataManager and leaves the rest to the title scene, which is either told of the choice
 * or opened.
 */
#include "scenes/lobby/title/PopupServerInfoWindow.h"

#include <fmt/format.h>

#include "data/social/ServerInfoDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/ScrollList.h"

using namespace engine;

namespace {

const PopupRow<PopupServerInfoWindow> kRow{PopupType::ServerInfo};

constexpr TextId kTitle{9400};
constexpr TextId kFull{9402};
constexpr TextId kConnect{9404};
constexpr TextId kClosed{9410};

constexpr std::string_view kRowImage = "title/title_selectserver_list_normal.png";
constexpr kit::ButtonLook kRowLook{.image = kRowImage, .pressed = kRowImage};
constexpr kit::ButtonLook kConnectButton =
    kit::confirmingLook("title/title_b_big_256px_positive_normal.png", "title/title_bt_big_256px_tap.png", 14);

constexpr int kDisabledOpacity = 150;
constexpr Size kRowStep{260, 44};
/// Above the first row, where a new server's mark stands out of it.
constexpr float kNewMarkRoom = 10;

ServerInfoDataManager& servers() {
    return *ServerInfoDataManager::sharedServerInfoDataManager();
}

bool isFull(const ServerInfoData& server) {
    // A server at its limit is full already: 500 users of 500 leave no place.
    return server.m_entryUsers >= server.m_limitUsers;
}

struct Standing {
    kit::Text text;
    Color3 color;
    bool selectable;
};

// The order of the tests decides what a row says. A closed server is closed for everyone; after
// that a player who has a name there sees level and name, even when it is full; only then does a
// full server turn others away. An open server without a name of the player's gets an empty text
// but can be chosen.
Standing standingOn(const ServerInfoData& server) {
    if (!server.m_alive) return {kClosed, palette::kTaupe, false};
    if (!server.m_userName.empty()) {
        return {fmt::format("Lv.{} {}", server.m_userLevel, server.m_userName), palette::kGold, true};
    }
    if (isFull(server)) return {kFull, palette::kRed, false};
    return {"", palette::kGold, true};
}

void setAvailable(kit::Button& button, bool available) {
    button.setEnabled(available);
    // Without this the texts on the button would stay bright while the button itself is dimmed.
    button.setCascadeOpacityEnabled(true);
    button.setOpacity(available ? kOpaque : kDisabledOpacity);
}

void addNewMark(Node* row) {
    auto* mark = kit::image(row, "title/title_news_bg.png", {.at = {13, 40}, .z = 1});
    kit::label(mark, "New", {.at = mark->getContentCenter(), .size = 7});
    mark->setCascadeOpacityEnabled(true);
    // Starts unseen, so the first fade in does not jump. One blink takes 0.5 + 0.2 + 0.5 = 1.2
    // seconds.
    mark->setOpacity(0);
    mark->runAction(act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f))));
}

}  // namespace

void PopupServerInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* frame = kit::image(this, "title/title_common_systempopup_bg.png");
    kit::image(frame, "title/title_generalpopup_title.png", {170, 239});
    kit::label(frame, kTitle, {.at = {170, 249}, .size = 19, .color = palette::kGold});
    auto* paper = kit::image(frame, "title/title_common_systempopup_paper.png", {170, 132});
    m_pServerScrollView = kit::list(paper, {31, 10, 260, 150}, {.cell = kRowStep, .lead = kNewMarkRoom});

    kit::button(frame, kit::kCloseButton, {320, 247}, [this] { setDeleted(true); });
    m_pConnectButton = kit::button(frame, kConnectButton, kConnect, {170, 28}, [this] { onConnect(); });
    // Comes last, because filling the list may select the row of the last server used, and select
    // needs the connect button to exist.
    makeContainer();
}

void PopupServerInfoWindow::makeContainer() {
    if (!check(servers().getServerCount() > 0, "live server is 0")) return;
    m_pServerScrollView->fill(servers().getServerCount(), [this](Node* cell, int index) {
        addRow(cell, index, *servers().getServerInfoData(index));
    });
}

void PopupServerInfoWindow::addRow(Node* cell, int index, const ServerInfoData& server) {
    // Hung by its top left corner, a row's step below the one above.
    auto* row = kit::button(cell, kRowLook, {0, kRowStep.height},
                            [this, index](kit::Button* sender) { onSelected(sender, index); });
    row->setAnchorPoint(anchor::kTopLeft);
    const Standing standing = standingOn(server);
    kit::label(row, server.m_name, {.at = {10, 27}, .size = 14, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(row, standing.text, {.at = {246, 14}, .size = 9, .color = standing.color, .anchor = anchor::kRight});
    setAvailable(*row, standing.selectable);
    if (server.m_new) addNewMark(row);
    // The last server is preselected even when its row cannot be tapped; the connect button then
    // shows whether it can be entered.
    if (index == servers().getLastConnectServerIndex()) select(row, index);
}

void PopupServerInfoWindow::onSelected(Node* row, int index) {
    log("[PopupServerInfoWindow::onSelected]");
    select(row, index);
}

void PopupServerInfoWindow::select(Node* row, int index) {
    // The old highlight hangs on the row selected before, so it is removed there and a new one is
    // made on this row.
    removeAndClear(m_pSelectedHighlight);
    m_pSelectedHighlight =
        kit::image(row, "title/title_selectserver_list_tap.png", {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    m_selectedIndex = index;
    refreshConnectButton();
}

void PopupServerInfoWindow::refreshConnectButton() {
    // An index without a server leaves the button as it was.
    if (const ServerInfoData* server = servers().getServerInfoData(m_selectedIndex)) {
        // Judged from the server's data at the moment of selection, not from the standing its row
        // was built with.
        setAvailable(*m_pConnectButton, server->m_alive && !isFull(*server));
    }
}

void PopupServerInfoWindow::onConnect() {
    log("[PopupServerInfoWindow::onConnect]");
    setDeleted(true);
    // The player is on this server already, so closing the window is all that is needed.
    if (m_selectedIndex == servers().getLastConnectServerIndex()) return;

    // Stored before the scene is told, so that the title finds the new index whichever way it is
    // reached.
    servers().setLastConnectServerIndex(m_selectedIndex);
    auto* scenes = SceneManager::sharedSceneManager();
    // A title already on the screen is refreshed in place; from elsewhere the player is taken to
    // it.
    if (scenes->getCurrentSceneType() == SceneType::Title) {
        scenes->RefreshScene(RefreshCode::ServerChosen);
    } else {
        scenes->changeScene(SceneType::Title);
    }
}
