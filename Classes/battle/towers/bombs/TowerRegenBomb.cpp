/*
 * Destroying the bomb sets off a blast and hides its body, and after a pause it comes back with
 * full hit points. It is not marked for deletion, so the cycle can repeat. The body's visibility
 * tells update() whether to fade the bomb in or count down to its return.
 */
#include "battle/towers/bombs/TowerRegenBomb.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Timers.h"

using namespace engine;

namespace {
constexpr float kFadeInPerSecond = 200;
}  // namespace

bool TowerRegenBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    loadSheet();
    // The stand is a separate picture that stays in view while m_body is hidden.
    m_body2 = addFrame(row().image_layer1, {.at = {6, 0}, .z = 0});
    m_body = addFrame(row().image_layer2, {.at = {-6, -2}, .z = 0});
    if (!m_body) return true;
    m_body->runAction(
        act::repeatForever(act::animate(AnimationResourceManager::sharedInstance()->getAniGimmickBomb())));
    return true;
}

void TowerRegenBomb::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene() || !m_body) return;
    if (m_body->isVisible()) {
        // The step is cut to a whole number: 0.016 seconds gives 3, not 3.2, and an update shorter
        // than 0.005 adds nothing.
        m_body->setOpacity(m_body->getOpacity() + static_cast<int>(dt * kFadeInPerSecond));
    } else if (timers::countDownToZero(m_regrowthTime, dt)) {
        // Life is restored before the fade begins, so the bomb can be destroyed again while still
        // faint.
        setDie(false);
        resetHP();
        m_body->setVisible(true);
        m_body->setOpacity(0);
    }
}

void TowerRegenBomb::startRegen() {
    tower::burst(getPosition(), {{0, getHeight() / 2}});
    blastBothSides();
    tower::setShown(m_body, false);
    m_regrowthTime = row().regen_time;
}
