// The test before a request that adds units or items. Where there is no room, the player is offered a larger
// inventory or told that it is full, and the answer is false.
#pragma once

namespace kit {

bool checkRoomForUnits(int count);
bool checkRoomForItems(int count);

/// For a reward or purchase of any kind: only units, and the items that take up a place, are tested.
bool checkRoomFor(int templateId, int count);

/// Whether the template is an item that takes up a place in the inventory.
bool takesItemSlot(int templateId);

}  // namespace kit
