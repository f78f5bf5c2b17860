// The counters along the top of the screens that follow a battle, and what a tap on them opens.
#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "ui/frame/MenuButtons.h"

class ResourceCounter;

class ResultHeader : public engine::Node {
public:
    /// On the panel of an uncovered chapter boss the counters have a look of their own, and every store ends a repeat
    /// battle, the battle points' too.
    explicit ResultHeader(bool onBossPanel = false) : m_onBossPanel(onBossPanel) {}

    /// `x` counts from the middle of the window.
    ResourceCounter* addCounter(TopSlot slot, float x);
    void addChatButton();

    void refreshAmounts();
    /// Shows the diamonds as they will be once a price is paid.
    void showDiamondsLess(int price);
    void update(float dt) override;

private:
    void onCounter(TopSlot slot) const;
    void onHeart() const;
    void onBattlePoint() const;
    void onGold() const;
    void onDia() const;
    void onArenaTicket() const;
    void showTooltip(TopSlot slot);

    bool m_onBossPanel;
    std::map<TopSlot, ResourceCounter*> m_counters;
    engine::Node* m_tooltip = nullptr;
    TopSlot m_tooltipSlot{};
    float m_tooltipTime = 0;
};
