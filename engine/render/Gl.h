// The few GL chores that more than one part of the renderer has. For the engine's own sources only.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Image;
}

namespace engine::gl {

/// The locations that every program gives its attributes.
enum Attribute : unsigned { kPosition, kColor, kTexCoord };

/// A destructor may run when there is no context any more, so GL objects are deleted before the next pass instead.
void discardTexture(unsigned handle);
void discardProgram(unsigned handle);
void deleteDiscarded();

/// The bound framebuffer, top row first.
Image readPixels(Size pixels);

}  // namespace engine::gl
