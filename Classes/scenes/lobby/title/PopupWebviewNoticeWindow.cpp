/*
 * Shows one web page taken from PopupManager, a notice or an event depending on the popup's type.
 * initWindow copies the page into m_page, builds the buttons and loads the address. Closing the
 * page marks the popup deleted and then asks PopupManager for the next one, so a run of pages is a
 * chain of popups, each opened by the one before it.
 */
#include "scenes/lobby/title/PopupWebviewNoticeWindow.h"

#include "data/player/GameDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/widgets/WebView.h"
#include "scenes/lobby/SceneTitle.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupWebviewNoticeWindow> kNoticeRow{PopupType::WebNotice};
const PopupRow<PopupWebviewNoticeWindow> kEventRow{PopupType::WebEvent};

constexpr TextId kDetails{6981};
constexpr TextId kNotAgain{6982};
constexpr TextId kClose{8909};

constexpr kit::ButtonLook kCheckBox{.image = "ui_nonpack/checkbox_unchecked.png",
                                    .pressed = "ui_nonpack/checkbox_checked.png"};

constexpr float kButtonRow = 33;

}  // namespace

void PopupWebviewNoticeWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const auto* popups = PopupManager::sharedPopupManager();
    m_page = isEvent() ? popups->getCurrentEvent() : popups->getCurrentNotice();
    // Without a current page the window removes itself before it has any button, and it does not
    // ask for a next page.
    if (m_page.kind == NoticeInfo::Kind::None) return setDeleted(true);

    // The frame is as tall as the window, so it stays centred: raised, its rim and the top of the page would leave the
    // screen.
    auto* frame = kit::image(this, "ui_nonpack/common_popupmenu_bg.png");
    if (!m_page.link.empty()) {
        kit::button(frame, kit::kConfirmButton.captioned(13), kDetails, {314, kButtonRow}, [this] { onDetail(); });
    }
    if (isEvent()) initViewCheckBox(frame);
    kit::button(frame, kit::kPlainButton.captioned(13), kClose, {398, kButtonRow}, [this] { onClose(); });

    log("[PopupWebviewNoticeWindow::initWindow] url : {}", m_page.url);
    auto* view = frame->addChild(make<WebView>(Size{400, 240}));
    view->setPosition(frame->getContentWidth() / 2, 180);
    view->loadURL(m_page.url);
}

void PopupWebviewNoticeWindow::initViewCheckBox(Node* frame) {
    log("[PopupWebviewNoticeWindow::initViewCheckBox]");
    kit::button(frame, kCheckBox, {50, kButtonRow}, [this] { onCheck(); });
    kit::label(frame, kNotAgain,
               {.at = {70, kButtonRow}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft});
}

void PopupWebviewNoticeWindow::onKeyReleased(KeyCode key) {
    // The back key closes events only; on a notice it does nothing here.
    if (key != KeyCode::Back || !isEvent() || !acceptsTaps()) return;
    kit::playClick();
    onClose();
}

void PopupWebviewNoticeWindow::onDetail() const {
    log("[PopupWebviewNoticeWindow::onDetail]");
    openUrl(m_page.link);
}

void PopupWebviewNoticeWindow::onCheck() {
    log("[PopupWebviewNoticeWindow::onCheck]");
    // The window is still read after this: m_page.url just below and m_type in showNextPage. It
    // relies on setDeleted not destroying it at once.
    setDeleted(true);
    auto* player = GameDataManager::sharedGameDataManager();
    player->addNoticeInfoData(m_page.url);
    player->saveClientData();
    showNextPage();
}

void PopupWebviewNoticeWindow::onClose() {
    log("[PopupWebviewNoticeWindow::onClose]");
    setDeleted(true);
    showNextPage();
}

void PopupWebviewNoticeWindow::showNextPage() {
    auto* popups = PopupManager::sharedPopupManager();
    if (!isEvent()) {
        popups->showNextNotice();
    } else if (!popups->showNextEvent()) {
        // No event is left. If the title is no longer the current scene, the chain simply ends
        // here.
        if (auto* title = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>())
            title->requestServerList();
    }
}
