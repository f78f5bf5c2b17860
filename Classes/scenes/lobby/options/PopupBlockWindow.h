// Tells the player that the account or its chat is blocked, or restricted, with a way to the help desk. The notice
// was parked by the reply that found the block.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupBlockWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    /// The back key does not dismiss a block.
    void onKeyReleased(engine::KeyCode) override {}

private:
    void initBG();
    void initButtons();
    void initText();
    void onOk();
    void onCustomerCenter();

    engine::Node* m_background = nullptr;
};
