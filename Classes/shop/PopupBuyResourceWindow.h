// Asks the player to confirm one purchase of a shop row, then starts it: acting power or gold from the resource store
// (popup 145), or a summon of the summon hall (147). The opener leaves the row's id with the popup manager.
#pragma once

#include "ui/PopupBaseWindow.h"

struct ShopTemplate;
namespace engine {
class Sprite;
}

class PopupBuyResourceWindow : public PopupBaseWindow {
public:
    void initWindow() override;

    /// What the player pays for the row: today's price of acting power, the whole price of another resource, and the
    /// discounted price of a summon.
    static int priceOf(const ShopTemplate& row);

private:
    /// Without a row the buttons are still there, so that the popup can be left.
    void initButtons(const ShopTemplate* row);
    void initResourceIcon(const ShopTemplate& row);
    void initBuyResourceText(const ShopTemplate& row);
    void initDescBuyGold(const ShopTemplate& row);
    void initDescBuyDiamond(const ShopTemplate& row);
    void initDescBuyActingPower(const ShopTemplate& row);
    void initUnitGachaText(const ShopTemplate& row);
    static int setPriceByActingPower(const ShopTemplate& row);
    static bool takesDiscount(const ShopTemplate& row);

    void onCancel();
    void onBuy();

    engine::Sprite* m_background = nullptr;
};
