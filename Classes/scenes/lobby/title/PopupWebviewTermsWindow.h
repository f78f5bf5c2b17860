// The terms of service and the privacy policy, side by side. The only way out is to agree.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

namespace engine {
class WebView;
}
namespace kit {
class Button;
}

class PopupWebviewTermsWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    engine::WebView* addPage(const std::string& name, const std::string& url, engine::Vec2 at);
    void onClose();

    kit::Button* m_pAgreeButton = nullptr;
    engine::WebView* m_pTermsWebView = nullptr;
    engine::WebView* m_pPrivacyWebView = nullptr;
};
