// One picture of a sprite sheet. All measures are points.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    std::string name;
    RefPtr<Texture> texture;
    /// Where the picture lies, from the texture's top left. Its size is the upright picture's even when it is rotated.
    Rect rect;
    /// Stored a quarter turn clockwise.
    bool rotated = false;
    /// The size before transparent margins were trimmed, and how far the trimmed picture's centre is from its centre.
    Size originalSize;
    Vec2 offset;
};

}  // namespace engine
