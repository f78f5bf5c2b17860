// One player in a list of the friends popup: a friend, the sender of a friend request, or a player recommended or
// found.
#pragma once

#include <json/forwards.h>

#include <string>

struct FriendData {
    std::string uuid;
    std::string name;
    int level = 1;
    double lastLoginTime = 0;  // Milliseconds of the server's clock.
    bool presentSent = false;  // Set by the popup: a gift has gone to this friend today.
    int stage = 1;             // The highest stage.
    std::string photoUrl;

    /// Reads the keys that are there and not null; the others keep their defaults.
    static FriendData fromJson(const Json::Value& entry);
};
