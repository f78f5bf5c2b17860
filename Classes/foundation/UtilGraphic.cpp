/*
 * Draws a mask and then a picture into an off-screen canvas and hands back the texture, bare or
 * wrapped in a sprite that is flipped upright. Null input passes through the wrapper as null. The
 * sprites given keep the position and blend function set here.
 */
#include "foundation/UtilGraphic.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "foundation/VhProfileSprite.h"

using namespace engine;

namespace {

template <class Kind>
Kind* uprightSprite(Texture* rendered) {
    if (!rendered) return nullptr;
    auto* sprite = make<Kind>();
    sprite->setTexture(rendered);
    sprite->setFlippedY(true);
    return sprite;
}

}  // namespace

namespace UtilGraphic {

Sprite* maskedSpriteWithSprite(Sprite* picture, Sprite* mask, Vec2 offset) {
    return uprightSprite<Sprite>(maskedSpriteWithTexture(picture, mask, offset));
}

VhProfileSprite* maskedSpriteWithVhProfileSprite(Sprite* picture, Sprite* mask, Vec2 offset) {
    return uprightSprite<VhProfileSprite>(maskedSpriteWithTexture(picture, mask, offset));
}

RefPtr<Texture> maskedSpriteWithTexture(Sprite* picture, Sprite* mask, Vec2 offset) {
    if (!picture || !mask) return nullptr;

    mask->setPosition(mask->getContentCenter());
    mask->setBlendFunc(blend::kReplace);
    picture->setPosition(picture->getContentCenter() + offset);
    picture->setBlendFunc(blend::kMasked);

    RenderTexture canvas(mask->getContentSize());
    // The order matters: the mask replaces the canvas's content, and the picture is then blended
    // against it.
    canvas.render({mask, picture});
    return canvas.getTexture();
}

}  // namespace UtilGraphic
