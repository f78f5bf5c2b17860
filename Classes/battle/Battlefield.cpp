/*
 * Asks the scene manager afresh on every call, so a change of screen counts immediately.
 */
#include "battle/Battlefield.h"

#include "ui/SceneManager.h"

namespace battlefield {

bool isBattleScene() {
    const SceneType screen = SceneManager::sharedSceneManager()->getCurrentSceneType();
    return screen == SceneType::Game || screen == SceneType::None;
}

}  // namespace battlefield
