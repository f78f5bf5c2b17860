/*
 * Makes profile sprites from a file, a ready texture or a sprite frame, and hands out null in
 * place of a sprite whose picture could not be set.
 */
#include "foundation/VhProfileSprite.h"

using namespace engine;

VhProfileSprite* VhProfileSprite::create(std::string_view file) {
    auto* sprite = make<VhProfileSprite>();
    return sprite->setImage(file) ? sprite : nullptr;
}

VhProfileSprite* VhProfileSprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* sprite = make<VhProfileSprite>();
    sprite->setTexture(texture);
    return sprite;
}

VhProfileSprite* VhProfileSprite::createWithSpriteFrameName(std::string_view name) {
    auto* sprite = make<VhProfileSprite>();
    return sprite->setFrame(name) ? sprite : nullptr;
}
