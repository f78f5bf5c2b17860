// The user ids of the player's friends.
#pragma once

#include <json/forwards.h>

#include <set>
#include <string>

// The ids form a set, so adding a friend twice counts once and deleting an unknown id does
// nothing.
class FriendManager {
public:
    static FriendManager* sharedFriendManager();

    // Starts from an empty set: a friend added earlier stays only if the data lists them too.
    void init(const Json::Value& gameData);
    void addFriend(const std::string& uuid) { m_friends.insert(uuid); }
    void deleteFriend(const std::string& uuid) { m_friends.erase(uuid); }
    bool isMyFriend(const std::string& uuid) const { return m_friends.contains(uuid); }
    int getFriendCount() const { return static_cast<int>(m_friends.size()); }
    void clearFriendData() { m_friends.clear(); }
    void removeAll() { clearFriendData(); }

private:
    std::set<std::string> m_friends;
};
