/*
 * Turns the gateway's JSON list into groups of servers and keeps track of the current group.
 * responseServerInfoData replaces the whole list: each group is read, sorted and given a default
 * server by readGroup, and then the group with the latest login becomes current. The lookups, the
 * login time and the selected server all go through m_groupIndex and that group's own chosen
 * index. A list without a host cannot push out one that already supplies a selected host.
 */
#include "data/social/ServerInfoDataManager.h"

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"

using namespace UtilJson;

namespace {

ServerInfoData readServer(const Json::Value& server) {
    // Designated initializers must follow the order in which ServerInfoData declares its fields,
    // so a new field belongs at the matching place.
    return {
        .m_name = asString(server, "NAME"),
        .m_id = asInt(server, "ID"),
        .m_alive = asBool(server, "ALIVE"),
        .m_host = asString(server, "HOST"),
        .m_port = asInt(server, "PORT"),
        .m_busyRate = asFloat(server, "BUSY_RATE"),
        .m_limitUsers = asInt(server, "LIMIT_USERS"),
        .m_entryUsers = asInt(server, "ENTRY_USERS"),
        .m_userLevel = asInt(server, "USER_LEVEL"),
        .m_userName = asString(server, "USER_NAME"),
        .m_lastLoginTime = asDouble(server, "LAST_LOGIN_TIME"),
        .m_new = asBool(server, "NEW_MARK"),
    };
}

/// Whether any group names a server by its host. A list that names none would leave every later request without a
/// destination.
bool namesAHost(const Json::Value& data) {
    for (const Json::Value& group : data) {
        for (const Json::Value& server : member(group, "serverList")) {
            const Json::Value& host = member(server, "HOST");
            // The type is tested first because asString would turn a number into text and fails on
            // an array or object.
            if (host.isString() && !host.asString().empty()) return true;
        }
    }
    return false;
}

ServerGroupDataInfo readGroup(const std::string& key, const Json::Value& details) {
    const Json::Value& forum = member(details, "forum");
    ServerGroupDataInfo group{
        .m_key = key,
        .m_name = asString(details, "name"),
        .m_forumHost = asString(forum, "host"),
        .m_forumPort = asInt(forum, "port"),
        .m_regionId = asInt(details, "regionId"),
    };
    for (const Json::Value& server : member(details, "serverList")) {
        // A null entry would otherwise become a server with nothing in it that could be offered.
        if (!server.isNull()) group.addServerInfoData(readServer(server));
    }
    // Comes after the last server is added, since it chooses by position. The fresh group still
    // has kNoServer, so a choice is made here unless the group is empty.
    group.sortingServer();
    return group;
}

}  // namespace

ServerInfoDataManager* ServerInfoDataManager::sharedServerInfoDataManager() {
    static ServerInfoDataManager instance;
    return &instance;
}

void ServerInfoDataManager::responseServerInfoData(const Json::Value& data) {
    // While no host is selected, as on the first answer, even an empty list is accepted. Otherwise
    // the early return leaves groups, current group and choices as they were.
    if (!getSelectedHost().empty() && !namesAServer(data)) {
        return engine::logError("[ServerInfoDataManager::responseServerInfoData] no server listed; the list stays");
    }
    // Destroys the groups, so pointers obtained earlier from getGroupInfoData or getServerInfoData
    // must not be used after a response. Choices made by setLastConnectServerIndex are lost as
    // well.
    removeDatas();
    if (data.isObject()) {
        for (const std::string& key : data.getMemberNames()) m_groups.push_back(readGroup(key, data[key]));
    }
    // The first of equal groups wins: latest logins of 0, 40 and 40 give index 1. Without groups
    // the index becomes 0, and current() then answers its empty group.
    const auto latest = std::ranges::max_element(m_groups, {}, &ServerGroupDataInfo::getLatestLoginTime);
    m_groupIndex = static_cast<int>(latest - m_groups.begin());
}

bool ServerInfoDataManager::namesAServer(const Json::Value& data) {
    return data.isObject() && namesAHost(data);
}

ServerInfoData* ServerInfoDataManager::getServerInfoData(int index) {
    ServerGroupDataInfo* group = getCurGroupInfoData();
    return group ? group->getServerInfoData(index) : nullptr;
}

ServerInfoData* ServerInfoDataManager::getServerInfoData(const std::string& name) {
    ServerGroupDataInfo* group = getCurGroupInfoData();
    return group ? group->getServerInfoData(name) : nullptr;
}

// An unknown group changes nothing. The server index is stored as given, so kNoServer takes the
// group's choice away.
void ServerInfoDataManager::setLastConnectServerIndex(int group, int server) {
    if (ServerGroupDataInfo* chosen = getGroupInfoData(group)) {
        m_groupIndex = group;
        chosen->m_lastConnectServerIndex = server;
    }
}

void ServerInfoDataManager::setLastLoginTime() {
    if (ServerInfoData* server = getServerInfoData(getLastConnectServerIndex())) {
        // The group is not sorted again, so the indexes that callers hold still point to the same
        // servers.
        server->m_lastLoginTime = GameDataManager::sharedGameDataManager()->getServerTime();
    }
}

const ServerGroupDataInfo& ServerInfoDataManager::current() const {
    static const ServerGroupDataInfo none;
    const ServerGroupDataInfo* group = elementAt(m_groups, m_groupIndex);
    return group ? *group : none;
}
