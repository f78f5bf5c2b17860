// The VIP magic shop (popup 139): the magic shop's twin for VIP players, with its own goods, a fixed six hours between
// its own refreshes and its unused places shown empty.
#pragma once

#include "shop/PopupMagicShopWindow.h"

class PopupVipMagicShopWindow : public PopupMagicShopWindow {
public:
    PopupVipMagicShopWindow();

    void onTouchesBegan(const engine::Touches& touches) override;

protected:
    void initNotes() override;
    void initTopBar() override;
    void greet() override {}
    void addEmptyPlaces(engine::Node* container, int count) override;
    bool acceptsBuyTouch() const override { return true; }
    void onRefreshButton() override;
    void onRefreshConfirmed() override;
    void onListReceived() override;
    void updateRemainTime() override;
    void tellBattleScene() override {}

    int getRefreshLimit() const override;
};
