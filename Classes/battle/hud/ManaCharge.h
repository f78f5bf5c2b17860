// The button by which diamonds buy energy, once in a battle and after a wait. Its origin is its centre.
#pragma once

#include "ui/kit/Button.h"

class CooldownDial;

class ManaCharge : public engine::Node {
public:
    ManaCharge();

    void update(float dt) override;
    void setEnabled(bool enabled) { m_button->setUsable(enabled); }
    /// The wait is over, and the player has the price.
    bool isReady() const;
    bool isChargeEnergyCooltime() const;
    /// Greys it out once the diamonds no longer pay for it.
    void refreshPrice();

private:
    void initGain();
    void onChargeEnergy();

    kit::Button* m_button;
    CooldownDial* m_dial;
    engine::Label* m_price;
    float m_remaining;
    bool m_used;  // Tried already, or not to be paid.
};
