// The question before the inventory sells something: what, for how much, and a warning for a thing of a high tier.
// The popup sends nothing itself: its sell button tells the scene, by a refresh code of its type, to send the sale.
#pragma once

#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}  // namespace engine

class PopupSellWindow : public PopupBaseWindow {
public:
    ~PopupSellWindow() override;

    void initWindow() override;

private:
    void initBG();
    void initButtons();
    void initSellItemText();
    void initSellUnitText();
    void addText(bool forUnit);
    void onCancel() { setDeleted(true); }
    void onSell();
    void removeAll();

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_pricePlate = nullptr;
};
