// A texture with alpha that nodes are drawn into. Its picture is upside down until the sprite showing it is flipped.
#pragma once

#include <initializer_list>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Node;
class Texture;

class RenderTexture {
public:
    /// `size` is in points.
    explicit RenderTexture(Size size);

    /// Clears the texture and draws the nodes in order, as if it were their parent. Not to be called while drawing.
    void render(std::initializer_list<Node*> nodes);

    /// Outlives this object for as long as a sprite holds it.
    Texture* getTexture() const { return m_texture; }
    /// What was drawn, the right way up.
    Image toImage() const;

private:
    RefPtr<Texture> m_texture;
};

}  // namespace engine
