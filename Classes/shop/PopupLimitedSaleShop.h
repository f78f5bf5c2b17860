// The limited sale (popup 173): one package for real money that can be bought only once; afterwards it shows that it
// is bought.
#pragma once

#include "engine/scene/Sprite.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupLimitedSaleShop : public PopupBaseWindow {
public:
    void update(float dt) override { PopupBaseWindow::update(dt); }
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesEnded(const engine::Touches&) override {}
    void refreshPopup(RefreshCode code, RefreshData* data) override;

private:
    void showOffer();
    void onBuy(int packageId);
    void buy();

    engine::Size m_winSize;
    engine::Node* m_offerLayer = nullptr;
    engine::Sprite* m_background = nullptr;
    kit::Button* m_close = nullptr;
    engine::Node* m_policy = nullptr;
};
