/*
 * Builds the front siege tower, delays its first defender and passes the siege on when it falls.
 * The skeleton must exist before initCrew, which mounts the crew on its bones.
 */
#include "battle/towers/siege/TowerMultiArrow.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/siege/TowerMultiCannon.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

namespace {
constexpr float kMuzzleLength = 40;
constexpr float kAimHoldTime = 0.05f;
}  // namespace

bool TowerMultiArrow::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton(row().image_layer1, row().plist_name, {.z = 1});
    initCrew(m_skeleton, row().image_layer3, 0);
    initDestruction("mat_destroy_001_01", 4);
    initLauncher(kMuzzleLength, kAimHoldTime);
    initDefenders();
    m_firstReleaseDelay = tower::templates().globals().m_multiArrowInterval;
    return true;
}

void TowerMultiArrow::startDie() {
    SiegeTower::startDie();
    // The cast is unchecked, so getMultiCannon must give a TowerMultiCannon or null; without one,
    // only the tank is sent on.
    if (auto* cannon = static_cast<TowerMultiCannon*>(TowerManager::sharedTowerManager()->getMultiCannon())) {
        cannon->setMultiWaveStart(true);
    }
    if (HumanTank* tank = tower::units().getHumanTank()) tank->setMoveDestX(getPositionX());
}

bool TowerMultiArrow::mayRelease(float dt) {
    if (!tower::game().isPlaying()) return false;
    // Read before the countdown, so the step that uses up the delay still answers false and the
    // next one true; a delay of 0 answers true at once.
    const bool waited = m_firstReleaseDelay == 0;
    timers::countDownToZero(m_firstReleaseDelay, dt);
    return waited;
}
