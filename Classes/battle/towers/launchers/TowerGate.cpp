/*
 * Fires from a castle gate every three seconds of fighting, on target or not, while the cannon
 * keeps turning toward its aim. The war machine is aimed at once it has come far enough; otherwise
 * the launcher's usual target counts.
 */
#include "battle/towers/launchers/TowerGate.h"

#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"

using namespace engine;

namespace {
constexpr float kMuzzleLength = 56;
constexpr float kAimHoldTime = 1;
constexpr float kTankInReachX = 300;
}  // namespace

bool TowerGate::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    loadSheet();
    m_body = addFrame(row().image_layer1, {{-70, 83}, anchor::kBottomLeft, 2});
    m_body2 = addFrame(row().image_layer2, {{72, 0}, anchor::kBottomRight, 3});
    addFrame("undead_cannon_02.png", {{26, 198}, anchor::kBottomLeft, 67});
    // The anchor is the point the cannon turns about, and its z of 70 keeps it between the frames
    // at 67 and 72.
    m_cannon = addFrame("undead_cannon_stone.png", {{70, 230}, {0.66, 0.5}, 70});
    addFrame("undead_cannon_01.png", {{35, 198}, anchor::kBottomLeft, 72});
    initLauncher(kMuzzleLength, kAimHoldTime);
    return true;
}

void TowerGate::update(float dt) {
    TowerBase::update(dt);
    if (!canFight()) return;
    if (timers::countDownToZero(m_reloadTime, dt)) {
        m_reloadTime = getCannonCooltime();
        shootMissile();
    }
    updateAim(dt);
}

bool TowerGate::isOnTarget() const {
    const HumanTank* tank = tower::units().getHumanTank();
    // With a landing point of 500 and a scope of 80, a tank between 420 and 500 counts as on
    // target. No minimum advance is asked here, unlike in getAimX.
    if (tank && Util::isInMinMax(tank->getPositionX(), getLandingX() - getMissileScope(), getLandingX())) return true;
    return TowerLauncher::isOnTarget();
}

float TowerGate::getAimX() const {
    const float tankX = UtilGame::getHumanTankPosX();
    // With the tank at 299 the usual target is aimed at; at 300 the tank is.
    return tankX >= kTankInReachX ? tankX : TowerLauncher::getAimX();
}

void TowerGate::playDamageEffect() {
    startColor();
    playCrashEffect({-50, 50, 100, 140});
}

void TowerGate::exit() {
    if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->refreshTankSkill();
}
