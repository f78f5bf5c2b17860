/*
 * Splits the given colour into the node's colour and opacity, then draws their displayed blend as
 * one quad over the content size.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor::LayerColor(Color4 color) : LayerColor(color, winSize()) {}

LayerColor::LayerColor(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void LayerColor::draw(Renderer& renderer) {
    renderer.drawQuad({.blend = m_blend}, Quad::of({{}, getContentSize()}, {}, getVertexColor()));
}

}  // namespace engine
