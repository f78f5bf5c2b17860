/*
 * Builds a body with a barrel mounted on its "shoot" bone, then fires and aims in each update of a
 * running battle. Subclasses supply the muzzle length and may hold fire, which stops the aiming
 * too.
 */
#include "battle/towers/launchers/StageLauncher.h"

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerInitData.h"
#include "rig/RigAniNode.h"

using namespace engine;

namespace {
constexpr float kAimHoldTime = 0.05f;
}  // namespace

bool StageLauncher::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    const std::string& skin = row().image_layer3;
    m_skeleton = addSkeleton(row().image_layer1, row().plist_name, {.skin = skin, .z = 2});
    const Vec2 mount = m_skeleton ? m_skeleton->getBonePos("shoot") : Vec2{};
    m_barrel = addSkeleton(row().image_layer2, "", {.skin = skin, .at = mount, .z = 1});
    initLauncher(getMuzzleLength(), kAimHoldTime);
    return true;
}

void StageLauncher::update(float dt) {
    TowerBase::update(dt);
    if (m_delete) return;
    // The barrel is advanced before the fighting checks, so its animation goes on while the tower
    // holds fire.
    if (m_barrel) m_barrel->update(dt);
    if (!canFight() || holdsFire()) return;
    checkImpactTime(dt);
    updateAim(dt);
}

void StageLauncher::playDamageEffect() {
    startColor();
    playCrashEffect({-25, 50, 50, 50});
}
