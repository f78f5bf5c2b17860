// What the other families ask of the guilds: whose guild a player is in, the guild as stored, and its level.
#pragma once

#include <string>

#include "server/Call.h"

namespace server {

/// The id of the player's guild; empty without one.
std::string guildIdOf(const Account& account);

/// The buffs in force of the player's guild, as the game reads them: end times by buff id. Empty without a guild.
Json::Value guildBuffsOf(World& world, const Account& account);

/// The banner of the player's guild level, the passive buff that it holds for every member; 0 without a guild.
int guildBannerOf(World& world, const Account& account);

/// The player's guild as a reply about the player tells it to another: "guild_name", "guild_level", "guild_icon_b",
/// "guild_icon_f" and the buffs in force, "guild_buff". Without a guild the name is empty, the numbers 0 and no buff is
/// held.
Json::Value guildShownOf(World& world, const Account& account);

/// The stored guild: "guild_uuid", "name", "intro", "icon_b", "icon_f", "free_join", "master", "members" (each with
/// "uuid"), "applicants" (user ids), "buffs" (end times by buff id) and "master_changed"; null when there is none.
Json::Value loadGuild(World& world, const std::string& guildId);
void saveGuild(World& world, const Json::Value& guild);

/// The guild's level row's "type", from its points.
int guildLevelOf(World& world, const Json::Value& guild);

/// Renames the guild of the caller, who must be its master. Refuses a name that is unfit or that another guild has.
void renameGuild(Call& call, const std::string& name);

}  // namespace server
