// What the journeys of refused replies share: the box that tells the player, and the way past it.
#pragma once

#include <string>

#include "foundation/vocabulary/Command.h"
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

/// Hears the refusals of one command for as long as it lives.
class Watch {
public:
    explicit Watch(Command command);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    bool refused() const { return m_refused; }

private:
    bool m_refused = false;
};

}  // namespace refusals
