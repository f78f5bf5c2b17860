// The counters along the top of the screens that follow a battle, and what a tap on them opens.
#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "ui/frame/MenuButtons.h"

class ResourceCounter;

class ResultHeader : public engine::Node {
public:
    /// `x` counts from the middle of the window.
    void addCounter(TopSlot slot, float x);
    void addChatButton();

    void refreshAmounts();
    /// Shows the diamonds as they will be once a price is paid.
    void showDiamondsLess(int price);
    void update(float dt) override;

private:
    static void onCounter(TopSlot slot);
    void showTooltip(TopSlot slot);

    std::map<TopSlot, ResourceCounter*> m_counters;
    engine::Node* m_tooltip = nullptr;
    float m_tooltipTime = 0;
};
