// Tells the player that a purchase with real money went through and that its goods wait in the mailbox: the monthly
// ticket (popup 174) or a package (175).
#pragma once

#include "engine/scene/Sprite.h"
#include "ui/PopupBaseWindow.h"

class PopupPurchaseComplete : public PopupBaseWindow {
public:
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesEnded(const engine::Touches&) override {}
    void refreshPopup(RefreshCode, RefreshData*) override {}

private:
    void initDescription();

    engine::Size m_winSize;
    engine::Sprite* m_background = nullptr;
};
