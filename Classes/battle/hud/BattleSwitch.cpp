/*
 * Lays a lit group over a button and, if locked, a lock over both. Whether the switch is on is
 * held nowhere but in the visibility of the lit group.
 */
#include "battle/hud/BattleSwitch.h"

#include "battle/hud/HudParts.h"

using namespace engine;
using namespace engine::act;
using namespace hud;

namespace {
constexpr int kLockedOpacity = 76;
}

BattleSwitch::BattleSwitch(std::string_view name, bool locked, kit::Button::TapHandler onTap) {
    const std::string normal = fmt::format("{}_normal.png", name);
    const std::string selected = fmt::format("{}_selected.png", name);
    m_button = silentButton(this, {.image = normal, .pressed = selected}, {}, std::move(onTap));

    m_lit = kit::group(this);
    kit::image(m_lit, selected);
    kit::image(m_lit, kActiveRing, {.scale = 0.62f})->runAction(spinForever());
    setOn(false);

    if (!locked) return;
    // A locked switch is only dimmed, not disabled, so its taps still reach the handler.
    m_button->setOpacity(kLockedOpacity);
    m_lock = kit::image(this, "ui_nonpack/common_locked.png",
                        {.at = Vec2{27, 11} - m_button->getContentCenter(), .scale = 0.7f});
}

void BattleSwitch::setOn(bool on) {
    m_lit->setVisible(on);
}

Node* BattleSwitch::playUnlock() {
    setEnabled(false);
    m_button->setOpacity(kOpaque);
    removeAndClear(m_lock);
    kit::image(this, "ui_nonpack/common_unlocked.png")->runAction(spawn(fadeOut(0.4f), scaleTo(0.4f, 2.2f)));
    // The ring is handed out with no action running, so its movement is up to the caller, while
    // the opened lock grows and fades by itself.
    return kit::image(this, kActiveRing, {.scale = 1.3f});
}
