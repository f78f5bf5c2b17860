/*
 * Gives ground hazards their shared buff area, bubble timing and end of life. When the duration
 * runs out, the hazard counts as dead at once but stays while its picture fades, and a second
 * timer then marks it for deletion.
 */
#include "battle/towers/hazards/GroundHazard.h"

#include <optional>

#include "battle/towers/TowerField.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"

using namespace engine;

namespace {
constexpr float kFadeTime = 0.5f;
}  // namespace

float GroundHazard::getAreaWidth() const {
    return std::trunc(getWidth());
}

void GroundHazard::addBuffInside(bool humanTeam) const {
    tower::addBuffs(humanTeam, getPositionX(), getAreaWidth(), row().buff1);
}

std::optional<Vec2> GroundHazard::drawBubble(float dt) {
    if (!timers::countDownToZero(m_bubbleTimer, dt)) return std::nullopt;
    // The next bubble is due after 0.25 seconds plus a hundredth per step drawn; a draw of 10
    // gives 0.35. Keep the number and order of the three draws, or a replay goes out of step.
    m_bubbleTimer = 0.25f + static_cast<float>(Util::getRandom(25)) * 0.01f;
    const int x = Util::getRandom(static_cast<int>(getAreaWidth()));
    const int y = Util::getRandom(22);
    return getPosition() + Vec2{-getAreaWidth() / 2, 5} + Vec2{x, y};
}

void GroundHazard::fadeAfterDuration(float dt) {
    if (!timers::runsOut(m_duration, dt)) return;
    setDie(true);
    m_fadingOut = true;
    m_fadeTimeLeft = kFadeTime;
    if (m_body) m_body->runAction(act::fadeOut(kFadeTime));
}

// Call it on every update: it runs the timer that removes the hazard as well as reporting the
// fade.
bool GroundHazard::updateFadeOut(float dt) {
    if (timers::runsOut(m_fadeTimeLeft, dt)) setDelete(true);
    return m_fadingOut;
}
