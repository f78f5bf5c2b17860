/*
 * Curses human units that stand in its area, and turns into cooled ground after death. Alive, it
 * spends its duration, bubbles and looks for units to curse; dead, it counts down the cooling time
 * and then shows m_body2, built hidden at the start, in place of the skeleton.
 */
#include "battle/towers/hazards/TowerNiflLava.h"

#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"

bool TowerNiflLava::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_skeleton = addSkeleton("nifl_lava_001_01", {.animation = "lava", .at = kSunken});
    m_body2 = addFrame("gi_nifl_lava_05.png", {.at = {0, -32}, .z = 0, .visible = false});
    return true;
}

void TowerNiflLava::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene()) return;
    if (!m_die) {
        updateDuration(dt);
        drawBubble(dt);
        curseNewcomers();
    } else if (timers::runsOut(m_coolingTime, dt)) {
        tower::setShown(m_skeleton, false);
        tower::setShown(m_body2, true);
    }
}

void TowerNiflLava::curseNewcomers() const {
    const BuffTemplate* buff = tower::templates().findBuffTemplate(row().buff1);
    if (!buff) return;
    const auto area = missile::Span::around(getPositionX(), getAreaWidth());
    for (CharacterBase* unit : missile::groundUnits(missile::Side::Human)) {
        // A unit that holds a buff of the same type and class is skipped, so the curse must have
        // gone before it is given again.
        if (!area.contains(unit->getPositionX()) || unit->hasBuff({buff->buffType(), buff->class_})) continue;
        unit->addBuff(buff->id);
    }
}
