// Confirms the purchase of the monthly diamond ticket (popup 146), whose row the opener leaves with the popup manager.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupBuyMonthlyTicketWindow : public PopupBaseWindow {
public:
    void initWindow() override;

private:
    void onCancel();
    void onBuy();

    engine::Node* m_layer = nullptr;
};
