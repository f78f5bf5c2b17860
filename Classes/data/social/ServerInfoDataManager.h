// The game servers that the gateway lists, and the player's choice among them.
#pragma once

#include <json/forwards.h>

#include "data/social/ServerGroupDataInfo.h"

class ServerInfoDataManager {
public:
    static ServerInfoDataManager* sharedServerInfoDataManager();

    /// Offers the group, and in each group the server, where the player last logged in.
    void responseServerInfoData(const Json::Value& data);
    /// Whether a list names at least one server by its host.
    static bool namesAServer(const Json::Value& data);
    void removeDatas() { m_groups.clear(); }
    void setRefreshServerInfo(bool askedAgain) { m_refresh = askedAgain; }
    bool isRefreshServerInfo() const { return m_refresh; }

    ServerGroupDataInfo* getGroupInfoData(int index) { return elementAt(m_groups, index); }
    ServerGroupDataInfo* getCurGroupInfoData() { return getGroupInfoData(m_groupIndex); }
    const std::vector<ServerGroupDataInfo>& getCurGroupInfoDatas() const { return m_groups; }
    int getCurGroupInfoDatasCount() const { return static_cast<int>(m_groups.size()); }
    int getLastGroupIndex() const { return m_groupIndex; }

    // Within the current group.
    ServerInfoData* getServerInfoData(int index);
    ServerInfoData* getServerInfoData(const std::string& name);
    int getServerCount() const { return current().getServerCount(); }
    void setLastConnectServerIndex(int server) { setLastConnectServerIndex(m_groupIndex, server); }
    void setLastConnectServerIndex(int group, int server);
    int getLastConnectServerIndex() const { return current().m_lastConnectServerIndex; }
    void setLastLoginTime();

    // Of the chosen server: null, empty or 0 without one.
    const ServerInfoData* getLastServerInfoData() const { return current().getLastServerInfoData(); }
    std::string getSelectedHost() const { return current().getSelectedHost(); }
    int getSelectedPort() const { return current().getSelectedPort(); }
    std::string getSelectedServerName() const { return current().getSelectedServerName(); }
    int getSelectedServerID() const { return current().getSelectedServerID(); }
    std::string getSelectedServerIDString() const { return current().getSelectedServerIDString(); }

private:
    /// An empty group while there is none.
    const ServerGroupDataInfo& current() const;

    std::vector<ServerGroupDataInfo> m_groups;
    bool m_refresh = false;
    int m_groupIndex = 0;
};
