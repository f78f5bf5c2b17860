// A round button for a skill of the war machine or for the numen. It is either ready, or hidden behind its cooldown.
#pragma once

#include "ui/kit/Button.h"

class CooldownDial;

class SkillButton : public engine::Node {
public:
    /// It starts ready.
    SkillButton(std::string_view icon, kit::Button::TapHandler onTap);

    kit::Button& button() const { return *m_button; }
    void setReady(bool ready);
    bool isCooling() const { return !m_button->isVisible(); }
    /// How much of the cooldown is over, from 0 to 1.
    void setShare(float share);
    /// The cooldown's dial alone, whatever the button does.
    void setProgressVisible(bool visible);
    bool isProgressVisible() const;
    /// Ready, with a pulse.
    void finishCooling();
    /// A small text at its foot.
    void setCaption(const std::string& text, engine::Color3 color);

private:
    kit::Button* m_button;
    CooldownDial* m_dial;
    engine::Label* m_caption = nullptr;
};
