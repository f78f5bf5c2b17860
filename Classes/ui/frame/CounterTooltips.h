// What the counters that sell nothing say while they are held.
#pragma once

#include "engine/scene/Node.h"

engine::Node* createHonorPointTooltip(engine::Node* bar, engine::Vec2 at);
engine::Node* createPlayCountTooltip(engine::Node* bar, engine::Vec2 at);
