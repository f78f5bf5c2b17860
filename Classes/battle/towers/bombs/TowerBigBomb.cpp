/*
 * Once destroyed, the bomb shows its bursts, harms both sides and then marks itself for deletion.
 */
#include "battle/towers/bombs/TowerBigBomb.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"

using namespace engine;

bool TowerBigBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody(0);
    return true;
}

void TowerBigBomb::startDie() {
    playEffectAndCheckDamage();
    setDelete(true);
}

void TowerBigBomb::playEffectAndCheckDamage() {
    // The three bursts form a triangle round the middle of the stack's height.
    tower::burst(getPosition() + Vec2{0, getHeight() / 2}, {{0, 10}, {-20, -10}, {20, -10}});
    blastBothSides();
}
