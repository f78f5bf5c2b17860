/*
 * Puts the servers of one group into the order in which they are offered and answers questions
 * about the chosen one. sortingServer works in place on m_servers: it splits the vector into
 * neighbouring spans, sorts each span by its own rule, and then picks a default if nothing is
 * chosen. The choice is an index into m_servers, so it has a meaning only for the order at the
 * time it was set. The getters for the chosen server go through selected(), which stands in an
 * empty server when there is none.
 */
#include "data/social/ServerGroupDataInfo.h"

#include <span>

namespace {

using Servers = std::span<ServerInfoData>;

// Folds only A to Z, so "alpha" comes before "Beta". The cast to signed char makes bytes from 128
// up negative on every platform, which puts them before all ASCII characters. Digits are compared
// one by one, so "S10" precedes "S2".
bool compareByServerName(const ServerInfoData& a, const ServerInfoData& b) {
    const auto folded = [](char letter) {
        return static_cast<signed char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    };
    return std::ranges::lexicographical_compare(a.m_name, b.m_name, {}, folded, folded);
}

bool compareServerLastLoginTime(const ServerInfoData& a, const ServerInfoData& b) {
    return a.m_lastLoginTime > b.m_lastLoginTime;
}

bool compareServerUserLevel(const ServerInfoData& a, const ServerInfoData& b) {
    return a.m_userLevel > b.m_userLevel;
}

void sortByLastLogin(Servers servers) {
    std::ranges::stable_sort(servers, compareServerLastLoginTime);
}

/// Moves the servers that fit to the front of `rest`, answers them, and leaves the others in `rest`.
template <class Predicate>
Servers take(Servers& rest, Predicate fits) {
    // stable_partition answers the part that does not fit, so the size of that part taken from the
    // whole gives the number that fit. Both parts keep their earlier order.
    const std::size_t count = rest.size() - std::ranges::stable_partition(rest, fits).size();
    const Servers taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

}  // namespace

void ServerGroupDataInfo::sortingServer() {
    if (m_servers.empty()) return;
    Servers dead = m_servers;
    Servers rest = take(dead, &ServerInfoData::m_alive);
    const Servers marked = take(rest, &ServerInfoData::m_new);

    // The server of the latest login comes next, unless it is among the new ones.
    sortByLastLogin(rest);
    // Reads rest.front(), so it may run only after the sort by login and while rest is not empty.
    const auto isLater = [&](const ServerInfoData& server) {
        return server.m_lastLoginTime >= rest.front().m_lastLoginTime;
    };
    // With logins 90 and 50 in rest and 70 among the new ones, the server with 90 keeps the front
    // and leaves the later sorts. Had a new one 90 or more, nothing would be held back.
    if (!rest.empty() && std::ranges::none_of(marked, isLater)) rest = rest.subspan(1);

    // The rest is still in login order here, and both steps are stable, so of two known servers
    // with the same level the one used later comes first.
    const Servers known = take(rest, [](const ServerInfoData& server) { return server.m_lastLoginTime > 0; });
    std::ranges::stable_sort(known, compareServerUserLevel);
    std::ranges::stable_sort(rest, compareByServerName);
    sortByLastLogin(dead);

    // Has to follow the sorting, because it stores a position. The dead servers count too, and
    // among equal times the first in the offered order wins.
    if (m_lastConnectServerIndex == kNoServer) {
        const auto latest = std::ranges::max_element(m_servers, {}, &ServerInfoData::m_lastLoginTime);
        m_lastConnectServerIndex = static_cast<int>(latest - m_servers.begin());
    }
}

double ServerGroupDataInfo::getLatestLoginTime() const {
    double latest = 0;
    for (const ServerInfoData& server : m_servers) latest = std::max(latest, server.m_lastLoginTime);
    return latest;
}

ServerInfoData* ServerGroupDataInfo::getServerInfoData(const std::string& name) {
    return elementWith(m_servers, &ServerInfoData::m_name, name);
}

std::string ServerGroupDataInfo::getSelectedServerIDString() const {
    // The empty text tells "no server chosen" apart from a server whose id is 0, which
    // getSelectedServerID alone cannot do.
    return getLastServerInfoData() ? std::to_string(getSelectedServerID()) : "";
}

const ServerInfoData& ServerGroupDataInfo::selected() const {
    static const ServerInfoData none;
    const ServerInfoData* server = getLastServerInfoData();
    return server ? *server : none;
}
