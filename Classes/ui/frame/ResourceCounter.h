// One counter of the resource bar: an icon, an amount and, for what regenerates, the time until the next one.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "ui/frame/MenuButtons.h"
#include "ui/kit/Button.h"

class ResourceCounter : public kit::Button {
public:
    struct Look;

    /// The shop's honour counter is a plain one, without its help button.
    static ResourceCounter* create(TopSlot slot, bool inShop);
    /// As the panel of an uncovered chapter boss has it: wide plates but the diamonds', a smaller icon, the amount in
    /// the middle and the plus at one place on every plate.
    static ResourceCounter* createOnBossPanel(TopSlot slot);
    explicit ResourceCounter(const Look& look);

    void refreshAmount();
    /// Another amount than the true one, until the next refresh.
    void showAmount(int amount);
    void refreshTime();
    /// As a popup's own header lays it out: the amount in the middle of the plate, the plus at `extraX`.
    void centreAmount(float extraX);
    void placeAmount(float x);
    /// The result screen's arena counter: its amount in one size whatever it reads, and its plus kept as it was when
    /// the counter was made.
    void holdLook(float amountSize);

private:
    ResourceType m_resource;  // None for the siege plays.
    engine::Node* m_extra = nullptr;
    engine::Label* m_valueLabel;
    engine::Label* m_timeLabel = nullptr;
    float m_heldSize = 0;  // 0 while the amount sizes itself to its length.
};
