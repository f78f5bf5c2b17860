// What the counters that sell nothing say while they are held.
#pragma once

#include "engine/scene/Node.h"

engine::Node* addHonorTooltip(engine::Node* bar, engine::Vec2 at);
engine::Node* addSiegePlaysTooltip(engine::Node* bar, engine::Vec2 at);
