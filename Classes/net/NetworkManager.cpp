#include "net/NetworkManager.h"

#include <cstdlib>
#include <functional>
#include <random>

#include "battle/session/GameManager.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "foundation/VHLoadingBar.h"
#include "foundation/vocabulary/Command.h"
#include "net/patch/VHHttpClient.h"
#include "scenes/units/TeamUIManager.h"
#include "socketlib/VHSocket.h"

using namespace engine;

namespace {

constexpr int kGatewayPort = 2012;
constexpr int kRequestIds = 1'000'000;
/// How the requests hold the wait indicator, beside its other holders.
constexpr std::string_view kCoverHolder = "requests";

}  // namespace

void NetworkManager::post(std::string_view logTag, const std::string& host, int port, const std::string& packet,
                          bool showLoading) {
    const bool sent = VHSocket::getInstance()->request(host, port, packet.c_str(), true);
    log("{} {}", logTag, sent ? "succeeded" : "failed");
    if (!sent) return;
    const int command = getCmdFromRequest(packet);
    TeamUIManager::sharedTeamUIManager()->claimNetworkUse(command);
    if (!showLoading) {
        // Its reply must not be taken for one that names no request; a background reply never reaches the cover.
        if (!isIgnoreResponse(command)) m_uncoveredRequests.insert(command);
        return;
    }
    m_coveredRequests.insert(command);
    VHLoadingBar::sharedLoadingBar()->hold(kCoverHolder);
}

void NetworkManager::uncover(int request) {
    if (const auto entry = m_coveredRequests.find(request); entry != m_coveredRequests.end()) {
        m_coveredRequests.erase(entry);
    } else if (const auto bare = m_uncoveredRequests.find(request); bare != m_uncoveredRequests.end()) {
        m_uncoveredRequests.erase(bare);
    } else {
        // A reply that answers none of the requests out cannot say which one it ends; waiting on for them all could
        // leave the cover up for good, so it comes down as it does for any reply.
        m_coveredRequests.clear();
    }
    if (m_coveredRequests.empty()) VHLoadingBar::sharedLoadingBar()->letGo(kCoverHolder);
}

void NetworkManager::abandonRequests() {
    m_coveredRequests.clear();
    m_uncoveredRequests.clear();
    VHLoadingBar::sharedLoadingBar()->letGo(kCoverHolder);
}

NetworkManager* NetworkManager::sharedNetworkManager() {
    static NetworkManager instance;
    return &instance;
}

void NetworkManager::initNetwork() {
    log("[NetworkManager::initNetwork]");
    // The server knows a re-sent request by its id, so no two runs may count alike.
    srand48(std::random_device{}());
    getUUID();
    VHSocket* socket = VHSocket::getInstance();
    socket->setResponseCallback(std::bind_front(&NetworkManager::doRecvData, this));
    socket->setTimeoutCallback(std::bind_front(&NetworkManager::onNetTimeout, this));
    socket->setErrorCallback(std::bind_front(&NetworkManager::onNetError, this));
}

void NetworkManager::release() {
    VHSocket::destroy();
    // The session ends with the transport. A game started again in the same process reads the account id from its
    // file, as a new process does, rather than keep the last one's id, keys and unsent request.
    m_uuid.clear();
    m_sessionKey.clear();
    m_playKey.clear();
    m_keptRequest.clear();
    m_resendMode = ResendMode::None;
    m_coveredRequests.clear();
    m_uncoveredRequests.clear();
}

std::string NetworkManager::makePacket(Command command, const Json::Value& data) {
    const std::string version = GameManager::sharedGameManager()->getDeviceClientVersion();
    Json::Value packet;
    packet["cmd"] = static_cast<int>(command);
    packet["game_version"] = version;
    if (const std::string uuid = getUUID(); !uuid.empty()) packet["uuid"] = uuid;
    if (!m_sessionKey.empty()) packet["session_key"] = m_sessionKey;
    log("[NetworkManager::makePacket] cmd : {}, game_version : {}", static_cast<int>(command), version);
    if (!data.isNull()) packet["data"] = data;
    packet["id"] = static_cast<int>(lrand48() % kRequestIds);
    return UtilJson::trimJsonString(packet.toStyledString());
}

void NetworkManager::requestServer(const std::string& packet, bool showLoading) {
    const auto* servers = ServerInfoDataManager::sharedServerInfoDataManager();
    const std::string host = servers->getSelectedHost();
    log("[NetworkManager::requestServer] host: {}, port : {}", host, servers->getSelectedPort());
    if (!host.empty()) post("[NetworkManager::requestServer]", host, servers->getSelectedPort(), packet, showLoading);
}

void NetworkManager::requestServer_post(const std::string& packet) {
    const std::string host = VHHttpClient::getInstance()->getHostUrl();
    log("[NetworkManager::requestServer_post] host : {}, port : {}", host, kGatewayPort);
    post("[NetworkManager::requestServer_post]", host, kGatewayPort, packet, true);
}

void NetworkManager::savePlayKey(const Json::Value& data) {
    log("[NetworkManager::savePlayKey]");
    m_playKey = UtilJson::asString(data, "play_key");
}

std::string NetworkManager::sendPlayKey(bool clear) {
    log("[NetworkManager::sendPlayKey] clear : {}", clear);
    return clear ? std::exchange(m_playKey, {}) : m_playKey;
}
