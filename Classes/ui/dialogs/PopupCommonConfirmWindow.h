// Asks before a paid step: what goes in, what comes out, and the price. It sends an inventory's extension itself; for
// enchanting, promotion and transcendence it answers `CostConfirmed`, and its opener sends the request.
#pragma once

#include <vector>

#include "foundation/vocabulary/TextId.h"
#include "ui/PopupBaseWindow.h"
#include "ui/RefreshLabelSet.h"
#include "ui/kit/Button.h"

struct InventoryExtension;

class PopupCommonConfirmWindow : public PopupBaseWindow {
public:
    void initWindow() override;
    void refreshResource() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    struct Growth;

    void showExtension();
    void showEnchant();
    void showPromotion();
    void showTranscendence();
    /// All of a growth step but its right side.
    void showGrowth(const Growth& growth);
    void addIcon(engine::Node* icon, engine::Vec2 at, float scale);
    void addPriceButton(TextId caption, ResourceType resource, int price, float x, kit::Button::TapHandler onTap);

    InventoryExtension getExtension() const;
    /// The gold for a growth step.
    int __GetCost() const;

    void extend(bool allSteps);
    void _onOk();
    void _onClose();

    engine::Node* m_frame = nullptr;
    std::vector<RefreshLabelSet> m_priceLabels;
};
