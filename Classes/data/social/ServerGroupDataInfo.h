// A group of game servers in the order in which they are offered, and the one chosen among them.
#pragma once

#include <string>
#include <vector>

#include "data/Lookup.h"

struct ServerInfoData {
    std::string m_name;
    int m_id = 0;
    bool m_alive = false;
    std::string m_host;
    int m_port = 0;
    float m_busyRate = 0;
    int m_limitUsers = 0;
    int m_entryUsers = 0;
    int m_userLevel = 0;  // 0 when the player has no character there.
    std::string m_userName;
    double m_lastLoginTime = 0;
    bool m_new = false;
};

struct ServerGroupDataInfo {
    static constexpr int kNoServer = -1;

    void addServerInfoData(ServerInfoData server) { m_servers.push_back(std::move(server)); }
    /// New servers first, then those the player knows, the dead last. Chooses one when none is chosen.
    void sortingServer();
    double getLatestLoginTime() const;

    ServerInfoData* getServerInfoData(int index) { return elementAt(m_servers, index); }
    ServerInfoData* getServerInfoData(const std::string& name);
    int getServerCount() const { return static_cast<int>(m_servers.size()); }

    // Of the chosen server: null, empty or 0 without one.
    const ServerInfoData* getLastServerInfoData() const { return elementAt(m_servers, m_lastConnectServerIndex); }
    std::string getSelectedHost() const { return selected().m_host; }
    int getSelectedPort() const { return selected().m_port; }
    std::string getSelectedServerName() const { return selected().m_name; }
    int getSelectedServerID() const { return selected().m_id; }
    std::string getSelectedServerIDString() const;

    std::string m_key;
    std::string m_name;
    std::string m_forumHost;
    int m_forumPort = 0;
    int m_regionId = 0;
    int m_lastConnectServerIndex = kNoServer;
    std::vector<ServerInfoData> m_servers;

private:
    const ServerInfoData& selected() const;
};
