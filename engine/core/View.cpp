/*
 * Opens an SDL window with an OpenGL ES 2 context and converts points between window units and
 * pixels. An on-screen view makes both in open, which reports any failure; an offscreen view
 * leaves them to the first prepare, and until then its size is the one in the options. The
 * destructor releases whatever was made, in reverse order, which also cleans up after
 * createSurface stops halfway.
 */
#include "engine/core/View.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kTrueColorBits = 8;
constexpr int kSmallestWindowWidth = 480;
constexpr int kSmallestWindowHeight = 320;

// SDL reads these attributes when it makes the window and the context, so they must be set before
// that. Colour sizes are only ever raised: a request for 5 bits asks for 8, and one for 10 stays
// at 10.
void requestContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asked for exactly, fewer bits would be granted, and gradients would show bands.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, std::max(attributes.red, kTrueColorBits));
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, std::max(attributes.green, kTrueColorBits));
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, std::max(attributes.blue, kTrueColorBits));
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// Without a display SDL settles for a driver that shows nothing, which is no use unless it was asked for.
bool fellBackToNoDisplay() {
    // Call this only once video has started: before that SDL returns null for the driver, from
    // which no string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint is set when createSurface chose the offscreen driver, and SDL also reads it from
    // the environment; either counts as asking.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

std::unique_ptr<View> View::open(const ViewOptions& options, std::string* failure) {
    std::unique_ptr<View> view(new View(options));
    const std::string reason = options.offscreen ? std::string() : view->createSurface();
    if (reason.empty()) return view;
    if (failure) {
        *failure = reason;
    } else {
        logError("[View::open] {}", reason);
    }
    return nullptr;
}

View::View(ViewOptions options) : m_options(std::move(options)) {}

View::~View() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    // SDL counts the starts of a subsystem, so this gives back only the one made by this view.
    if (m_startedVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string View::createSurface() {
    if (m_options.offscreen) {
        // SDL picks its driver when video starts, so the hint has to come first. Override priority
        // makes it win over an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch an interrupt such as Ctrl+C and turn it into a quit event
        // instead of letting it end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    m_startedVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_startedVideo) return fmt::format("no display was found ({})", SDL_GetError());
    if (fellBackToNoDisplay()) return "no display was found";

    requestContext(m_options.attributes);
    m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(m_options.size.width), static_cast<int>(m_options.size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) return fmt::format("the window could not be opened ({})", SDL_GetError());
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return fmt::format("OpenGL ES 2 is not available ({})", SDL_GetError());

    if (!m_options.offscreen) {
        SDL_SetWindowMinimumSize(m_window, kSmallestWindowWidth, kSmallestWindowHeight);
        // Waits for the display's refresh at each swap. It applies to the current context, which
        // SDL_GL_CreateContext has just set.
        SDL_GL_SetSwapInterval(1);
        // SDL starts with text input on, and an input method would then swallow the letter keys.
        SDL_StopTextInput();
    }
    return {};
}

bool View::prepare() {
    // Success sets the context and failure sets m_failed, so later calls neither try again nor log
    // the reason again.
    if (!m_context && !m_failed) {
        const std::string reason = createSurface();
        m_failed = !reason.empty();
        if (m_failed) logError("[View::prepare] {}", reason);
    }
    return !m_failed;
}

void View::present() {
    // An offscreen view that has not been prepared has nothing to swap.
    if (m_context) SDL_GL_SwapWindow(m_window);
}

Size View::getFrameSize() const {
    if (!m_window) return m_options.size;
    int width = 0;
    int height = 0;
    // The drawable size counts pixels: a window 1136 units wide on a display of double density
    // gives 2272.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

Size View::getWindowSize() const {
    if (!m_window) return m_options.size;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

Vec2 View::windowToFrame(Vec2 point) const {
    const Size window = getWindowSize();
    // Works in fractions, so the density cancels out, and flips y. In a window of 1136 by 640, the
    // point (284, 160) becomes (0.25, 0.75).
    return getFrameSize().at({point.x / window.width, 1 - point.y / window.height});
}

Vec2 View::frameToWindow(Vec2 pixel) const {
    const Size frame = getFrameSize();
    // The same flip undoes the one in windowToFrame: 0.75 from the bottom is 0.25 from the top.
    return getWindowSize().at({pixel.x / frame.width, 1 - pixel.y / frame.height});
}

}  // namespace engine
