/*
 * Plays a boss's death and then ends the battle as won. enter() strips buffs and effects and,
 * outside the tutorial, puts the game in the GameOver state while the other units react. update()
 * waits for the animation and any fade before it deletes the boss and reports the victory.
 */
#include "battle/actions/ActionDieBoss.h"

#include "battle/actions/ActionRules.h"
#include "battle/session/SceneGame.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "net/platform/PushManager.h"

using namespace actions;

void ActionDieBoss::enter(int) {
    if (!m_owner) return;
    m_owner->delAllBuff();
    m_owner->releaseAllEffect();
    m_owner->setColorOrigin(true);
    m_owner->playAni(AniType::Die);
    // Hel and Jormungand skip the fade and are deleted as soon as their animation ends.
    m_fades = !m_owner->row().isHel() && !m_owner->row().isJormungand();
    m_faded = false;
    if (!isTutorial()) celebrate();
}

void ActionDieBoss::celebrate() {
    game().setGameState(GameState::GameOver);
    units().playAllVictoryAni(true);
    units().playAllDieAction(true);
    if (auto* scene = SceneGame::current()) {
        scene->releaseCaution();
        scene->resetUnitGuide();
        scene->doBossScrollMove();
    }

    constexpr int kVibrationMs = 250;
    const StageManager& stage = *StageManager::getInstance();
    if (GameDataManager::sharedGameDataManager()->isVibration() &&
        (stage.isStageTypeSingle() || stage.isStageTypeTemple())) {
        PushManager::getInstance()->vibrate(kVibrationMs);
    }
}

void ActionDieBoss::update(float dt) {
    if (!m_owner || m_owner->isDelete()) return;
    ActionBase::update(dt);
    if (!m_owner->isEndAni()) return;
    if (m_fades && !m_faded) {
        // Even the frame that completes the fade returns here, so deletion and victory follow on
        // the next update.
        m_faded = fadeOut(*m_owner, dt);
        return;
    }

    m_owner->setDelete(true);
    if (isTutorial() || game().isEnded()) return;
    game().setGameState(GameState::Play);  // A battle can only be ended while it runs.
    game().gameOver(true);
}
