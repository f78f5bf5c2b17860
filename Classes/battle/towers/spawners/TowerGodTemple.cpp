/*
 * Summons one numen, once, when a human target first comes within unit_guardian_scope in a battle.
 */
#include "battle/towers/spawners/TowerGodTemple.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "templates/TemplateManager.h"

using namespace engine;

bool TowerGodTemple::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    return true;
}

void TowerGodTemple::update(float dt) {
    TowerBase::update(dt);
    if (m_summoned || !battlefield::isBattleScene() || !isInScopeHumanTarget(row().unit_guardian_scope)) return;
    // Set whether or not the numen gets made, so there is no second try.
    m_summoned = true;
    // A temple 200 wide at x 1000 puts it at 900.
    const Vec2 door = getPosition() - Vec2{getWidth() / 2, 0};
    tower::units().createNumen(tower::templates().getCharacterBossIDByBuild(), 1, door, false);
}
