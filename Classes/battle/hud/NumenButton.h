// The button that calls the numen once in a battle, with the summon items or the diamonds that this takes.
#pragma once

#include "battle/hud/SkillButton.h"

class NumenButton : public SkillButton {
public:
    explicit NumenButton(kit::Button::TapHandler onTap);

    void update(float dt) override;
    /// Takes the diamonds where summon items are lacking; the server settles both with the battle's result.
    bool pay();
    /// Greys it out once diamonds must pay for it and no longer do.
    void refreshPrice();

private:
    void initTag();

    engine::Node* m_tag = nullptr;
    float m_cooltime = 0;
    float m_remaining = 0;
    bool m_payable = true;
};
