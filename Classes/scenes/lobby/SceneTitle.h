// The title screen. It leads from the consent through the update and the loading of the tables to the choice of a
// server, the nickname and the login.
#pragma once

#include <array>
#include <string>

#include "scenes/lobby/title/TableLoader.h"
#include "ui/SceneBase.h"

class NicknamePanel;
class ResourceUpdateLayer;
class TitleProgressBar;

class SceneTitle : public SceneBase {
public:
    void initScene() override;
    void releaseScene() override;
    void enableScene() override;
    void disableScene() override;
    void update(float dt) override;
    void refreshScene(RefreshCode code, RefreshData* data) override;
    void onTouchesEnded(const engine::Touches&) override {}
    void onKeyReleased(engine::KeyCode key) override;

    void refreshPlatformIcon(float delay);

    // The update, as the update check and the downloader report it.
    void checkResourcePatch();
    void initAssetBundleManager();
    void createResourceUpdateLayer();
    /// Of package `current` out of `total`.
    void setProgress(int percent, int current, int total);
    void setProgressString(const std::string& text);
    void setloadingString(const std::string& text) { setProgressString(text); }
    void assetBundleDownLoadEnd();

    // The login, as its replies report it.
    void requestServerList();
    /// Has the start button ask for a name instead of logging in.
    void setOpenNickName(bool open) { m_bOpenNickname = open; }
    void openNickname();
    void removeNickname();
    void checkName(const std::string& name);
    void responseCreateUser();
    /// Leaves for the tutorial if that is pending, else for the lobby.
    static void changeScene();

private:
    void initBackground();
    void initTitleLogo();
    void initPlatform();
    void initPlatformIcon();
    std::array<engine::Node**, 3> platformIcons();
    void onRefreshPlatformIcon();
    void onEndTitle();
    void showTerms();
    void processAssetBundle();
    void createProgressBar(float y, int z);
    void createResourceProgressBar();

    void loadData();
    void initLoadTemplateAsync(bool reload);
    void queueTable(TemplateType type);
    void loadTemplateCallBack(TemplateType type);
    void drawTip();
    void createLoadTemplateAsyncProgressBar();
    void refreshLoadTemplateAsyncProgressBar();

    void createServerInfoMenu();
    void onServerInfo();
    void createGameStartMenu();
    void onStart();
    void logIn();
    void createUser();
    void onNickNameCancel();
    void deletePopupEnterNickName();

    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pDimLayer = nullptr;
    engine::Node* m_pGoogleIcon = nullptr;
    engine::Node* m_pFacebookIcon = nullptr;
    engine::Node* m_pNaverIcon = nullptr;
    TitleProgressBar* m_progressBar = nullptr;

    bool m_bPatching = false;
    ResourceUpdateLayer* m_pResourceUpdateLayer = nullptr;

    bool m_bDataLoadStarted = false;
    TableLoader m_tableLoader;
    bool m_bTextReloading = false;  // Until the reloaded texts are filed.
    int m_loadedCount = 0;
    int m_totalCount = 0;
    std::string m_tipText;

    engine::Node* m_pServerMenu = nullptr;  // The panel and its button.
    bool m_bStartMenuMade = false;
    bool m_bOpenNickname = false;
    NicknamePanel* m_pNicknameLayer = nullptr;
};
