// Draws what the nodes hand it, in the order given, gathering runs of one material into one draw call. All positions
// pass through the top of the model-view stack, which is the node's own transform while its `draw` runs.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int vertices = 0;
    };

    static Renderer& get();

    const Transform& getModelView() const { return m_modelViews.back(); }
    /// Pushes the top matrix times `local`.
    void pushTransform(const Transform& local) { m_modelViews.push_back(getModelView() * local); }
    /// Pushes `modelView` as it is.
    void pushModelView(Transform modelView) { m_modelViews.push_back(modelView); }
    void popTransform() { m_modelViews.pop_back(); }

    void drawQuad(const Material& material, const Quad& quad);
    void drawTriangleStrip(const Material& material, std::span<const Vertex> vertices);
    void drawTriangleFan(const Material& material, std::span<const Vertex> vertices);

    // Primitives. Their colours are not premultiplied, and widths are points.
    void drawSolidRect(const Rect& rect, Color4 color);
    void drawLine(Vec2 from, Vec2 to, float width, Color4 color);

    /// Runs `command` under the present model-view matrix: at once for a global z of 0 or less, else after the whole
    /// scene, by ascending z.
    void addCustomCommand(float globalZ, std::function<void(Renderer&)> command);

    /// Cuts all drawing to `rect` until the matching pop. Clips nest.
    void pushClip(const Rect& rect);
    void popClip();

    /// Pixels of the target to a point of the world.
    float getPixelsPerPoint() const;
    /// Whether any of `rect` could show on the target.
    bool isInView(const Rect& rect) const;

    /// Where a pass draws: a GL framebuffer (0 is the view), the pixels of it to fill, and the points they show.
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Size world;
        Color4 background{0, 0, 0, 0};
    };
    /// Clears the target and lets `paint` draw on it. For the director and render textures; passes do not nest.
    void renderPass(const Target& target, const std::function<void()>& paint);
    /// Makes sure that there is a GL context; false when there is no view.
    bool prepare();
    /// Of the latest pass.
    Stats getStats() const;

private:
    struct State;

    template <class T>
    friend T& immortal();
    Renderer();

    void beginPass(const Target& target);
    void runDeferredCommands();

    std::vector<Transform> m_modelViews{Transform{}};
    std::unique_ptr<State> m_state;
};

}  // namespace engine
