// The way into the friend window that the journeys of the social screens share.
#pragma once

#include "support/Player.h"
#include "ui/PopupManager.h"

namespace friends {

/// Opens the friend window on one of its tabs, from 0, and waits until it stands.
inline void openOn(const Player& player, int tab) {
    PopupManager::sharedPopupManager()->setFriendWindowTap(tab);
    player.open(PopupType::Friend);
    player.waitFor(PopupType::Friend);
}

}  // namespace friends
