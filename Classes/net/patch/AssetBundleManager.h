// Has the engine's downloader install the lacking resource packages one after another, and keeps the title informed.
#pragma once

#include <memory>
#include <string>

#include "engine/net/PackageDownloader.h"

class AssetBundleManager {
public:
    static AssetBundleManager* getInstance();

    /// Starts installing the packages of the latest patch list.
    bool init(bool isHD);
    void update();
    /// Whether a package has been installed since `init`.
    bool isPatch() const { return m_patched; }
    /// The installed version; empty before the first package.
    std::string getPatchFileVersion();
    /// Forgets the installed version.
    void reset();
    engine::PackageDownloader* getAssetsManager();

private:
    void onProgress(int percent);
    void onSuccess();
    void onError(engine::DownloadError error);

    std::unique_ptr<engine::PackageDownloader> m_downloader;
    std::string m_packageUrl;
    bool m_patched = false;
};
