// What the other families ask of the guild raid.
#pragma once

#include "server/Call.h"

namespace server {

/// The bosses still standing in the slots that the guild's level opens, which the game shows as a badge.
int attackableRaidBosses(Call& call, const Json::Value& guild);

}  // namespace server
