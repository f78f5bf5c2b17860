// Tells the player that the account has gone dormant (popup 203), or, on the same panel, that it has been blocked
// (204, which nothing opens yet), with a way to the help desk. It only closes: the login does not go on.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupDormancyAccountWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void onOk();
    void onCustomerCenter();

    engine::Node* m_background = nullptr;
};
