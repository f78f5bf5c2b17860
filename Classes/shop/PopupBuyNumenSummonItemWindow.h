// Sells packs of the horn that summons a numen, 1 to 30 packs in one purchase, chosen with a slider or MAX.
#pragma once

#include "engine/scene/Sprite.h"
#include "ui/PopupBaseWindow.h"

struct ItemTemplate;
struct ShopTemplate;
namespace engine {
class Label;
class Slider;
}  // namespace engine

class PopupBuyNumenSummonItemWindow : public PopupBaseWindow {
public:
    static constexpr int kMostPacks = 30;

    void initWindow() override;

    /// The first shop row, by id, of type 8 and class 1.
    static const ShopTemplate* getShopTemplateSummonNumenItem();

private:
    void initButtons();
    void initIcon();
    void initTexts();
    void initSlider();
    void setPackCount(int count);
    void refreshLabels();

    void onCancel();
    void onMax();
    void onBuy();

    int m_packCount = 1;
    int m_unitPrice = 1;
    int m_perPack = 0;
    const ShopTemplate* m_row = nullptr;
    const ItemTemplate* m_item = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_slot = nullptr;
    engine::Label* m_priceLabel = nullptr;
    engine::Label* m_numberLabel = nullptr;
    engine::Slider* m_slider = nullptr;
};
