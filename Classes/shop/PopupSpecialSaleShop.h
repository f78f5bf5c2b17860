// The special sale (popup 172): three tabs of offers for real money, the monthly ticket, the premium package of the
// player's grade and the recommended packages in a sideways list.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "ui/PopupBaseWindow.h"

namespace kit {
class Button;
}

class PopupSpecialSaleShop : public PopupBaseWindow {
public:
    // The values run from 0 to 2, matching the three-element arrays of layers, tabs and marks
    // below, so a fourth tab would need a fourth place in each array.
    enum Tab { kMonthlyTicket = 0, kPremium = 1, kRecommended = 2 };

    void update(float dt) override { PopupBaseWindow::update(dt); }
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    int getCurrentTab() const { return m_nCurTab; }

private:
    void initTabs();
    void refreshTab();
    void showMonthlyTicket();
    void showPremium();
    void showRecommended();
    void onTab(int tab);
    void onBuyTicket();
    void onBuyPackage(int packageId, bool recommended);
    void buy();
    void keepListOffset();
    void setListEnabled(bool enabled);

    // An int, like the argument of onTab(), so the compiler does not stop a value outside 0 to 2.
    int m_nCurTab = kMonthlyTicket;
    std::map<int, bool> m_mapRecommendSoldOut;
    // Starts at (1, 1) and not at the origin, so a zero offset found here has been stored since
    // the popup was made.
    engine::Vec2 m_ptRecommendOffset{1, 1};
    engine::Vec2 m_ptTouchBegan{};
    engine::Rect m_rectRecommendList{};
    // Plain pointers: no destructor is declared here, so destroying the popup frees the vector but
    // deletes none of the buttons through it.
    std::vector<kit::Button*> m_vecRecommendMenus;

    engine::Sprite* m_background = nullptr;
    std::array<engine::Node*, 3> m_layers{};
    std::array<kit::Button*, 3> m_tabs{};
    std::array<engine::Node*, 3> m_selected{};
    kit::Button* m_close = nullptr;
    engine::Node* m_policy = nullptr;
    engine::ScrollView* m_list = nullptr;
};
