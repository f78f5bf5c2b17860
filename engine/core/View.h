// The surface that the game is drawn on: a window with its GL context, or the same without a screen.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// The least number of bits that the surface must have.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

struct ViewOptions {
    std::string title;
    Size size{1136, 640};
    ContextAttributes attributes;
    /// Needs no display, and makes its GL context only when something is first drawn.
    bool offscreen = false;
};

class View {
public:
    /// Null when no window can be opened; the reason goes to `failure` if given, else to the log.
    static std::unique_ptr<View> open(const ViewOptions& options, std::string* failure = nullptr);
    ~View();

    /// In pixels, of which a dense screen has more than one to a window unit.
    Size getFrameSize() const;
    /// From window units counted from the top left, as the mouse reports them, to pixels from the bottom left.
    Vec2 windowToFrame(Vec2 point) const;
    Vec2 frameToWindow(Vec2 pixel) const;

    /// Makes sure that there is a GL context to draw with.
    bool prepare();
    void present();

private:
    explicit View(ViewOptions options);
    std::string createSurface();
    Size getWindowSize() const;

    ViewOptions m_options;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_startedVideo = false;
    bool m_failed = false;
};

}  // namespace engine
