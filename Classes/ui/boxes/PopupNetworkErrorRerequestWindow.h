// A request got no answer: OK sends it again, Cancel goes back to the title. The network layer shows this box itself,
// above the popup stack, and disables what lies under it.
#pragma once

#include "ui/boxes/MessageBox.h"

class PopupNetworkErrorRerequestWindow : public MessageBox {
public:
    void initWindow() override;

private:
    void onOk();
    void onCancel();
};
