// The confirmation of one magic-shop offer: the item (popup 148) or hero (149) with its texts, and the price on the buy
// button. Buying closes it and tells the open shop, which sends the purchase.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "ui/PopupBaseWindow.h"

struct ShopTemplate;

class PopupBuyItemWindow : public PopupBaseWindow {
public:
    ~PopupBuyItemWindow() override;

    void initWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;

private:
    void initBuyButton(const ShopTemplate& offer);
    void initItem(const ShopTemplate& offer);
    void initUnit(const ShopTemplate& offer);
    void onCancel();
    void onBuy();

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_slot = nullptr;
    engine::Label* m_price = nullptr;
    engine::Label* m_caption = nullptr;
};
