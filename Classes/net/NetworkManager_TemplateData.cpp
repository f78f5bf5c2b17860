#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "socketlib/VHSocket.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr TextId kReceivingTables{100006};
constexpr std::size_t kLongestLoggedText = 16384;

SceneTitle* titleScene() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
}

}  // namespace

void NetworkManager::requestTemplateData() {
    log("[NetworkManager::requestTemplateData]");
}

void NetworkManager::responseTemplateData(const Json::Value& reply) {
    log("***** responseTemplateDataTime {:f}", Util::getMillisecondNow() / 1000);
    if (!isResponseResult(reply)) return;

    const std::string tables = UtilJson::asString(UtilJson::member(reply, "data"), "filedata");
    VHSocket::writeSecureFile("templates", tables);
    log("{}", tables.substr(0, kLongestLoggedText));
    log("HMAC digest = '{}'", VHSocket::getHMAC(tables));
    parseTemplateData();
    if (SceneTitle* title = titleScene()) title->enableScene();
}

void NetworkManager::responseCheckHash(const Json::Value& reply) {
    if (isResponseResult(reply)) checkHashTemplateData(UtilJson::asString(UtilJson::member(reply, "data"), "hash"));
}

void NetworkManager::checkHashTemplateData(const std::string& hash) {
    if (!check(!m_expectedTemplateHash.empty(), "[NetworkManager::checkHashTemplateData]::error(1)")) return;
    if (hash != m_expectedTemplateHash) {
        logError("[NetworkManager::checkHashTemplateData]::FAIL");
        return;
    }
    log("[NetworkManager::checkHashTemplateData]::SAFE");
    parseTemplateData();
}

void NetworkManager::setTemplateProgress(int progress) {
    SceneTitle* title = titleScene();
    if (title && progress == 0) title->setloadingString(formatText(kReceivingTables));
}
