// The title screen, where the game is patched, its tables are loaded and the player logs in.
#pragma once

#include <string>

#include "ui/SceneBase.h"

class SceneTitle : public SceneBase {
public:
    void setloadingString(const std::string& text);

    void checkResourcePatch();
    void requestServerList();
    /// Leaves for the tutorial if that is pending, else for the lobby.
    void changeScene();
    void initAssetBundleManager();
    void createResourceUpdateLayer();
    void setProgress(int percent, int current, int total);
    void setProgressString(const std::string& text);
    void assetBundleDownLoadEnd();
    void refreshPlatformIcon(float delay);
};
