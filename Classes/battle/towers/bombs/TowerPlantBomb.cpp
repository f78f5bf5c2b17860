/*
 * When cut down, the plant shows three explosions up its stem, harms the human side and marks
 * itself for deletion.
 */
#include "battle/towers/bombs/TowerPlantBomb.h"

#include "battle/effects/BattleEffects.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterManager.h"
#include "rig/RigAniNode.h"

bool TowerPlantBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton("alf_barricade_001_01", {.lead = kOneFrame});
    return true;
}

void TowerPlantBomb::startDie() {
    playEffectAndcheckDamage();
    setDelete(true);
}

void TowerPlantBomb::playEffectAndcheckDamage() {
    tower::explode(&BattleEffects::playEffectPlantExplosion, getPosition(), {{-19, 32}, {-10, 73}, {14, 43}});
    // Unlike the bombs that call blastBothSides(), this one passes itself to a check of human
    // characters alone.
    tower::units().checkDamageHumanCharactersByTower(this);
}
