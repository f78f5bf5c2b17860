// Presents one unit, war machine or item that the player has just gained, taken from `CookieManager`. Closing it opens
// it again for the next entry of the result list, until that is empty.
#pragma once

#include "foundation/CookieRecords.h"
#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"

class PopupCommonAcquireWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    /// Any key closes it.
    void onKeyReleased(engine::KeyCode key) override;
    /// It stays live under another popup.
    bool acceptsTaps() const override { return !isDeleted(); }

private:
    void showUnit();
    void showTank();
    void showItem();
    void addName(TextId name, int tier, engine::Vec2 at);

    void _onClose();
    void _onDebate();

    C_BuyResultInfo m_acquisition;
    engine::Node* m_frame = nullptr;
};
