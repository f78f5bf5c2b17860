// The title screen, where the game is patched, its tables are loaded and the player logs in.
#pragma once

#include <string>

#include "ui/SceneBase.h"

class SceneTitle : public SceneBase {
public:
    void setloadingString(const std::string& text);

    void checkResourcePatch();
    void requestServerList();

    // For the login's replies
    void responseCreateUser();
    /// Closes the nickname panel, or opens it when the account has no name.
    void checkName(const std::string& name);
    void openNickname();
    void removeNickname();
    /// Has the start button open the nickname panel instead of logging in.
    void setOpenNickName(bool open);

    /// Leaves for the tutorial if that is pending, else for the lobby.
    void changeScene();
    void initAssetBundleManager();
    void createResourceUpdateLayer();
    void setProgress(int percent, int current, int total);
    void setProgressString(const std::string& text);
    void assetBundleDownLoadEnd();
    void refreshPlatformIcon(float delay);
};
