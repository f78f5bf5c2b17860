// A request got no answer: OK sends it again, Cancel goes back to the title. The network layer shows this box itself,
// above the popup stack, and disables what lies under it.
#pragma once

#include "ui/boxes/MessageBox.h"

class PopupNetworkErrorRerequestWindow : public MessageBox {
public:
    void initWindow() override;
    /// Switch its two buttons, and nothing else, off and on.
    void disableWindow() override;
    void enableWindow() override;

private:
    void onOk();
    void onCancel();
    /// Closing the box gives up as Cancel does.
    void onClose();
    void changeScene();

    kit::Button* m_okMenu = nullptr;
    kit::Button* m_cancelMenu = nullptr;
};
