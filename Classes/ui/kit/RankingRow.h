// A player's row in the ranking list of a mode's lobby: place, portrait with level, name and score, and on the rows of
// others the mark of the community box. The touch goes on to the screen too, which opens the box where the finger let
// go.
#pragma once

#include <string>

#include "ui/kit/Button.h"

namespace kit {

struct RankedPlayer {
    int rank = 0;
    int level = 0;
    /// The player's own row shows the portrait of the level the player has now.
    bool own = false;
    std::string name;
    /// The line under the name, as it stands.
    std::string score;
};

/// The row fills the cell.
Button* rankingRow(engine::Node* cell, const RankedPlayer& player, Button::TapHandler onTap);

}  // namespace kit
