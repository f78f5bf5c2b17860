// The few GL chores that more than one part of the renderer has. For the engine's own sources only.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Image;
}

namespace engine::gl {

/// The locations that every program gives its attributes.
enum Attribute : unsigned { kPosition, kColor, kTexCoord };

/// The context that GL objects are made in now. A view that goes takes its context and all objects made in it along,
/// and the next view's names start afresh, so an object knows the context that its name belongs to.
unsigned currentContext();
/// The view's context goes: what waits to be deleted goes with it.
void forgetContext();

/// A destructor may run when there is no context any more, so GL objects are deleted before the next pass instead;
/// those of a context that has gone already are not deleted at all, as their names may be another's now.
void discardTexture(unsigned handle, unsigned context);
void discardProgram(unsigned handle, unsigned context);
void deleteDiscarded();

/// The bound framebuffer, top row first.
Image readPixels(Size pixels);

}  // namespace engine::gl
