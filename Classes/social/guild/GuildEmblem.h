// A guild's emblem: its background and its mark, under the border of the guild's level. Either part is left out when
// its emblem row is missing.
#pragma once

#include "engine/scene/Node.h"

namespace GuildEmblem {

enum class Size { Small, Large };

/// The three pictures at one point of the parent, in a group that a redraw removes whole.
engine::Node* create(engine::Node* parent, int background, int mark, int level, engine::Vec2 at, float scale = 1,
                     Size size = Size::Small);

}  // namespace GuildEmblem
