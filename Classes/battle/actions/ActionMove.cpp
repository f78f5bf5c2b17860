/*
 * Moves the unit one step per update and then lets chooseAction look for something better to do.
 * Scripted walks, a death worm still burrowing and a halted battle are dealt with before that, in
 * this order, and each can end the update early. A snow warlord also builds a tower whenever its
 * passive timer runs out.
 */
#include "battle/actions/ActionMove.h"

#include "battle/actions/ActionRules.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerManager.h"
#include "data/stage/StageManager.h"
#include "ui/SceneManager.h"

using namespace actions;

namespace {

/// Victorious besiegers hack at the ruins from this far before the field's end.
constexpr float kPlunderDistance = 180;

/// Figures that walk into a lobby on their own. The flags of a homecoming stay set after it, so a battle ignores them.
bool isScriptedWalk() {
    const bool inCave = SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::MainLobbyCave;
    const bool homecoming = game().isGainVillageDirect() || game().isGainWarfareDirect();
    return (inCave && isTutorial()) || (homecoming && !isBattleScene());
}

bool isSiege() {
    return MultiGameManager::sharedInstance()->isMultiMode();
}

// A temple stage halts its walkers only at game over. Elsewhere they halt as soon as the game is
// not playing, except in a siege, where the winners must still be able to reach the ruins.
bool mustHalt() {
    if (StageManager::getInstance()->isStageTypeTemple()) return game().isGameOver();
    return !game().isPlaying() && !isSiege();
}

}  // namespace

bool ActionMove::canAction() {
    if (!m_owner) return true;
    return !m_owner->row().isNidHogg() && Util::isOver(m_owner->getSpeed(), 0.0f) &&
           m_owner->getNowActionType() != ActionType::Move;
}

void ActionMove::enter(int) {
    if (!m_owner) return;
    const auto& row = m_owner->row();
    const AniType animation = m_owner->getNowAniType();
    // From any other animation the worm starts with Move2, and update holds it in place until that
    // has ended.
    if (row.isDeathWorm() && animation != AniType::None && animation != AniType::Move) {
        m_owner->playAni(AniType::Move2);  // It burrows first.
        return;
    }

    if (row.isEinherjarArcher()) m_owner->startPassiveSkill();
    if (row.isEinherjarBerserkerArcher()) raisePassiveRig(*m_owner);
    if (row.isEinherjarBerserkerWarlord()) m_owner->HideEinherjarWarlordEffect();
    m_owner->playAni(AniType::Move);
    if (row.isSnowWarlord()) m_passiveTime = m_owner->getSkillPassivePerTime(0);
}

void ActionMove::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    // Returning here keeps the halt and the search for targets from interrupting a scripted walk.
    if (isScriptedWalk()) {
        updateMove(dt);
        return;
    }
    if (m_owner->row().isDeathWorm() && m_owner->getNowAniType() == AniType::Move2) {
        if (!m_owner->isEndAni()) return;
        m_owner->playAni(AniType::Move);
    }
    if (mustHalt()) {
        m_owner->playAction(ActionType::Stand);
        return;
    }

    if (m_owner->row().isSnowWarlord()) updateSnowTrail(dt);
    updateMove(dt);
    chooseAction();

    const bool plunders = isSiege() && m_owner->isHumanTeam() && hasWon(*m_owner);
    // On a field 2000 wide, the plunder starts beyond x 1820.
    if (plunders && Util::isAbove(m_owner->getPositionX(), scrollWidth() - kPlunderDistance)) {
        m_owner->playAction(ActionType::Attack);
    }
}

void ActionMove::updateMove(float dt) {
    float x = stepAheadX(*m_owner, dt);
    const float front = m_owner->getWidthHalfFront();
    const float back = m_owner->getWidthHalfBack();
    // The unit wraps once its back edge has left the field, and returns with its front edge on the
    // opposite border. With a width of 2000, a front half of 30 and a back half of 20, a unit
    // facing right goes from beyond 2020 to -30.
    if (m_owner->isFaceRight()) {
        if (Util::isOver(x, scrollWidth() + back)) x = -front;
    } else if (Util::isUnder(x, -back)) {
        x = scrollWidth() + front;
    }
    m_owner->setPositionX(x);
}

void ActionMove::updateSnowTrail(float dt) {
    if (!runsOut(m_passiveTime, dt)) return;
    // The timer restarts before the lookup, so an id without a template builds nothing and still
    // waits a full period.
    m_passiveTime = m_owner->getSkillPassivePerTime(0);
    const int towerId = m_owner->getSkillPassiveSummonWaveID(0);
    if (const TowerTemplate* tower = tables().findTowerTemplate(towerId)) {
        buildTower(*m_owner, towerId, m_owner->getPosition(), TowerManager::getSingleDrawOrder(tower));
    }
}
