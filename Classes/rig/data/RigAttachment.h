// A picture on a rectangle in the space of a bone. It is shared by every skeleton made from the same data.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class RigSlot;
class ShaderSprite;
namespace engine {
class Renderer;
}

class RigAttachment {
public:
    struct Region {
        /// The centre.
        float x = 0;
        float y = 0;
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
        float width = 0;
        float height = 0;
    };

    /// Has no name and draws nothing.
    RigAttachment() = default;
    /// Shows the sprite frame `name` + ".png", whose sheet must be loaded.
    RigAttachment(std::string name, const Region& region);

    const std::string& getName() const { return m_name; }
    const Region& getRegion() const { return m_region; }
    /// The corners in bone space.
    const engine::Quad& getQuad() const { return m_quad; }
    /// Null when the frame is missing. It is changed only through the attachment, which keeps what it draws with.
    const ShaderSprite* getSprite() const { return m_sprite; }
    void setBlendFunc(engine::BlendFunc blend);

    /// Draws the picture on the slot's bone. `color` is premultiplied.
    void draw(engine::Renderer& renderer, const RigSlot& slot, engine::Color4 color, bool additive) const;

private:
    void placeCorners();

    std::string m_name;
    Region m_region;
    // The sprite's quad, material and scale, here so that drawing reads the attachment alone.
    engine::Quad m_quad;
    engine::Material m_material;
    float m_scale = 1;
    engine::RefPtr<ShaderSprite> m_sprite;
};
