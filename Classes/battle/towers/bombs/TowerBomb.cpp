/*
 * The mine is hidden in battle until a human target comes into scope, then shows itself and burns
 * its fuse. The visibility of its body is the armed state, so whatever shows or hides the body
 * also arms or disarms the mine.
 */
#include "battle/towers/bombs/TowerBomb.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Timers.h"

using namespace engine;

bool TowerBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody(2, {0.2, -2});
    if (!m_body) return true;
    m_body->runAction(
        act::repeatForever(act::animate(AnimationResourceManager::sharedInstance()->getAniGimmickBomb())));
    m_body->setVisible(!battlefield::isBattleScene());
    return true;
}

bool TowerBomb::isArmed() const {
    return m_body && m_body->isVisible();
}

void TowerBomb::update(float dt) {
    TowerBase::update(dt);
    // The m_delete check keeps a mine that has already gone off from running its fuse and
    // exploding again while it waits to be removed.
    if (!battlefield::isBattleScene() || m_delete || !m_body) return;
    if (isArmed()) {
        if (timers::runsOut(m_fuse, dt)) startDie();
    } else if (isInScopeHumanTarget(row().getAttackScope(1))) {
        tower::pop(*m_body);
        // The fuse length comes from the row's regen_time; a value of 2 gives two seconds between
        // showing and blast.
        m_fuse = row().regen_time;
    }
}

void TowerBomb::startDie() {
    setDelete(true);
    playEffectAndcheckDamage();
}

void TowerBomb::playEffectAndcheckDamage() {
    tower::burst(getPosition(), {{0, getHeight() / 2}});
    blastBothSides();
}
