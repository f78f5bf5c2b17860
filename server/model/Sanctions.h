// What may be held against an account. No command imposes any of it: that is for whoever edits the world.
#pragma once

#include <string>

#include "server/model/Account.h"

namespace server {

enum class Standing { Good = 0, Restricted = 1, Dormant = 2 };
enum class Block { Game, Chat };

/// An account that is not in good standing cannot log in or play.
void setStanding(Account& account, Standing standing);
Standing standingOf(const Account& account);

void impose(Account& account, Block block, Millis start, Millis end, const std::string& reason);
/// The block's record in the form that the game reads; null unless it is in force.
Json::Value blockInForce(const Account& account, Block block, Millis now);
/// The game's name for it.
const char* codeOf(Block block);

}  // namespace server
