// Fetches a web page and shows its headings, text and links in a scrolling view. It runs no scripts and follows only
// http and https links. Anchored at its centre.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/widgets/WebPage.h"

namespace engine {

class ScrollView;

class WebView : public Node {
public:
    /// Asked before every load; false refuses it.
    std::function<bool(const std::string& url)> onShouldStartLoading;
    std::function<void(const std::string& url)> onDidFinishLoading;
    /// The page that was showing stays.
    std::function<void(const std::string& url)> onDidFailLoading;

    explicit WebView(Size size);

    /// Abandons a load that is under way.
    void loadURL(const std::string& url);
    /// The address of the page that is showing; empty before the first.
    std::string getURL() const;

    bool canGoBack() const { return m_history.size() > 1; }
    void goBack();

    /// Text always wraps at the view's width. With this on, its size follows that width too.
    void setScalesPageToFit(bool scales);

protected:
    void onExit() override { stopLoading(); }

private:
    enum class Step { Forward, Back };

    void load(const std::string& url, Step step);
    void stopLoading();
    void receive(const HttpResponse& response, Step step);
    void showNotice(std::string_view text);
    void show(WebPage page);
    void follow(const std::string& link);

    ScrollView* m_scroll;
    WebPage m_page;
    std::vector<std::string> m_history;
    std::optional<HttpRequestId> m_request;
    bool m_scalesPageToFit = false;
};

}  // namespace engine
