// After a platform sign-in that belongs to another game account: switch to that account, or keep this one.
// Answered only by its buttons: the back key leaves it open.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupPlatformDataLoadWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onKeyReleased(engine::KeyCode) override {}

private:
    void onOk();
    void onCancel();
};
