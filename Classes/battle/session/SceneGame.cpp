#include "battle/session/SceneGame.h"

#include "foundation/NotBuiltYet.h"

GameUILayer* SceneGame::getGameUILayer() const {
    NOT_BUILT_YET();
    return nullptr;
}

engine::Node* SceneGame::getGroundLayer() const {
    NOT_BUILT_YET();
    return nullptr;
}

void SceneGame::enableTutorialSkipBtn() {
    NOT_BUILT_YET();
}

void SceneGame::stopTutorialDialogueSoundEffect() {
    NOT_BUILT_YET();
}
