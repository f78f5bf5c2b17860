#include "net/patch/VHHttpClient.h"

#include <json/writer.h>

#include <boost/algorithm/string/predicate.hpp>

#include "battle/session/GameManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/patch/AssetBundleManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace UtilJson;

namespace {

constexpr TextId kCheckFailed{100005};

constexpr int kServiceNumber = 27;
constexpr int kMarket = 12;
constexpr int kListType = 2;
constexpr int kListLanguage = 2;
constexpr std::string_view kApplicationId = "com.qrx.vornhale.gl.kr";
constexpr std::string_view kBuildVersion = "1.1.122";
constexpr std::string_view kInReview = "5";
constexpr const char* kCheckTag = "get_updatechecker";
constexpr const char* kListTag = "get_update";

enum class UpdateCode { Error = -2, Normal = 0, Check = 1, UpdateStore = 2, UpdateFile = 3 };

SceneTitle* currentTitle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
}

std::string fileGroupPath() {
    return files::writablePath() + "file_group_id.json";
}

std::string buildQuery() {
    return fmt::format("bundleid={}&version={}&market={}", kApplicationId, kBuildVersion, kMarket);
}

FilePatchData readPatchFile(const Json::Value& entry) {
    return {
        .fileName = asString(entry, "@FileName"),
        .offset = asInt(entry, "@Offset"),
        .hashValue = asString(entry, "@HashValue"),
        .targetFilePath = asString(entry, "@TargetFilePath"),
        .fileVersion = asString(entry, "@FileVersion"),
        .isDll = boost::iequals(asString(entry, "@IsDLL"), "true"),
        .fileType = has(entry, "@FileType") ? asInt(entry, "@FileType") : 1,
        .option = asString(entry, "@Opt"),
        .fileSize = asInt(entry, "@FileSize"),
    };
}

}  // namespace

VHHttpClient* VHHttpClient::getInstance() {
    static VHHttpClient instance;
    return &instance;
}

void VHHttpClient::init() {
    LoadFileGroupID();
    requestHttpUpdateChecker();
}

void VHHttpClient::LoadFileGroupID() {
    const std::string text = files::read(fileGroupPath());
    const Json::Value file = parse(text).value_or(Json::Value());
    if (!text.empty() && !file.isObject()) logError("[VHHttpClient::LoadFileGroupID] the file set's file is damaged");
    m_fileGroupId = asInt(file, "file_group_id");
}

void VHHttpClient::saveFileGroupID() const {
    Json::Value file;
    file["file_group_id"] = m_fileGroupId;
    files::write(fileGroupPath(), file.toStyledString());
}

void VHHttpClient::initAssetBundleManager() {
    if (SceneTitle* title = currentTitle()) {
        title->initAssetBundleManager();
        title->createResourceUpdateLayer();
    }
}

void VHHttpClient::requestHttpUpdateChecker() {
    send(fmt::format("{}ssn={}&{}&filesetno={}", settings::get("update_check_url"), kServiceNumber, buildQuery(),
                     m_fileGroupId),
         kCheckTag);
}

void VHHttpClient::requestHttpUpdate() {
    send(fmt::format("{}{}&type={}&lang={}", settings::get("update_info_url"), buildQuery(), kListType, kListLanguage),
         kListTag);
}

void VHHttpClient::send(std::string url, std::string tag) {
    HttpClient::get().send({.url = std::move(url), .tag = std::move(tag)},
                           [this](const HttpResponse& response) { onHttpRequestCompleted(response); });
}

void VHHttpClient::onHttpRequestCompleted(const HttpResponse& response) {
    if (!currentTitle()) return;
    if (response.succeeded() && response.body.empty()) {
        log("[VHHttpClient::onHttpRequestCompleted] response->size is 0!");
    }
    const std::optional<Json::Value> reply = response.succeeded() ? parse(response.body) : std::nullopt;
    if (!reply || !reply->isObject()) {
        updateCodeError();
    } else if (response.request.tag == kListTag) {
        updatePatchFileInfo(*reply);
    } else if (response.request.tag == kCheckTag) {
        updatePatchState(*reply);
    }
}

void VHHttpClient::updatePatchState(const Json::Value& reply) {
    const Json::Value& text = member(reply, "Code");
    const int code = text.empty() ? static_cast<int>(UpdateCode::Error) : std::atoi(asString(text).c_str());
    switch (UpdateCode{code}) {
        case UpdateCode::Normal: return updateCodeNormal(reply);
        case UpdateCode::Check: return updateCodeCheck(reply);
        case UpdateCode::UpdateStore: return updateCodeUpdateStore(reply);
        case UpdateCode::UpdateFile: return updateCodeUpdateFile(reply);
        case UpdateCode::Error: return updateCodeError();
    }
    assertFailed(fmt::format("[VHHttpClient::onHttpRequestCompleted] : CodeType Error = {}", code));
    updateCodeError();
}

void VHHttpClient::takeGateway(const Json::Value& reply) {
    if (std::string url = asString(reply, "Url"); !url.empty()) m_hostUrl = std::move(url);
    if (const std::string message = asString(reply, "Msg"); !message.empty()) log("[VHHttpClient] Msg : {}", message);
    GameManager::sharedGameManager()->setKestrinStatus_Review(asString(member(reply, "data"), "versionStatus") ==
                                                              kInReview);
}

void VHHttpClient::updateCodeNormal(const Json::Value& reply) {
    takeGateway(reply);
    currentTitle()->assetBundleDownLoadEnd();
}

void VHHttpClient::updateCodeCheck(const Json::Value& reply) {
    if (std::string message = asString(reply, "Msg"); !message.empty()) {
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::UpdateCheckMessage, std::move(message));
    }
}

void VHHttpClient::updateCodeUpdateStore(const Json::Value& reply) {
    if (std::string url = asString(reply, "Url"); !url.empty()) m_storeUrl = std::move(url);
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::UpdateFromStore, asString(reply, "Msg"));
}

void VHHttpClient::updateCodeUpdateFile(const Json::Value& reply) {
    takeGateway(reply);
    requestHttpUpdate();
}

// Closing this box starts the title, and so the check, again.
void VHHttpClient::updateCodeError() {
    PopupManager::sharedPopupManager()->showOkPopup(PopupType::UpdateCheckFailed, formatText(kCheckFailed));
}

void VHHttpClient::updatePatchFileInfo(const Json::Value& reply) {
    m_totalSize = 0;
    const Json::Value& list = member(reply, "QRX");
    if (!list.isNull()) {
        if (asString(list, "@UpdateFileCount").empty()) return updateCodeError();
        m_patchInfo.emplace(asInt(list, "@UpdateFileCount"));
        const std::string_view resolution = GameManager::sharedGameManager()->isHD() ? "hd" : "sd";
        for (const Json::Value& entry : asArray(list, "Update")) {
            if (asString(entry, "@Opt") == resolution) addPatchFile(readPatchFile(entry));
        }
    }

    const std::string installed = AssetBundleManager::getInstance()->getPatchFileVersion();
    if (m_lastVersionNo <= PackageDownloader::getVersionNumber(installed)) {
        return currentTitle()->assetBundleDownLoadEnd();
    }
    if (const int fileSet = asInt(list, "@FileSetNo"); fileSet != 0) m_fileGroupId = fileSet;
    PopupManager::sharedPopupManager()->showPopup(PopupType::NewUpdate);
}

void VHHttpClient::addPatchFile(FilePatchData record) {
    const std::string version = record.fileVersion;
    m_totalSize += std::max(record.fileSize, 0);
    m_patchInfo->InsertData(version, std::move(record));
    if (const int number = PackageDownloader::getVersionNumber(version); number > m_lastVersionNo) {
        m_lastVersionNo = number;
        m_lastVersion = version;
    }
}

void VHHttpClient::downloadImageUrl(const std::string& url) {
    if (url.empty()) return;
    HttpClient::get().send({.url = url, .tag = url},
                           [this](const HttpResponse& response) { onImageDownloaded(response); });
}

void VHHttpClient::onImageDownloaded(const HttpResponse& response) {
    const std::string& url = response.request.tag;
    const std::string path = fmt::format("{}profile/{}.jpg", files::writablePath(), Util::getHashString(url));
    const std::optional<Image> photo = response.succeeded() ? Image::decode(response.body) : std::nullopt;
    if (!photo || !photo->save(path)) return logError("[VHHttpClient::onImageDownloaded] no photo from {}", url);
    if (ProfileImageData* record = ProfileImageDataManager::sharedProfileImageDataManager()->getProfileImageData(url)) {
        record->filePath = path;
        record->downloaded = true;
    }
}
