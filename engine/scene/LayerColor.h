// A layer filled with its colour.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    /// Window-sized. The alpha becomes the layer's opacity.
    explicit LayerColor(Color4 color);
    LayerColor(Color4 color, Size size);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer) override;

private:
    BlendFunc m_blend;
};

}  // namespace engine
