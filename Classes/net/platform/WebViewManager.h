// Where a platform could lay web pages of its own over the game. This one shows them in the engine's web view instead,
// so there is nothing to do.
#pragma once

#include "engine/core/Geometry.h"

class WebViewManager {
public:
    static WebViewManager* getInstance() {
        static WebViewManager instance;
        return &instance;
    }

    void initWebview() {}
    void initWebviews() {}
    void destroyWebView() {}
    void showWebViewRect(const engine::Rect& /*area*/ = {}) {}
    void hideWebViewRect() {}
};
