/*
 * Builds the quit question at once with a bundled banner, then replaces that banner through two
 * chained requests: the first brings JSON with three addresses, the second the picture itself. The
 * picture is saved to a file, and the banner button is rebuilt from it. Replies can come in after
 * the popup has been closed, so the steps of the chain check for deletion. The two link addresses
 * stay empty until the JSON arrives, and until then the buttons that use them simply close the
 * popup.
 */
#include "scenes/lobby/options/PopupExitWindow.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "foundation/UtilJson.h"
#include "net/platform/PushManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupExitWindow> kRow{PopupType::Exit};

constexpr TextId kQuestion{629};
constexpr TextId kTitle{642};
constexpr TextId kMoreGames{6978};
constexpr TextId kQuit{6979};

constexpr Color3 kQuestionColor{103, 63, 52};

constexpr std::string_view kHostSetting = "banner_host";
constexpr std::string_view kDefaultHost = "http://127.0.0.1:10005";
constexpr int kServiceNumber = 27;
constexpr int kMarket = 12;
constexpr std::string_view kImageTag = "exitBanner.png";

constexpr float kBannerWidth = 200;
constexpr float kBannerLift = 30;
constexpr float kRequestDelay = 0.2f;

constexpr kit::ButtonLook kPageButton{.image = "title/title_b_big_256px_general_normal.png",
                                      .overlay = "title/title_b_big_256px_tap.png",
                                      .captionSize = 14};
constexpr kit::ButtonLook kQuitButton{.image = "title/title_b_big_156px_negative_normal.png",
                                      .overlay = "title/title_b_big_156px_tap.png",
                                      .captionSize = 14,
                                      .captionColor = palette::kWhite};
constexpr kit::ButtonLook kCloseButton{.image = "title/title_b_menu_header_close_normal.png",
                                       .pressed = "title/title_b_menu_header_close_tap.png"};

/// The service's addresses come over plain HTTP, so one that could name a local file or a command counts as absent.
void take(const Json::Value& reply, std::string_view key, bool (*acceptable)(std::string_view), std::string& into) {
    // A missing, empty or refused value leaves `into` untouched, so an address field that was
    // empty stays empty and its button opens nothing.
    if (std::string value = UtilJson::asString(reply, key); !value.empty() && acceptable(value))
        into = std::move(value);
}

}  // namespace

void PopupExitWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "title/title_common_systempopup_bg.png");
    const Size size = m_background->getContentSize();

    auto* paper = kit::image(m_background, "title/title_common_systempopup_paper.png", {size.width / 2, 146});
    kit::label(paper, kQuestion, {.at = {paper->getContentWidth() / 2, 22}, .size = 16, .color = kQuestionColor});
    auto* plate = kit::image(m_background, "title/title_generalpopup_title.png", {size.width / 2, size.height - 4});
    kit::label(plate, kTitle, {.at = {plate->getContentWidth() / 2, 40}, .size = 22, .color = palette::kGold});

    // This first call uses the bundled picture that `m_bannerImage` starts with, so there is a
    // banner before any reply and also when a request fails.
    initLinkButton();

    kit::button(m_background, kPageButton, kMoreGames, {96, 32}, [this] { onEtc(); });
    m_quitButton = kit::button(m_background, kQuitButton, kQuit, {size.width - 70, 32}, [this] { onQuit(); });
    kit::button(m_background, kCloseButton, {size.width - 14, size.height - 14}, [this] { onClose(); });

    // The request waits 0.2 seconds after the layout, and `getBannerUrl` then gives up if the
    // popup was closed in the meantime.
    runAction(act::after(kRequestDelay, [this] { getBannerUrl(); }));
}

void PopupExitWindow::onKeyReleased(KeyCode key) {
    // Back is ignored until the picture request has been answered, whether with a picture or with
    // a failure. Other keys do nothing.
    if (key != KeyCode::Back || !m_bannerAnswered) return;
    setDeleted(true);
}

void PopupExitWindow::onClose() {
    setDeleted(true);
}

void PopupExitWindow::onEtc() {
    // With no accepted address nothing is opened, but the popup closes all the same.
    if (!m_pageUrl.empty()) openUrl(m_pageUrl);
    setDeleted(true);
}

void PopupExitWindow::onLink() {
    if (!m_linkUrl.empty()) openUrl(m_linkUrl);
    setDeleted(true);
}

void PopupExitWindow::onQuit() {
    // Keeps a second tap from ending the session and the director twice.
    if (isDeleted()) return;
    setDeleted(true);
    m_quitButton->setEnabled(false);
    PushManager::getInstance()->adbrixEndSessionCall();
    Director::get().end();
}

void PopupExitWindow::getBannerUrl() {
    if (isDeleted()) return;
    const std::string url = fmt::format("{}/Service/Game.aspx?ssn={}&market={}",
                                        settings::get(kHostSetting, kDefaultHost), kServiceNumber, kMarket);
    // The callback captures `this` and may be due long after the popup has gone, hence
    // `whileAlive`. The deletion check in the handler covers the time in which the popup is marked
    // but still exists.
    HttpClient::get().send(
        {.url = url}, whileAlive(this, [this](const HttpResponse& response) { onHttpRequestJsonCompleted(response); }));
}

void PopupExitWindow::onHttpRequestJsonCompleted(const HttpResponse& response) {
    if (isDeleted()) return;
    if (!response.succeeded()) {
        return assertFailed("[VHHttpClient::onHttpRequestCompleted] response->isSucceed is failed!");
    }
    const std::optional<Json::Value> parsed = UtilJson::parse(response.body);
    // Valid JSON that is not an object, such as a list or a bare number, is refused too, because
    // the lookups below go by key.
    if (!parsed || !parsed->isObject()) {
        return assertFailed("[VHHttpClient::onHttpRequestCompleted] json parse fail!!");
    }
    const Json::Value& reply = *parsed;
    // The picture is fetched by the program itself and must be a web link, while the two addresses
    // handed to `openUrl` may also lead to a store.
    take(reply, "ImageURL", isWebLink, m_imageUrl);
    take(reply, "PageURL", isWebOrStoreLink, m_pageUrl);
    take(reply, "LinkURL", isWebOrStoreLink, m_linkUrl);
    getBannerImage();
}

void PopupExitWindow::getBannerImage() {
    if (isDeleted()) return;
    // Without a usable address the request cannot be made, and its failure is the answer.
    HttpClient::get().send(
        {.url = m_imageUrl, .tag = std::string(kImageTag)},
        whileAlive(this, [this](const HttpResponse& response) { onHttpRequestImageCompleted(response); }));
}

void PopupExitWindow::onHttpRequestImageCompleted(const HttpResponse& response) {
    // Set before the checks below, so that a failed download or an unreadable picture also frees
    // the Back key.
    m_bannerAnswered = true;
    if (isDeleted()) return;
    log("response code: {}", response.status);
    if (!response.succeeded()) {
        log("response failed");
        log("error buffer: {}", response.error);
        return;
    }
    std::optional<Image> picture = Image::decode(response.body);
    if (!picture || picture->isEmpty()) return logError("[PopupExitWindow] the banner is no picture");
    // Makes the whole picture opaque, whatever transparency it was sent with.
    for (Color4& pixel : picture->pixels()) pixel.a = 255;
    // The tag given with the request comes back in the response and serves as the file name, here
    // `exitBanner.png` in the writable folder.
    const std::string path = files::writablePath() + response.request.tag;
    if (!picture->save(path)) return logError("[PopupExitWindow] could not save the banner as {}", path);
    // The file of an earlier opening has the same name.
    TextureCache::get().remove(path);
    // Must be set before the rebuild, because `initLinkButton` takes its image from this field.
    m_bannerImage = path;
    initLinkButton();
}

void PopupExitWindow::initLinkButton() {
    if (isDeleted()) return;
    // There is no old button on the first call. Later the previous one is removed, so that two
    // banners never lie on top of each other.
    if (m_bannerButton) m_bannerButton->removeFromParent();
    const kit::ButtonLook look{.image = m_bannerImage, .pressed = m_bannerImage};
    const Vec2 centre = m_background->getContentCenter();
    m_bannerButton = kit::button(m_background, look, {centre.x, centre.y + kBannerLift}, [this] { onLink(); });
    // One factor for both axes brings the banner to a width of 200 and keeps its proportions: a
    // picture 400 wide and 100 high gets 0.5 and is shown as 200 by 50.
    m_bannerButton->setScale(kBannerWidth / m_bannerButton->getContentWidth());
}
