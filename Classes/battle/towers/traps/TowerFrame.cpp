/*
 * Burns the player's ground units near a vent in a repeating cycle. When the cycle timer runs out,
 * update starts the falling fire again and sets a burn time of 3 seconds. While that lasts,
 * updateCheckDamage strikes about every 0.15 seconds, and then the vent rests until the next
 * cycle. The first fire comes after one full cycle, since the burn time starts at 0.
 */
#include "battle/towers/traps/TowerFrame.h"

#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"

namespace {
constexpr float kBurnTime = 3;
constexpr float kHitInterval = 0.15f;
}  // namespace

bool TowerFrame::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton("mus_flame_001_01", {.animation = "flame", .at = {0, -8}});
    m_drop = addSkeletonFile("rig/fenrir_drop2_001_01.skel", "effect/fenrir_drop2_001_01.plist",
                             {.animation = "drop2", .loop = false});
    return true;
}

void TowerFrame::update(float dt) {
    TowerBase::update(dt);
    if (m_drop) m_drop->update(dt);
    if (timers::countDownToZero(m_cycleTimer, dt)) {
        m_hitTimer = kHitInterval;
        m_burnTime = kBurnTime;
        // The random hundredths of a second let vents that started together drift out of step.
        m_cycleTimer = kCycleTime + static_cast<float>(Util::getRandom(5)) * 0.01f;
        if (m_drop) m_drop->playAni("drop2", false);
    }
    updateCheckDamage(dt);
}

void TowerFrame::updateCheckDamage(float dt) {
    // No burn time left means no damage, so one fire gives about 20 strikes at most: 3 divided by
    // 0.15.
    if (!Util::isOver(m_burnTime, 0.0f)) return;
    timers::countDownToZero(m_burnTime, dt);
    if (!timers::runsOut(m_hitTimer, dt)) return;
    m_hitTimer = kHitInterval;
    checkDamage();
}

void TowerFrame::checkDamage() const {
    checkDamageByHumanCharacter(getPosition());
}

void TowerFrame::checkDamageByHumanCharacter(engine::Vec2 point) const {
    const auto area = missile::Span::around(point.x, row().getAttackScope(1));
    for (CharacterBase* unit : missile::groundUnits(missile::Side::Human)) {
        // Only x is compared, so a unit's height above the vent makes no difference.
        if (!area.contains(unit->getPositionX())) continue;
        const bool critical = rollCritical();
        unit->damageByTower(getAttackPower(critical), this, hitKindOf(critical), false, false);
    }
}
