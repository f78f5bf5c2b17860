/*
 * Shows a texture, a part of one or a named frame as a single quad. The setters keep the
 * rectangle, trim, turn and content size in step, and the quad is worked out from them each time
 * it is asked for.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
    Texture* texture = TextureCache::get().load(file);
    return texture ? make<Sprite>(texture) : nullptr;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    const SpriteFrame* frame = SpriteFrameCache::get().getFrame(name);
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite::Sprite() {
    setAnchorPoint(anchor::kCenter);
}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite::Sprite(const SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

// A failed load keeps the old picture.
bool Sprite::setImage(std::string_view file) {
    Texture* texture = TextureCache::get().load(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

bool Sprite::setFrame(std::string_view name) {
    const SpriteFrame* frame = SpriteFrameCache::get().getFrame(name);
    setFrame(frame);
    return frame != nullptr;
}

void Sprite::setFrame(const SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->texture;
    m_imageName = frame->name;
    m_rect = frame->rect;
    m_rotated = frame->rotated;
    m_trimOffset = frame->offset;
    // The untrimmed size, so trimming a frame's empty border does not shift the layout.
    setContentSize(frame->originalSize);
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    m_imageName = texture ? texture->getName() : std::string();
    // Without a texture this empties the rectangle, so nothing is drawn until one is set.
    setTextureRect({{}, texture ? texture->getContentSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_rotated = false;
    m_trimOffset = {};
    setContentSize(rect.size());
}

void Sprite::setProgram(Program* program) {
    m_program = program;
}

Quad Sprite::getQuad() const {
    const Vec2 offset{m_flippedX ? -m_trimOffset.x : m_trimOffset.x, m_flippedY ? -m_trimOffset.y : m_trimOffset.y};
    // Centres the trimmed picture, moved by its offset: 60 x 40 in a 100 x 100 frame with offset
    // (5, -10) starts at (25, 20).
    const Rect area{getContentCenter() + offset - m_rect.size().center(), m_rect.size()};
    Quad quad = Quad::of(area, {}, getVertexColor());
    if (!m_texture) return quad;

    const Size whole = m_texture->getContentSize();
    // `across` and `down` are 0 or 1, counted from the top left of the quad.
    const auto texCoord = [&](float across, float down) -> Vec2 {
        const Vec2 inPicture = m_rect.size().at({m_flippedX ? 1 - across : across, m_flippedY ? 1 - down : down});
        // A rotated frame lies in the texture turned a quarter clockwise, while the rectangle
        // keeps its upright size. For a 60 x 40 picture, the top left corner is read 40 to the
        // right of the rectangle's origin.
        const Vec2 point = m_rect.origin() + (m_rotated ? Vec2{m_rect.height - inPicture.y, inPicture.x} : inPicture);
        return {point.x / whole.width, point.y / whole.height};
    };
    quad.topLeft.texCoord = texCoord(0, 0);
    quad.bottomLeft.texCoord = texCoord(0, 1);
    quad.topRight.texCoord = texCoord(1, 0);
    quad.bottomRight.texCoord = texCoord(1, 1);
    return quad;
}

void Sprite::draw(Renderer& renderer) {
    // Without a texture, a sprite that was given a rectangle is a patch of its colour.
    if (!m_rect.size().isEmpty()) renderer.drawQuad(getMaterial(), getQuad());
}

}  // namespace engine
