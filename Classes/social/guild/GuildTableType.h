// The kinds of list in the guild window; each has its own sizes and its own kind of row.
#pragma once

enum class GuildTableType {
    None = 0,
    GuildList = 1,      // Recommended guilds, for a player without one.
    Members = 2,        // The guild's members, as a member sees them.
    MasterMembers = 3,  // The same, under the master's sub tabs.
    JoinRequests = 4,
    Ranking = 5,  // Paged.
    Search = 6,
};
