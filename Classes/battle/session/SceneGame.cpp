#include "battle/session/SceneGame.h"

#include "foundation/NotBuiltYet.h"
#include "ui/SceneManager.h"

SceneGame* SceneGame::current() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneGame>();
}

SceneGame::~SceneGame() = default;

void SceneGame::enableTutorialSkipBtn() {
    NOT_BUILT_YET();
}

void SceneGame::stopTutorialDialogueSoundEffect() {
    NOT_BUILT_YET();
}
