/*
 * Finds the title by casting the current screen and starts its patch check.
 */
#include "ui/boxes/BoxActions.h"

#include "scenes/lobby/SceneTitle.h"

void BoxActions::checkResourcePatchOnTitle() {
    if (auto* title = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>()) title->checkResourcePatch();
}
