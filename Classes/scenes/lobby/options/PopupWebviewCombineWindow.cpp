/*
 * Shows a web page below a header bar with a back and a close button. pageAddress gathers the
 * platform, account and world from the managers and adds them to the page's address together with
 * an MD5 fingerprint. The web view's callbacks do little beyond logging: a finished load sets a
 * flag, and the next update reads it and shows or hides the back button. The static getters need
 * no window, so the address can be built without opening one.
 */
#include "scenes/lobby/options/PopupWebviewCombineWindow.h"

#include <fmt/format.h>

#include <array>

#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Url.h"
#include "engine/widgets/WebView.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupWebviewCombineWindow> kRow{PopupType::WebCombinedNotice};

constexpr TextId kTitle{720000738};
constexpr TextId kBack{720000737};

constexpr float kHeaderHeight = 44;
constexpr std::string_view kGameNumberSetting = "web_game_number";

struct PlatformCode {
    std::string_view name;
    int code;
};
constexpr std::array kPlatformCodes{PlatformCode{"GP", 7}, PlatformCode{"FB", 4}, PlatformCode{"NV", 2},
                                    PlatformCode{"GC", 6}, PlatformCode{"GS", 99}};
constexpr int kOtherPlatform = 99;

constexpr std::string_view kHome = "ui_nonpack/browser_b_home_normal.png";
constexpr std::string_view kClose = "ui_nonpack/browser_b_close_normal.png";

/// Held, a header button shows its picture on the lit square.
Sprite* pressedFace(std::string_view picture) {
    Sprite* face = kit::sprite("ui_nonpack/browser_b_tap.png");
    kit::overlay(face, picture);
    return face;
}

/// The query carries the platform account id, which signs the player in, so the log sees the address without it.
/// The reader's query is appended with "&", so it is cut there too when the service's address has no query.
std::string withoutQuery(const std::string& url) {
    // "page?x=1&id=5" becomes "page". When none of the marks occurs, find_first_of gives npos and
    // substr returns the whole address.
    return url.substr(0, url.find_first_of("?&#"));
}

}  // namespace

// Looks the name up in the table: "FB" gives 4, and a name that is not listed gives 99, the same
// code as "GS".
int PopupWebviewCombineWindow::getPlatformCode() {
    const std::string& platform = PlatformManager::getInstance()->getSelectedDevicePlatform();
    const auto row = std::ranges::find(kPlatformCodes, platform, &PlatformCode::name);
    return row == kPlatformCodes.end() ? kOtherPlatform : row->code;
}

std::string PopupWebviewCombineWindow::getPlatformSerialNumber() {
    return PlatformManager::getInstance()->getSelectedDevicePlatformId();
}

int PopupWebviewCombineWindow::getWorld() {
    // A negative server id is sent as world 0.
    return std::max(0, ServerInfoDataManager::sharedServerInfoDataManager()->getSelectedServerID());
}

std::string PopupWebviewCombineWindow::getGameSerialNumber() {
    return NetworkManager::sharedNetworkManager()->getUUID();
}

std::string PopupWebviewCombineWindow::pageAddress() {
    const int platform = getPlatformCode();
    const std::string platformId = getPlatformSerialNumber();
    const int world = getWorld();
    const std::string account = getGameSerialNumber();
    // The fingerprint covers the raw values in exactly this order and with nothing between them,
    // while the query below carries the two ids escaped. Platform 7, id "ab", world 3 and account
    // "u1" hash the setting's text followed by "7ab3u1". Changing the order or hashing the escaped
    // ids would give a different fingerprint for the same reader.
    const std::string fingerprint = Util::getMD5(
        fmt::format("{}{}{}{}{}", settings::get(kGameNumberSetting), platform, platformId, world, account));
    return fmt::format("{}&qrx_ptype={}&qrx_pusn={}&qrx_world={}&qrx_gusn={}&qrx_fp={}",
                       PopupManager::sharedPopupManager()->getCombineNoticeURL(), platform, percentEncode(platformId),
                       world, percentEncode(account), fingerprint);
}

void PopupWebviewCombineWindow::initWindow() {
    log("[PopupWebviewCombineWindow::initWindow] Start");
    PopupBaseWindow::initWindow();
    // The header is built before the web view exists, which is why refreshMenuback has to accept a
    // null m_webView.
    initHeader();

    const Size window = winSize();
    m_webView = kit::screenGroup(this)->addChild(make<WebView>(Size{window.width, window.height - kHeaderHeight}));
    m_webView->setName("page");
    // The view is shorter than the window by the header, so its centre drops by half of that. In a
    // window 320 high it is 276 high and centred at 138, reaching from 0 up to 276, where the
    // header begins.
    m_webView->setPosition(window.width / 2, window.height / 2 - kHeaderHeight / 2);
    m_webView->setScalesPageToFit(true);
    // Returning true lets each address load; the callback is here for the log.
    m_webView->onShouldStartLoading = [](const std::string& url) {
        log("PopupWebviewCombineWindow::onWebViewShouldStartLoading, url is {}", withoutQuery(url));
        return true;
    };
    m_webView->onDidFinishLoading = [this](const std::string& url) {
        log("PopupWebviewCombineWindow::onWebViewDidFinishLoading, url is {}", withoutQuery(url));
        m_pageFinished = true;
    };
    // A failed load leaves m_pageFinished alone, so the back button keeps the state it had.
    m_webView->onDidFailLoading = [](const std::string& url) {
        log("PopupWebviewCombineWindow::onWebViewDidFailLoading, url is {}", withoutQuery(url));
    };
    // Loading starts only after the callbacks are set, so none of the first page's events is
    // missed.
    m_webView->loadURL(pageAddress());
    log("[PopupWebviewCombineWindow::initWindow] End");
}

void PopupWebviewCombineWindow::initHeader() {
    const Size window = winSize();
    auto* header = kit::screenGroup(this, 1);
    auto* bar = kit::image(header, "ui_nonpack/browser_header_bg.png");
    // Stretched in width only, so the bar spans the window and keeps its own height.
    bar->setScaleX(window.width / bar->getContentWidth());
    bar->setPosition(window.width / 2, window.height - bar->getContentHeight() / 2);
    kit::label(header, kTitle,
               {.at = {window.width / 2, window.height - kHeaderHeight / 2}, .size = 24, .color = palette::kGold});

    m_backButton = kit::faceButton(header, kit::sprite(kHome), pressedFace(kHome), {}, [this] { onHome(); });
    kit::label(m_backButton, kBack, {.at = m_backButton->getContentCenter(), .size = 11});
    // With the anchor in the button's top left corner, the window's corner can be used as the
    // position whatever the picture's size. The close button does the same on the right.
    m_backButton->setAnchorPoint(anchor::kTopLeft);
    m_backButton->setPosition(0, window.height);
    auto* close = kit::faceButton(header, kit::sprite(kClose), pressedFace(kClose), {}, [this] { onClose(); });
    close->setAnchorPoint(anchor::kTopRight);
    close->setPosition(window.width, window.height);
    refreshMenuback();
}

// Clears the flag before refreshing, so one finished load leads to one refresh.
void PopupWebviewCombineWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_pageFinished) return;
    m_pageFinished = false;
    refreshMenuback();
}

void PopupWebviewCombineWindow::refreshMenuback() {
    m_backButton->setVisible(m_webView && m_webView->canGoBack());
}

void PopupWebviewCombineWindow::onHome() {
    // Steps back one page, not to the first. The history is asked again because the button's
    // visibility is refreshed only after a finished load and may lag behind.
    if (m_webView->canGoBack()) m_webView->goBack();
}

void PopupWebviewCombineWindow::onClose() {
    setDeleted(true);
}
