#include "net/patch/AssetBundleManager.h"

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/patch/VHHttpClient.h"
#include "scenes/lobby/SceneTitle.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr TextId kNetworkTrouble{100001};
constexpr TextId kFileTrouble{100003};
constexpr TextId kUnpacking{100012};

constexpr auto kConnectionTimeout = std::chrono::seconds(30);

SceneTitle* currentTitle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
}

}  // namespace

AssetBundleManager* AssetBundleManager::getInstance() {
    static AssetBundleManager instance;
    return &instance;
}

bool AssetBundleManager::init(bool isHD) {
    const std::string storage = settings::get("package_storage_url");
    m_packageUrl = storage.empty() ? "" : storage + (isHD ? "hd/Resources" : "sd/Resources");
    m_patched = false;

    const VHHttpClient* check = VHHttpClient::getInstance();
    PackageDownloader::Addresses addresses;
    PackageDownloader::Seals seals;
    if (const FilePatchInfo* list = check->getFilePatchInfo()) {
        for (const auto& [version, package] : list->getFilePatchDatas()) {
            addresses[version] = package.targetFilePath;
            seals[version] = {static_cast<std::uintmax_t>(std::max(package.fileSize, 0)), package.hashValue};
        }
    }
    getAssetsManager()->setPackages(check->getLastVersion(), std::move(addresses), std::move(seals));
    update();
    return true;
}

void AssetBundleManager::update() {
    getAssetsManager()->update();
}

std::string AssetBundleManager::getPatchFileVersion() {
    return getAssetsManager()->getVersion();
}

void AssetBundleManager::reset() {
    getAssetsManager()->deleteVersion();
}

PackageDownloader* AssetBundleManager::getAssetsManager() {
    if (!m_downloader) {
        m_downloader = std::make_unique<PackageDownloader>("", PackageDownloader::Addresses{}, files::writablePath());
        m_downloader->setConnectionTimeout(kConnectionTimeout);
        m_downloader->setCallbacks({
            .onProgress = [this](int percent) { onProgress(percent); },
            .onSuccess = [this] { onSuccess(); },
            .onError = [this](DownloadError error) { onError(error); },
        });
    }
    if (!m_packageUrl.empty()) m_downloader->setFallbackAddress(m_packageUrl);
    return m_downloader.get();
}

void AssetBundleManager::onProgress(int percent) {
    SceneTitle* title = currentTitle();
    if (!title) return;
    title->setProgress(percent, m_downloader->getCurVersion() + 1, m_downloader->getPakageVersion());
    if (percent > 99) title->setProgressString(formatText(kUnpacking));
}

void AssetBundleManager::onSuccess() {
    if (!currentTitle()) return;
    m_patched = true;
    update();
}

void AssetBundleManager::onError(DownloadError error) {
    m_downloader->setDownloading(false);
    SceneTitle* title = currentTitle();
    if (!title) return;
    if (error == DownloadError::NoNewVersion) return title->assetBundleDownLoadEnd();

    title->setProgressString(formatText(error == DownloadError::Network ? kNetworkTrouble : kFileTrouble));
    if (error == DownloadError::Uncompress) {
        SoundManager::getInstance()->stopBgm(true);
        m_downloader->reTryPatch();
    }
    update();
}
