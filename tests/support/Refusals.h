// What the journeys of refused replies share: the box that tells the player, and the way past it.
#pragma once

#include <string>

#include "support/Player.h"

namespace refusals {

/// The text of the box that a refusal of an unknown code shows, and so a reply without what its handler needs.
std::string unknownFailure();
/// Whether a request still holds the network-in-use flag.
bool networkInUse();
/// Waits for the refusal's box and closes it with its OK, as a player does; no box is left and nothing waits on the
/// network any more.
void closeTheBox(const Player& player, float patience = Player::kPatience);
/// Waits for the refusal's box and closes it with the back key; what stood under it stays.
void closeTheBoxWithBack(const Player& player, float patience = Player::kPatience);

}  // namespace refusals
