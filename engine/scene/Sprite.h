// A picture: an image file, a frame of a sprite sheet, or a part of a texture. Anchored at its centre.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class Sprite : public Node {
public:
    /// The factories answer null for what is missing or damaged, and log it.
    static Sprite* create(std::string_view file);
    /// The frame's sheet must have been added to the `SpriteFrameCache`.
    static Sprite* createWithFrameName(std::string_view name);

    /// Empty until it is given a picture.
    Sprite();
    explicit Sprite(Texture* texture);
    explicit Sprite(const SpriteFrame* frame);

    /// Both set the size too. They answer false, log, and change nothing when the picture is missing.
    bool setImage(std::string_view file);
    bool setFrame(std::string_view name);
    void setFrame(const SpriteFrame* frame);
    /// Shows the whole texture; null empties the sprite.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }
    /// The file or frame name of the picture, empty when it has neither.
    const std::string& getImageName() const { return m_imageName; }

    /// In points from the texture's top left. Also sets the size, which is how a gauge is cut to length.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return m_rect; }

    /// Mirrors the picture, not the anchor or the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    /// Null is the built-in program.
    void setProgram(Program* program);
    Program* getProgram() const { return m_program; }

    /// What the sprite hands to the renderer, for those who draw its picture in a shape of their own.
    Material getMaterial() const { return {m_texture, m_blend, m_program}; }
    Quad getQuad() const;

protected:
    void draw(Renderer& renderer) override;

private:
    RefPtr<Texture> m_texture;
    RefPtr<Program> m_program;
    std::string m_imageName;
    Rect m_rect;
    Vec2 m_trimOffset;
    BlendFunc m_blend;
    bool m_rotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace engine
