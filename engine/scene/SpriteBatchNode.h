// A parent for many sprites of one texture. The renderer batches them by itself, so it has no capacity to outgrow.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture;

class SpriteBatchNode : public Node {
public:
    /// Null when the image is missing.
    static SpriteBatchNode* create(std::string_view file);

    explicit SpriteBatchNode(Texture* texture);

    Texture* getTexture() const { return m_texture; }
    /// Adds and answers a new sprite of the whole texture.
    Sprite* addSprite();

private:
    RefPtr<Texture> m_texture;
};

}  // namespace engine
