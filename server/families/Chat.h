// What the chat shares with the other families and with tests: lines said in a hall, and the notices of the house.
#pragma once

#include <json/value.h>

#include <string>

#include "server/model/World.h"

namespace server {

inline constexpr int kNotice = 3;
inline constexpr int kRepeatingNotice = 14;

struct Notice {
    std::string text;
    std::string sender;
    bool repeating = false;
    Millis start = 0;     // A repeating notice's first showing,
    Millis interval = 0;  // and the time between two.
    Millis end = 0;       // 0 for none.
    std::string system = "all";
};

/// A line of the player's in a hall of the global chat, as though they had written it.
void sayInHall(World& world, const Account& sender, int channel, const std::string& text);
void postNotice(World& world, const Notice& notice);
Json::Value noticesInForce(World& world);

}  // namespace server
