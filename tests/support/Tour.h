// While `./dev tour` runs the journeys, saves a picture of each screen and popup once it has stood for a moment.
#pragma once

#include <string>

#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/SceneType.h"

namespace tour {

/// Called after every frame with the name of what is in front; empty while that is changing.
void observe(const std::string& subject, float seconds);

/// Notes which class the game builds for each screen and popup, before any test puts in one of its own.
void noteGameRows();
/// Whether the table now builds the game's own screen or popup for the type: the journeys' blank screen and the
/// stand-ins that a test puts in are no screens of the game, and the tour shows them under no screen's name.
/// Everything counts as the game's own when nothing was noted.
bool isGameScreen(SceneType builtFor);
bool isGamePopup(PopupType type);

}  // namespace tour
