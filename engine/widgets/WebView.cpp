#include "engine/widgets/WebView.h"

#include "engine/net/Url.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/widgets/Notify.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WebPageLayout.h"

namespace engine {
namespace {

constexpr Color3 kPaper{246, 238, 220};
// The width of the view in which a page that scales to fit has its usual size.
constexpr float kUsualWidth = 480;
constexpr float kSmallestLegibleScale = 0.75f;
constexpr std::string_view kLoadingNotice = "Loading...";
constexpr std::string_view kFailureNotice = "This page could not be loaded.";

}  // namespace

WebView::WebView(Size size) : m_scroll(addProtectedChild(make<ScrollView>(size))) {
    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
    addProtectedChild(make<LayerColor>(kPaper, size), -1);
    m_scroll->setDirection(ScrollView::Direction::Vertical);
}

void WebView::loadURL(const std::string& url) {
    load(url, Step::Forward);
}

std::string WebView::getURL() const {
    return m_history.empty() ? std::string() : m_history.back();
}

void WebView::goBack() {
    if (canGoBack()) load(m_history[m_history.size() - 2], Step::Back);
}

void WebView::setScalesPageToFit(bool scales) {
    m_scalesPageToFit = scales;
    show(m_page);
}

void WebView::load(const std::string& url, Step step) {
    const KeepAlive held(this);
    if (onShouldStartLoading && !onShouldStartLoading(url)) return;
    stopLoading();
    if (m_history.empty()) showNotice(kLoadingNotice);
    m_request = HttpClient::get().send(
        {.url = url}, whileAlive(this, [this, step](const HttpResponse& response) { receive(response, step); }));
}

void WebView::stopLoading() {
    if (const auto request = std::exchange(m_request, std::nullopt)) HttpClient::get().cancel(*request);
}

void WebView::receive(const HttpResponse& response, Step step) {
    m_request.reset();
    if (!response.succeeded()) {
        if (m_history.empty()) showNotice(kFailureNotice);
        notify(onDidFailLoading, response.request.url);
        return;
    }
    if (step == Step::Back) {
        m_history.pop_back();
    } else if (response.url != getURL()) {
        m_history.push_back(response.url);
    }
    show(WebPage::parse(response.body));
    notify(onDidFinishLoading, response.url);
}

void WebView::showNotice(std::string_view text) {
    show(WebPage::parse(text));
}

void WebView::show(WebPage page) {
    m_page = std::move(page);
    Font* font = Font::getDefault();
    if (!font) return;
    const WebPageFormat format{
        .width = getContentWidth(),
        .textScale = m_scalesPageToFit ? std::max(getContentWidth() / kUsualWidth, kSmallestLegibleScale) : 1,
        .onLinkTapped = [this](const std::string& link) { follow(link); },
        .isInSight = [this](Vec2 point) { return containsWorldPoint(point); }};
    m_scroll->setContainer(layOutWebPage(m_page, *font, format));
    m_scroll->scrollToTop();
}

void WebView::follow(const std::string& link) {
    if (m_scroll->isTouchMoved() || link.starts_with('#')) return;
    if (const auto url = resolveWebLink(getURL(), link)) loadURL(*url);
}

}  // namespace engine
