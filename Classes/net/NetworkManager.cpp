#include "net/NetworkManager.h"

#include <functional>

#include "engine/core/Log.h"
#include "foundation/NotBuiltYet.h"
#include "socketlib/VHSocket.h"

using namespace engine;

NetworkManager* NetworkManager::sharedNetworkManager() {
    static NetworkManager instance;
    return &instance;
}

void NetworkManager::initNetwork() {
    log("[NetworkManager::initNetwork]");
    getUUID();
    VHSocket* socket = VHSocket::getInstance();
    socket->setResponseCallback(std::bind_front(&NetworkManager::doRecvData, this));
    socket->setTimeoutCallback(std::bind_front(&NetworkManager::onNetTimeout, this));
    socket->setErrorCallback(std::bind_front(&NetworkManager::onNetError, this));
}

void NetworkManager::release() {
    VHSocket::destroy();
}

void NetworkManager::doRecvData(const std::string&) {
    NOT_BUILT_YET();
}

void NetworkManager::onNetTimeout(int, const std::string&) {
    NOT_BUILT_YET();
}

void NetworkManager::onNetError(int, const std::string&) {
    NOT_BUILT_YET();
}

bool NetworkManager::isResponseResult(const Json::Value&) {
    NOT_BUILT_YET();
    return false;
}
