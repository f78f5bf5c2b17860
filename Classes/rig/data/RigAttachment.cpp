/*
 * Prepares a picture's quad in bone space once, then carries a copy of it through the slot's bone
 * at each draw. The constructor takes quad, material and scale from the sprite, and placeCorners
 * replaces only the positions. Drawing changes nothing in the attachment, which lets many
 * skeletons share it.
 */
#include "rig/data/RigAttachment.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "foundation/shaders/ShaderSprite.h"
#include "rig/RigBone.h"
#include "rig/RigSlot.h"
#include "rig/data/RigUnits.h"

using namespace engine;

// `m_name` is declared before `m_sprite`, so it is already filled when the frame name is built
// from it.
RigAttachment::RigAttachment(std::string name, const Region& region)
    : m_name(std::move(name)), m_region(region), m_sprite(ShaderSprite::createWithSpriteFrameName(m_name + ".png")) {
    if (m_sprite) {
        m_sprite->setScale(rig::pictureScale());
        m_quad = m_sprite->getQuad();
        m_material = m_sprite->getMaterial();
        m_scale = m_sprite->getScale();
    }
    // Runs after the sprite's quad is copied, which would otherwise overwrite these corners.
    placeCorners();
}

void RigAttachment::setBlendFunc(BlendFunc blend) {
    if (!m_sprite) return;
    m_sprite->setBlendFunc(blend);
    // Drawing uses this copy of the material, so changing the sprite alone would have no effect.
    m_material.blend = blend;
}

void RigAttachment::placeCorners() {
    // The rectangle is centred on the region's position: a width of 40 with a scale of 0.5 reaches
    // 10 to each side.
    const float halfWidth = m_region.width / 2 * m_region.scaleX;
    const float halfHeight = m_region.height / 2 * m_region.scaleY;
    const float cosine = std::cos(rig::toRadians(m_region.rotation));
    const float sine = std::sin(rig::toRadians(m_region.rotation));
    const Transform toBone{.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}, .origin = {m_region.x, m_region.y}};

    m_quad.bottomLeft.position = toBone.apply({-halfWidth, -halfHeight});
    m_quad.topLeft.position = toBone.apply({-halfWidth, halfHeight});
    m_quad.topRight.position = toBone.apply({halfWidth, halfHeight});
    m_quad.bottomRight.position = toBone.apply({halfWidth, -halfHeight});
}

void RigAttachment::draw(Renderer& renderer, const RigSlot& slot, Color4 color, bool additive) const {
    if (!m_sprite) return;
    Material material = m_material;
    if (additive) material.blend = blend::kAdditive;
    // What the renderer would pass over, a clear quad blended normally by the built-in program, is passed over here
    // before its corners are placed.
    if (color == Color4(0, 0, 0, 0) && material.blend == blend::kNormal && !material.program) return;

    const RigBone& bone = slot.getBone();
    Quad quad = m_quad;
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        const auto [x, y] = vertex->position;
        // The picture's scale also covers the bone's position: with an unrotated, unscaled bone at
        // 100, a corner at 10 and a scale of 0.5, x becomes 55.
        vertex->position.x = (x * bone.m00 + y * bone.m01 + bone.worldX) * m_scale;
        vertex->position.y = (x * bone.m10 + y * bone.m11 + bone.worldY) * m_scale;
        vertex->color = color;
    }
    renderer.drawQuad(material, quad);
}
