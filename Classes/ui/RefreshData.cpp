/*
 * Passes one refresh, with the same data, to the scene manager, then the popups.
 */
#include "ui/RefreshData.h"

#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

void broadcastRefresh(RefreshCode code, RefreshData* data) {
    SceneManager::sharedSceneManager()->RefreshScene(code, data);
    PopupManager::sharedPopupManager()->refreshPopup(code, data);
}
