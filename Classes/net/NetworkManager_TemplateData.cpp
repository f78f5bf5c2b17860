/*
 * Takes in the game's tables as a text, or a hash to compare with the expected one, and both paths
 * end in parseTemplateData. The hash path gets there only when the reply's hash equals
 * m_expectedTemplateHash, which must be filled beforehand. The title screen is looked up afresh
 * for each use and left out when another scene is current.
 */
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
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
    // Tables that did not come must not take the place of those stored.
    const Json::Value* data = ReplySteps::takeData(reply, {{"filedata", ReplySteps::Kind::Text}});
    if (!data) return;

    const std::string tables = UtilJson::asString(*data, "filedata");
    // Stored before the parse below, which is handed no text.
    VHSocket::writeSecureFile("templates", tables);
    // Limits the log, not the file: of 20000 bytes, the first 16384 are logged.
    log("{}", tables.substr(0, kLongestLoggedText));
    log("HMAC digest = '{}'", VHSocket::getHMAC(tables));
    parseTemplateData();
    if (SceneTitle* title = titleScene()) title->enableScene();
}

void NetworkManager::responseCheckHash(const Json::Value& reply) {
    if (const Json::Value* data = ReplySteps::takeData(reply, {{"hash", ReplySteps::Kind::Text}})) {
        checkHashTemplateData(UtilJson::asString(*data, "hash"));
    }
}

void NetworkManager::checkHashTemplateData(const std::string& hash) {
    // Stops here while no hash is expected, since an empty one in the reply would otherwise match.
    if (!check(!m_expectedTemplateHash.empty(), "[NetworkManager::checkHashTemplateData]::error(1)")) return;
    if (hash != m_expectedTemplateHash) {
        logError("[NetworkManager::checkHashTemplateData]::FAIL");
        return;
    }
    log("[NetworkManager::checkHashTemplateData]::SAFE");
    parseTemplateData();
}

// Values other than 0 leave the title's text as it is.
void NetworkManager::setTemplateProgress(int progress) {
    SceneTitle* title = titleScene();
    if (title && progress == 0) title->setloadingString(formatText(kReceivingTables));
}
