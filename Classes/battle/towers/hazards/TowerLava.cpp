/*
 * Burns the human side from a lava stream whose skeleton depends on the row's kind. In a battle
 * scene, each update runs down the duration, draws bubbles and buffs the units inside.
 */
#include "battle/towers/hazards/TowerLava.h"

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "engine/core/Log.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {
enum class Kind { Muspelheim = 1, Niflheim };
}  // namespace

bool TowerLava::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    createLava();
    return true;
}

void TowerLava::createLava() {
    if (Kind{row().kind} == Kind::Muspelheim) {
        m_skeleton = addSkeleton("mus_lava_001_01", {.animation = "lava", .at = kSunken});
    } else if (Kind{row().kind} == Kind::Niflheim) {
        m_skeleton = addSkeleton("nifl_barricade_002_01", {.animation = "lava", .skin = "002_01", .at = kSunken});
    }
    // A kind other than these two leaves no skeleton; that is logged, and initTower still
    // succeeds.
    if (!m_skeleton) log("[TowerGimmickPosion::initTower] - createLava Error");
}

void TowerLava::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene()) return;
    updateDuration(dt);
    drawBubble(dt);
    // The argument picks the human side, whichever team owns the lava.
    if (tower::templates().findBuffTemplate(row().buff1)) addBuffInside(true);
}
