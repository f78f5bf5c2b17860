/*
 * Builds the rear siege tower and ends the battle when it falls. The crew rides on m_base, not on
 * the body, whose z of 3 keeps it in front. Release hangs on one flag, which the arrow tower's
 * startDie raises.
 */
#include "battle/towers/siege/TowerMultiCannon.h"

#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterManager.h"
#include "rig/RigAniNode.h"

namespace {
constexpr float kMuzzleLength = 30;
constexpr float kAimHoldTime = 1;
}  // namespace

bool TowerMultiCannon::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    // The body brings the sheet that the base and the barrel draw from.
    m_skeleton = addSkeleton(row().image_layer1, row().plist_name, {.z = 3});
    m_base = addSkeleton(row().image_layer3, "", {});
    initCrew(m_base, "mct_character_001_01", 1);
    initDestruction("mct_destroy_001_01", 1);
    initLauncher(kMuzzleLength, kAimHoldTime);
    refreshDotLine();
    initDefenders();
    return true;
}

void TowerMultiCannon::startDie() {
    SiegeTower::startDie();
    tower::units().playAllMoveActionHumanCharacters();
    tower::units().playAllDieAction(true);
    // Comes last, after the units have been given their closing actions.
    tower::game().gameOver(true);
}
