// The package shop (popup 133): the one package that the game offers just now, for real money, with its buy limit, a
// help tooltip and the refund policy.
#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupPackageShop : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesEnded(const engine::Touches&) override {}
    void refreshPopup(RefreshCode code, RefreshData* data) override;

private:
    void initHelp(engine::Node* bottom);
    void showPackage();
    void onBuy(int packageId);
    void buy();
    void setTooltipOpacity(int opacity);

    bool m_bSoldOut = false;
    float m_fHelpTooltipRemain = 0;
    engine::Size m_winSize;
    engine::Node* m_packageLayer = nullptr;
    kit::Button* m_help = nullptr;
    engine::NineSlice* m_helpTooltip = nullptr;
    engine::Node* m_policy = nullptr;
    kit::Button* m_close = nullptr;
};
