// Asks whether to quit, under a banner from the publisher's banner service that links to a web page.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

namespace engine {
struct HttpResponse;
}
namespace kit {
class Button;
}

class PopupExitWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void onClose();
    void onEtc();
    void onLink();
    void onQuit();

    void getBannerUrl();
    void onHttpRequestJsonCompleted(const engine::HttpResponse& response);
    void getBannerImage();
    void onHttpRequestImageCompleted(const engine::HttpResponse& response);
    void initLinkButton();

    engine::Node* m_background = nullptr;
    kit::Button* m_quitButton = nullptr;
    kit::Button* m_bannerButton = nullptr;
    std::string m_bannerImage = "title/exitBanner.png";
    std::string m_imageUrl;
    std::string m_pageUrl;
    std::string m_linkUrl;
    bool m_bannerAnswered = false;
};
