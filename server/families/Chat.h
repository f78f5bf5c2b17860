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

/// A line of the player's in a hall of the global chat, as though they had written it; or of another style, such as
/// the news of a hero gained, which names the thing and the text of where it came from.
void sayInHall(World& world, const Account& sender, int channel, const std::string& text, int style = 1,
               int thingId = 0, int sourceText = 0);
void postNotice(World& world, const Notice& notice);
Json::Value noticesInForce(World& world);

}  // namespace server
