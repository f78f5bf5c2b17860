// What the player's inputs do. A live battle and its replay both come here, so they cannot differ.
#pragma once

#include "data/siege/InputEventData.h"

/// Runs a war machine's skill or the surrender. A card is played by the HUD, or by the replay in its place.
void runCommandInput(const InputEventData& input);
