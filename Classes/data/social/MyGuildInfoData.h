// The player's own standing with guilds, as the guild-state reply tells it: the guild, the guild points and the guild
// that the player has asked to join. Rows take a copy to mark that guild.
#pragma once

#include <string>

struct MyGuildInfoData {
    std::string m_guildUuid;  // Empty without a guild.
    int m_guildPoint = 0;
    std::string m_joinGuildUuid;  // Empty when the player has asked no guild.
    int m_value1 = 0;
    int m_value2 = 0;
};
