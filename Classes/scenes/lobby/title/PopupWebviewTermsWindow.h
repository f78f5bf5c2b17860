// The terms of service and the privacy policy, side by side. The only way out is to agree.
#pragma once

#include <string>

#include "ui/PopupBaseWindow.h"

class PopupWebviewTermsWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void addPage(const std::string& name, const std::string& url, engine::Vec2 at);
    void onClose();
};
