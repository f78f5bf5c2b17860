#include "battle/session/SceneGame.h"

#include "ui/SceneManager.h"

SceneGame* SceneGame::current() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneGame>();
}

SceneGame::~SceneGame() = default;
