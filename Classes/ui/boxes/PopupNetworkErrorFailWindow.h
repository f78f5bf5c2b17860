// A request has failed for good: the one button goes back to the title. The network layer shows this box itself, above
// the popup stack.
#pragma once

#include "ui/boxes/MessageBox.h"

class PopupNetworkErrorFailWindow : public MessageBox {
public:
    void initWindow() override;

private:
    void onClose();
};
