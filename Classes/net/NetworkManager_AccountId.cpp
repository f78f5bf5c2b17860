#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/platform/DeviceId.h"
#include "socketlib/VHSocket.h"

using namespace engine;

namespace {

constexpr std::string_view kSessionFile = "secure_session.json";

}  // namespace

// Whoever knows the id can play the account, so it is kept out of the log.

std::string NetworkManager::getUUID() {
    if (!m_uuid.empty()) return m_uuid;

    const std::string text = VHSocket::readSecureFile(kSessionFile);
    if (text.empty()) {
        log("[NetworkManager::getUUID] data is empty");
        return {};
    }
    const Json::Value session = UtilJson::str2json(text);
    if (!UtilJson::has(session, "uuid")) {
        logError("SESSION FILE READ ERROR");
        return {};
    }
    saveUUID(UtilJson::asString(session, "uuid"));
    log("[NetworkManager::getUUID] read from the session file");
    return m_uuid;
}

void NetworkManager::setUUID(const std::string& uuid, bool force) {
    log("[NetworkManager::setUUID] force : {}", force);
    if (!force && !m_uuid.empty()) return;

    saveUUID(uuid);
    Json::Value session;
    session["uuid"] = uuid;
    VHSocket::writeSecureFile(kSessionFile, session.toStyledString());
}

void NetworkManager::forgetUUID() {
    log("[NetworkManager::forgetUUID]");
    saveUUID("");
    // Cleared in memory alone, the id would be read back from the file at the next lookup.
    VHSocket::deleteSecureFile(kSessionFile);
}

std::string NetworkManager::makeGeneratorID() const {
    log("[NetworkManager::makeGenerator_Id] Create client UUID Generator");
    return fmt::format("{}{:f}", computeSystemUniqueId(), Util::getMillisecondNow());
}
