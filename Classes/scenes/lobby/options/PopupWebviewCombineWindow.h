// The publisher's combined page of notices, events and community, in a browser that fills the window. The page learns
// who is reading from the query that is added to its address.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

namespace engine {
class WebView;
}
namespace kit {
class Button;
}

class PopupWebviewCombineWindow : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;

    static int getPlatformCode();
    static std::string getPlatformSerialNumber();
    static int getWorld();
    static std::string getGameSerialNumber();
    /// The combined page's address with the reader's query.
    static std::string pageAddress();

private:
    void initHeader();
    void refreshMenuback();
    void onHome();
    void onClose();

    kit::Button* m_backButton = nullptr;
    engine::WebView* m_webView = nullptr;
    bool m_pageFinished = false;
};
