// What the counters that sell nothing say while they are held.
#pragma once

#include "engine/scene/Node.h"

engine::Node* createHonorPointTooltip(engine::Node* bar, engine::Vec2 at);
/// `helpY` is the height of the centre of the help text on the card: the result screen's stands lower than the bar's.
engine::Node* createPlayCountTooltip(engine::Node* bar, engine::Vec2 at, float helpY = 42);
