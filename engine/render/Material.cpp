/*
 * Places a quad's four corners from a position rectangle and a texture rectangle, and finds
 * vertices in between by bilinear interpolation.
 */
#include "engine/render/Material.h"

namespace engine {

Quad Quad::of(const Rect& area, const Rect& texCoords, Color4 color) {
    // World y grows upwards but texture y downwards, so the top corners pair area.maxY() with
    // texCoords.y.
    return {.topLeft = {{area.x, area.maxY()}, color, {texCoords.x, texCoords.y}},
            .bottomLeft = {{area.x, area.y}, color, {texCoords.x, texCoords.maxY()}},
            .topRight = {{area.maxX(), area.maxY()}, color, {texCoords.maxX(), texCoords.y}},
            .bottomRight = {{area.maxX(), area.y}, color, {texCoords.maxX(), texCoords.maxY()}}};
}

Vertex Quad::at(Vec2 fraction) const {
    const auto between = [&](Vec2 Vertex::*field) {
        const Vec2 bottom = (bottomLeft.*field).lerp(bottomRight.*field, fraction.x);
        const Vec2 top = (topLeft.*field).lerp(topRight.*field, fraction.x);
        return bottom.lerp(top, fraction.y);
    };
    // Colour is not blended: the bottom-left corner's is used at every fraction.
    return {between(&Vertex::position), bottomLeft.color, between(&Vertex::texCoord)};
}

}  // namespace engine
