// Takes a coupon code and sends it; the server's answer arrives as a message after the popup has gone.
#pragma once

#include "ui/PopupBaseWindow.h"

class VHEditBox;
namespace kit {
class Button;
}

class PopupCouponWindow : public PopupBaseWindow {
public:
    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;

private:
    void initBG();
    void initCancel();
    void initOK();
    void initText();
    void initInputBox();
    void onCancel();
    void onOK();

    engine::Node* m_background = nullptr;
    VHEditBox* m_editBox = nullptr;
    kit::Button* m_okButton = nullptr;
};
