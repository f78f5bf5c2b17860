// The update check: whether this version may play, where the gateway is, and which resource packages are lacking.
#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <optional>
#include <string>

#include "net/patch/FilePatchInfo.h"

namespace engine {
struct HttpResponse;
}

class VHHttpClient {
public:
    static VHHttpClient* getInstance();

    /// Starts the check. It ends in `SceneTitle::assetBundleDownLoadEnd`, the update popup or a message box.
    void init();
    void saveFileGroupID() const;
    /// Starts the download as the update popup's button does.
    void initAssetBundleManager();

    /// The store page of the version that the check asked for.
    std::string getUpdateStoreURL() const { return m_storeUrl; }
    /// The gateway's host.
    std::string getHostUrl() const { return m_hostUrl; }
    const FilePatchInfo* getFilePatchInfo() const { return m_patchInfo ? &*m_patchInfo : nullptr; }
    const std::string& getLastVersion() const { return m_lastVersion; }
    int getLastVersionNo() const { return m_lastVersionNo; }
    std::uint64_t getFileTotalSize() const { return m_totalSize; }

    /// Fetches a player's photo into the profile folder.
    void downloadImageUrl(const std::string& url);

private:
    void LoadFileGroupID();
    void requestHttpUpdateChecker();
    void requestHttpUpdate();
    void send(std::string url, std::string tag);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void onImageDownloaded(const engine::HttpResponse& response);

    void updatePatchState(const Json::Value& reply);
    void updateCodeNormal(const Json::Value& reply);
    void updateCodeCheck(const Json::Value& reply);
    void updateCodeUpdateStore(const Json::Value& reply);
    void updateCodeUpdateFile(const Json::Value& reply);
    void updateCodeError();
    void takeGateway(const Json::Value& reply);
    void updatePatchFileInfo(const Json::Value& reply);
    void addPatchFile(FilePatchData record);

    std::string m_storeUrl;
    int m_lastVersionNo = 0;
    std::string m_lastVersion;
    std::optional<FilePatchInfo> m_patchInfo;
    std::string m_hostUrl;
    std::uint64_t m_totalSize = 0;
    int m_fileGroupId = 0;
};
