// Cuts a picture to the shape of a mask. The result has the mask's size; `offset` shifts the picture under it.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class VhProfileSprite;

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace UtilGraphic {

// Each answers null when the picture or the mask is null.

engine::Sprite* maskedSpriteWithSprite(engine::Sprite* picture, engine::Sprite* mask, engine::Vec2 offset = {});
VhProfileSprite* maskedSpriteWithVhProfileSprite(engine::Sprite* picture, engine::Sprite* mask,
                                                 engine::Vec2 offset = {});
/// Upside down, as every render texture is.
engine::RefPtr<engine::Texture> maskedSpriteWithTexture(engine::Sprite* picture, engine::Sprite* mask,
                                                        engine::Vec2 offset = {});

}  // namespace UtilGraphic
