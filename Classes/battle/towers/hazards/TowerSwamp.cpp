/*
 * Buffs the units of the opposing side until its duration ends and it fades out.
 */
#include "battle/towers/hazards/TowerSwamp.h"

#include "battle/Battlefield.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerInitData.h"

bool TowerSwamp::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody(0, kSunken);
    return true;
}

void TowerSwamp::update(float dt) {
    TowerBase::update(dt);
    // updateFadeOut runs before the m_die test, so a dead swamp still fades.
    if (!battlefield::isBattleScene() || updateFadeOut(dt) || m_die) return;
    addBuffInside(!m_humanTeam);
    fadeAfterDuration(dt);
}
