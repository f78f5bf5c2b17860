/*
 * Takes its texture from the shared cache and holds a reference to it; addSprite gives each new
 * child that same texture, shown whole.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(std::string_view file) {
    Texture* texture = TextureCache::get().load(file);
    return texture ? make<SpriteBatchNode>(texture) : nullptr;
}

SpriteBatchNode::SpriteBatchNode(Texture* texture) : m_texture(texture) {}

Sprite* SpriteBatchNode::addSprite() {
    return addChild(make<Sprite>(getTexture()));
}

}  // namespace engine
