/*
 * Slides a panel between its hidden place and the origin, stopping earlier actions first so that
 * two moves do not compete.
 */
#include "battle/hud/HudPanel.h"

#include "engine/actions/Actions.h"

using namespace engine::act;

void HudPanel::slideIn(float wait) {
    stopAllActions();
    setPosition(m_hiddenPlace);
    runAction(sequence(delay(wait), easeOut(moveTo(1, {}), 2)));
}

void HudPanel::slideOut() {
    stopAllActions();
    runAction(easeOut(moveTo(1, m_hiddenPlace), 2));
}

void HudPanel::showAtOnce() {
    stopAllActions();
    setPosition(0, 0);
}
