// What the siege rules keep of an account, for every family that answers about sieges: the base and its defenders,
// the points and standing, the day's plays, the counts and the logs of both sides.
#pragma once

#include <string>
#include <vector>

#include "server/Call.h"

namespace server {

/// Where the replays of sieges are kept, by "replay_key".
inline constexpr const char* kSiegeReplays = "replay";

/// An account's place among all who have siege points.
struct SiegeStanding {
    int score = 0;
    int rank = 0;   // 0 without points.
    int total = 0;  // How many players have points.
    int warfareId = 0;
};

/// The account's "siege" section: "score", "defense" (towers with "tower_id", "level" and "units"), "attack_count",
/// "attack_win_count", "defense_count", "defense_win_count", "log" (battles of both sides, newest last),
/// "history" (the attacks on this base, with "read_date" 0 until the player has looked) and "history_told_until" (the
/// time of the newest attack that a login has told of).
Json::Value& siegeOf(Account& account);

/// The account's towers in the section's "defense", built at the first look.
Json::Value& baseOf(World& world, Account& account);

/// Everyone with siege points, best first; equal points go by account id.
std::vector<Account*> siegeRanking(World& world);
SiegeStanding standingOf(World& world, Account& account);
/// The tier row that points, place and the number of ranked players earn; 0 when none fits.
int warfareIdFor(Tables& tables, int score, int rank, int total);

/// The defence towers with the units that are still owned, for a reply's "defense_unit_data".
Json::Value defenceOf(World& world, Account& account);
/// The inventory entries of those units.
Json::Value defendersOf(World& world, Account& account);

/// Makes the defender the attacker's opponent, whom the next siege start may name, and answers what the game is told
/// of the defender: standing, towers, defenders and guild.
Json::Value matchOpponent(World& world, Account& attacker, Account& defender);

/// The attacks on the base that the player has not looked at.
int unreadHistory(Account& account);

}  // namespace server
