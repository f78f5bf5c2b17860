/*
 * Sends one request on entry, then waits in update until two conditions hold: endMatch has raised
 * its flag and the minimum time has gathered. endMatch itself changes no scene, so the move to the
 * next scene happens in the update loop and not inside whatever called it.
 */
#include "modes/siege/SceneMultiFindUser.h"

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "engine/core/Log.h"
#include "net/NetworkManager.h"
#include "net/platform/PushManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneMultiFindUser> kRow{SceneType::MultiFindUser};

constexpr TextId kSearching{8201};
constexpr float kShortestWait = 1;

}  // namespace

SceneMultiFindUser::SceneMultiFindUser() {
    setType(SceneType::MultiFindUser);
}

void SceneMultiFindUser::initScene() {
    PushManager::getInstance()->adbrixRetention("openMultiFindUser");
    SceneBase::initScene();
    m_background = kit::image(this, "ui_nonpack/loading_bg_attack.png", m_winSize.center());
    kit::label(this, kSearching, {.at = {m_winSize.width / 2, 180}, .size = 18});

    GameManager* game = GameManager::sharedGameManager();
    // A reserved opponent takes the place of matchmaking, so only one of the two requests goes
    // out.
    if (game->hasReserveSiegeUser()) {
        NetworkManager::sharedNetworkManager()->requestCheatSiegeUser(game->getReserveSiegeUser());
    } else {
        NetworkManager::sharedNetworkManager()->requestWarfareMatch(MultiGameManager::sharedInstance()->isRematch());
    }
}

void SceneMultiFindUser::releaseScene() {
    SceneBase::releaseScene();
    removeAndClear(m_background);
}

void SceneMultiFindUser::enableScene() {
    SceneBase::enableScene();
}

void SceneMultiFindUser::disableScene() {
    SceneBase::disableScene();
}

void SceneMultiFindUser::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);
    m_elapsed += dt;
    // An answer after 0.3 s is held until m_elapsed reaches 1, while one after 4 s is acted on in
    // the next update.
    if (!m_matchEnded || m_elapsed < kShortestWait) return;
    // Lowered before leaving, so that a further update of this scene does not ask for the change
    // twice.
    m_matchEnded = false;
    MultiGameManager::sharedInstance()->setStandby(true);
    kit::goTo(SceneType::MultiCommandCenter);
}

void SceneMultiFindUser::endMatch() {
    m_matchEnded = true;
}
