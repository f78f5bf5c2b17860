/*
 * Stacks a button and a cooldown dial and shows one in place of the other. The button's own
 * visibility is the state that `isCooling` reads, so it should change through `setReady`.
 */
#include "battle/hud/SkillButton.h"

#include "battle/hud/CooldownDial.h"
#include "battle/hud/HudParts.h"

using namespace engine;
using namespace hud;

SkillButton::SkillButton(std::string_view icon, kit::Button::TapHandler onTap)
    : m_button(silentButton(this, {.image = icon, .overlay = kSkillTap}, {}, std::move(onTap))),
      m_dial(addChild(make<CooldownDial>(kSkillBackground, CooldownDial::Pictures{icon}))) {}

void SkillButton::setReady(bool ready) {
    m_button->setEnabled(ready);
    m_button->setVisible(ready);
    m_dial->setVisible(!ready);
}

void SkillButton::setShare(float share) {
    m_dial->setShare(share);
}

void SkillButton::setProgressVisible(bool visible) {
    m_dial->setVisible(visible);
}

bool SkillButton::isProgressVisible() const {
    return m_dial->isVisible();
}

void SkillButton::finishCooling() {
    // Filling the dial before it is hidden means that a later `setProgressVisible` shows it
    // complete, not at its last partial step.
    setShare(1);
    setReady(true);
    m_button->runAction(skillPulse());
}

void SkillButton::setCaption(const std::string& text, Color3 color) {
    removeAndClear(m_caption);
    m_caption = kit::label(this, text, {.at = {0, -20}, .size = 10, .color = color, .outline = true});
}
