// The resource store, with a tab each for acting power (hearts and battle points), gold, and diamonds bought with real
// money. It drops in from above, shows the four main counters and the player's VIP progress, and while a purchase at
// the platform's store runs it stays disabled.
#pragma once

#include <vector>

#include "ui/PopupBaseWindow.h"

class RigAniNode;
struct ShopItemData;
struct ShopTemplate;
namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
class Gauge;
}  // namespace kit

class PopupResourceWindow : public PopupBaseWindow {
public:
    enum Tab { kActingPower = 0, kGold = 1, kDiamonds = 2 };

    PopupResourceWindow();

    void update(float dt) override;
    void initWindow() override;
    void disableWindow() override;
    void enableWindow() override;
    void onKeyReleased(engine::KeyCode key) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void refreshResource() override;

    /// 0 to 2; anything else is ignored.
    void setTopMenuTapIndex(int tab);
    /// -1 while no tab is chosen: the first tab's information was refused.
    int getTopMenuTapIndex() const { return m_tab; }

private:
    void initTopLayer();
    void initBottomLayer();
    void initVipButton();
    void refreshVipButton();
    void markTab(int tab);
    void setMenusEnabled(bool enabled);

    void refreshContents();
    void initActingPowerTab();
    void initGoldTab();
    void initDiamondTab();
    engine::Node* addGridCell(const ShopTemplate& row, int index, bool withExtra);
    void updatePriceReset();
    void updateRechargeEvent(float dt);
    void showGuestNoticeOncePerDay();

    void onClose();
    void onActingPower(int index);
    void onGold(int index);
    void onDiamond(int index);
    void onWithdrawalPolicy();
    void showBuyNotice();
    void showDiamondNotice();

    int m_tab = kActingPower;
    int m_shownTab = -1;  // The tab whose contents are drawn; none before the first.
    bool m_closing = false;
    engine::Size m_winSize;
    engine::Sprite* m_frame = nullptr;
    engine::Node* m_topLayer = nullptr;
    std::vector<kit::Button*> m_topButtons;  // Close, then the three tabs.
    std::vector<engine::Sprite*> m_tabSelected;
    engine::Sprite* m_eventFlag = nullptr;
    std::vector<engine::Label*> m_counters;

    engine::Node* m_contents = nullptr;
    std::vector<kit::Button*> m_contentButtons;
    engine::Label* m_priceReset = nullptr;
    RigAniNode* m_diamondEffect = nullptr;

    kit::Button* m_vipButton = nullptr;
    engine::Node* m_vipIcon = nullptr;
    kit::Gauge* m_vipGauge = nullptr;
    engine::Label* m_vipLabel = nullptr;
};
