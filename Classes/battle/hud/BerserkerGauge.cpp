/*
 * Draws a count as the width of a bar, flashes a mark at each step on the way and shows flames
 * once the count is full. Every call redraws all three parts, so counts may come in any order.
 */
#include "battle/hud/BerserkerGauge.h"

#include "battle/hud/HudParts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using namespace engine::act;

namespace {
constexpr Size kBar{38, 4};
constexpr Vec2 kBarStart{18, 9};
}  // namespace

BerserkerGauge::BerserkerGauge() {
    Node* track = kit::image(this, "ingame_unitskill_gaugebar_bg.png", hud::fromCenter(-201, 72));
    m_bar =
        kit::image(track, "ui_nonpack/ingame_unitskill_gaugebar_bar.png", {.at = kBarStart, .anchor = anchor::kLeft});
    m_flames = kit::skeleton(track, "ein_berserk_effect_a",
                             {.animation = "loop",
                              .loop = true,
                              .at = track->getContentCenter(),
                              .sheet = "effect/ein_berserk_effect.plist"});
    m_step = kit::image(track, "ingame_unitskill_gaugebar_1step.png");
    setCount(0, 1);
}

void BerserkerGauge::setCount(int count, int full) {
    // A count of 5 out of 10 gives 19 of the 38. Zero skips the division, so an empty gauge does
    // not depend on the full count.
    const float width = count > 0 ? kBar.width * count / full : 0;
    hud::cutBar(m_bar, width, kBar.height);
    if (m_flames) m_flames->setVisible(count > 0 && count == full);

    // A fade still running would hide the new mark too early, and a finished one has left it
    // transparent, hence the stop and the fresh opacity.
    m_step->stopAllActions();
    m_step->setVisible(count > 0 && count < full);
    // Marks lie 13 apart: a count of 1 puts it at 24, a count of 2 at 37.
    m_step->setPosition(13.0f * static_cast<float>(count) + 11, 7);
    m_step->setOpacity(kOpaque);
    m_step->runAction(sequence(fadeOut(0.3f), hide()));
}

void BerserkerGauge::update(float dt) {
    if (m_flames) m_flames->update(dt);
}

float BerserkerGauge::getAniTime() const {
    return m_flames ? m_flames->getAniTime() : 0;
}
