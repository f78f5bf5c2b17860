/*
 * Lays a timed sheet of ice that plays "start", then loops, and plays "end" before it is deleted.
 * While it lives, each update hands buff1 to its own side and buff2 to the other.
 */
#include "battle/towers/hazards/TowerIcyRoad.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"

bool TowerIcyRoad::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton(row().plist_name, {.animation = "start", .loop = false, .flipped = m_humanTeam});
    setDuration(row().regen_time);
    return true;
}

void TowerIcyRoad::update(float dt) {
    TowerBase::update(dt);
    if (isEndAni() && isPlaying("start")) playAni("loop", true);
    if (isEndAni() && isPlaying("end")) setDelete(true);
    if (timers::runsOut(m_duration, dt)) {
        setDie(true);
        playAni("end", false);
    }
    // The dying sheet hands out no buffs while "end" plays.
    if (m_die || m_delete) return;
    tower::addBuffs(m_humanTeam, getPositionX(), row().getAttackScope(1), row().buff1);
    tower::addBuffs(!m_humanTeam, getPositionX(), row().getAttackScope(1), row().buff2);
}
