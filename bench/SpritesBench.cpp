// 2,000 moving, blended 32 x 32 sprites on a 1136 x 640 frame, drawn by the engine, by one raw GL draw call, and by
// SDL's own renderer. Each frame ends with glFinish, so that the time is the drawing's and not just its queueing.
//
// The three do the same work: the same premultiplied texture, filtered linearly, the same blend function, a cleared
// frame of the same size, and the same pixels at the end, which `SpritesInTurn` checks before it times them in turn,
// frame by frame, so that the machine's load falls on the three alike.
#include <GLES2/gl2.h>
#include <SDL.h>
#include "Benchmarks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/View.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
// The frame that the three are compared on, and whose cover is given: the flock after this many steps.
constexpr int kComparedStep = 90;
// Blending the same texel over the same pixel may round either way.
constexpr int kRounding = 1;

// A soft disc, so that every pixel of the quad blends. The engine premultiplies its textures as it uploads them; the
// other two are given the same disc premultiplied alike.
engine::Image disc() {
    engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            const float alpha = std::clamp(1.2f - (dx * dx + dy * dy), 0.2f, 1.f);
            image.at(x, y) = {230, 153, 77, static_cast<std::uint8_t>(alpha * 255)};
        }
    }
    return image;
}

engine::Image premultipliedDisc() {
    engine::Image image = disc();
    for (engine::Color4& pixel : image.pixels()) pixel = pixel.premultiplied();
    return image;
}

// Where the sprites are, in pixels of the frame from its bottom left; they cross it and bounce off its edges.
struct Flock {
    struct Bird {
        float x, y, dx, dy;
    };
    std::vector<Bird> birds;

    Flock() {
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kSprites; ++i) {
            Bird bird{};
            bird.x = next() * (kWidth - kSide);
            bird.y = next() * (kHeight - kSide);
            bird.dx = next() * 8 - 4;
            bird.dy = next() * 8 - 4;
            birds.push_back(bird);
        }
    }

    static Flock after(int steps) {
        Flock flock;
        for (int i = 0; i < steps; ++i) flock.move();
        return flock;
    }

    void move() {
        for (Bird& bird : birds) {
            bird.x += bird.dx;
            bird.y += bird.dy;
            if (bird.x < 0 || bird.x > kWidth - kSide) bird.dx = -bird.dx;
            if (bird.y < 0 || bird.y > kHeight - kSide) bird.dy = -bird.dy;
        }
    }
};

// The engine's own GL context, which the engine and the raw call share, and SDL's renderer does not.
class EngineContext {
public:
    static EngineContext& get() {
        static EngineContext context;
        return context;
    }
    /// Takes the current context for the engine's, once: the view makes its context current as it makes it.
    void note() {
        if (m_context) return;
        m_window = SDL_GL_GetCurrentWindow();
        m_context = SDL_GL_GetCurrentContext();
    }
    void makeCurrent() const { SDL_GL_MakeCurrent(m_window, m_context); }

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

// The engine's offscreen view, whose frame is 1136 x 640 pixels for a design of 568 x 320 points.
bool openView() {
    engine::Director& director = engine::Director::get();
    if (!director.getView()) {
        director.setView(engine::View::open({.size = {kWidth, kHeight}, .offscreen = true}));
        director.setDesignResolution({568, 320});
        director.setContentScale(2);
    }
    if (!engine::Renderer::get().prepare()) return false;
    EngineContext::get().note();
    EngineContext::get().makeCurrent();
    return true;
}

// The red, green and blue of every pixel of the frame just drawn.
std::vector<std::uint8_t> readFrame() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<std::uint8_t> colours;
    colours.reserve(pixels.size() / 4 * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 4) colours.insert(colours.end(), &pixels[i], &pixels[i + 3]);
    return colours;
}

// The share of the frame that the sprites left lit, which shows that they were drawn at all.
double cover(const std::vector<std::uint8_t>& frame) {
    int lit = 0;
    for (std::size_t i = 0; i < frame.size(); i += 3) lit += frame[i] > 0 ? 1 : 0;
    return static_cast<double>(lit) / (kWidth * kHeight);
}

// One of the three ways to draw the flock. Each keeps what it needs from one frame to the next, as a game would.
class Drawer {
public:
    virtual ~Drawer() = default;
    /// Empty when the drawer can draw.
    const std::string& failure() const { return m_failure; }
    /// Makes the drawer's GL context current, which the time of a frame leaves out.
    virtual void makeCurrent() = 0;
    /// Draws the flock's frame, its context current, and waits for its pixels.
    virtual void draw(const Flock& flock) = 0;
    virtual void noteCounters(benchmark::State&) {}

    /// The pixels of the flock's frame after `kComparedStep` steps.
    std::vector<std::uint8_t> comparedFrame() {
        makeCurrent();
        draw(Flock::after(kComparedStep));
        return readFrame();
    }

protected:
    std::string m_failure;
};

class EngineSprites final : public Drawer {
public:
    EngineSprites() {
        engine::Director& director = engine::Director::get();
        director.runScene(m_scene.get());
        for (int i = 0; i < kSprites; ++i) {
            m_sprites.push_back(m_scene->addChild(engine::make<engine::Sprite>(m_texture.get())));
        }
        // The new scene takes over at the next frame.
        director.advance(0);
    }

    ~EngineSprites() override { engine::Director::get().runScene(nullptr); }

    void makeCurrent() override { EngineContext::get().makeCurrent(); }

    void draw(const Flock& flock) override {
        for (int i = 0; i < kSprites; ++i) {
            // Pixels to points, at the sprite's centre.
            m_sprites[i]->setPosition((flock.birds[i].x + kSide / 2.f) / 2, (flock.birds[i].y + kSide / 2.f) / 2);
        }
        engine::Director::get().draw();
        glFinish();
    }

    void noteCounters(benchmark::State& state) override {
        state.counters["draw calls"] = engine::Renderer::get().getStats().drawCalls;
    }

private:
    engine::RefPtr<engine::Scene> m_scene = engine::makeRef<engine::Scene>();
    engine::RefPtr<engine::Texture> m_texture = engine::makeRef<engine::Texture>(disc());
    std::vector<engine::Sprite*> m_sprites;
};

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// What a hand-written GL ES 2 program does for a frame of one texture: positions and texture coordinates streamed into
// a buffer that is orphaned each frame, a fixed index buffer, one draw call. It sets its state every frame, since the
// engine shares its context.
class RawGlSprites final : public Drawer {
public:
    RawGlSprites() {
        EngineContext::get().makeCurrent();
        m_program = glCreateProgram();
        m_vertexShader = compile(GL_VERTEX_SHADER, R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position / vec2(568.0, 320.0) - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
})");
        m_fragmentShader = compile(GL_FRAGMENT_SHADER, R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})");
        glAttachShader(m_program, m_vertexShader);
        glAttachShader(m_program, m_fragmentShader);
        glBindAttribLocation(m_program, kPosition, "a_position");
        glBindAttribLocation(m_program, kTexCoord, "a_texCoord");
        glLinkProgram(m_program);
        GLint linked = 0;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        if (!linked) m_failure = "the shader does not link";
        glUseProgram(m_program);
        glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);

        engine::Image image = premultipliedDisc();
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));

        std::vector<GLushort> indices;
        for (int i = 0; i < kSprites; ++i) {
            const auto first = static_cast<GLushort>(i * 4);
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(first + corner));
        }
        m_indexCount = static_cast<GLsizei>(indices.size());
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        m_vertices.resize(kSprites * 4);
    }

    ~RawGlSprites() override {
        EngineContext::get().makeCurrent();
        glDeleteBuffers(1, &m_vertexBuffer);
        glDeleteBuffers(1, &m_indexBuffer);
        glDeleteTextures(1, &m_texture);
        glDeleteProgram(m_program);
        glDeleteShader(m_vertexShader);
        glDeleteShader(m_fragmentShader);
    }

    void makeCurrent() override { EngineContext::get().makeCurrent(); }

    void draw(const Flock& flock) override {
        for (int i = 0; i < kSprites; ++i) {
            const float x = flock.birds[i].x;
            const float y = flock.birds[i].y;
            m_vertices[i * 4 + 0] = {x, y, 0, 1};
            m_vertices[i * 4 + 1] = {x + kSide, y, 1, 1};
            m_vertices[i * 4 + 2] = {x, y + kSide, 0, 0};
            m_vertices[i * 4 + 3] = {x + kSide, y + kSide, 1, 0};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(m_vertices[0])),
                     m_vertices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kTexCoord);
        glDisableVertexAttribArray(kUnused);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_SHORT, nullptr);
        // The engine draws from arrays in memory, which a bound buffer would take for offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glFinish();
    }

private:
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kTexCoord = 1;
    // The engine's third attribute, which it leaves enabled.
    static constexpr GLuint kUnused = 2;

    GLuint m_program = 0;
    GLuint m_vertexShader = 0;
    GLuint m_fragmentShader = 0;
    GLuint m_texture = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    GLsizei m_indexCount = 0;
    std::vector<std::array<float, 4>> m_vertices;
};

// SDL's renderer as a game written on it would use it: one copy a sprite, gathered into batches by SDL, with its
// own window and context.
class SdlSprites final : public Drawer {
public:
    SdlSprites() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // SDL draws each copy at once when a driver is named, unless it is told that nothing else draws with its GL.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!m_renderer) {
            m_failure = SDL_GetError();
            return;
        }
        // The renderer makes its context current as it opens.
        m_context = SDL_GL_GetCurrentContext();
        engine::Image image = premultipliedDisc();
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(&image.at(0, 0), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ABGR8888);
        m_texture = SDL_CreateTextureFromSurface(m_renderer, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(
            m_texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                  SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }

    ~SdlSprites() override {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
    }

    void makeCurrent() override { SDL_GL_MakeCurrent(m_window, m_context); }

    void draw(const Flock& flock) override {
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (const Flock::Bird& bird : flock.birds) {
            const SDL_FRect place{bird.x, kHeight - kSide - bird.y, kSide, kSide};
            SDL_RenderCopyF(m_renderer, m_texture, nullptr, &place);
        }
        SDL_RenderFlush(m_renderer);
        glFinish();
    }

    void noteCounters(benchmark::State& state) override {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m_renderer, &info);
        state.SetLabel(info.name ? info.name : "");
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_GLContext m_context = nullptr;
    SDL_Texture* m_texture = nullptr;
};

void noteRenderer(benchmark::State& state) {
    if (const auto* name = glGetString(GL_RENDERER)) state.SetLabel(reinterpret_cast<const char*>(name));
}

template <class Kind>
void drawAlone(benchmark::State& state) {
    if (!openView()) return state.SkipWithError("no GL context");
    Kind drawer;
    if (!drawer.failure().empty()) return state.SkipWithError(drawer.failure().c_str());
    drawer.makeCurrent();
    noteRenderer(state);
    Flock flock;
    for (auto _ : state) {
        flock.move();
        drawer.draw(flock);
    }
    state.counters["cover"] = cover(drawer.comparedFrame());
    drawer.noteCounters(state);
}

// How many pixels of `frame` differ from those of `reference` by more than rounding, and the most any channel does.
struct Difference {
    int pixels = 0;
    int most = 0;
};

Difference compare(const std::vector<std::uint8_t>& frame, const std::vector<std::uint8_t>& reference) {
    Difference difference;
    for (std::size_t i = 0; i < frame.size(); i += 3) {
        int most = 0;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            most = std::max(most, std::abs(frame[channel] - reference[channel]));
        }
        difference.pixels += most > kRounding ? 1 : 0;
        difference.most = std::max(difference.most, most);
    }
    return difference;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// The spread of a drawer's frames: their interquartile range over their median.
double spread(std::vector<double> values) {
    std::ranges::sort(values);
    if (values.empty()) return 0;
    return (values[values.size() * 3 / 4] - values[values.size() / 4]) / values[values.size() / 2];
}

}  // namespace

void SpritesEngine(benchmark::State& state) {
    drawAlone<EngineSprites>(state);
}

void SpritesRawGl(benchmark::State& state) {
    drawAlone<RawGlSprites>(state);
}

void SpritesSdlRenderer(benchmark::State& state) {
    drawAlone<SdlSprites>(state);
}

void SpritesInTurn(benchmark::State& state) {
    if (!openView()) return state.SkipWithError("no GL context");
    EngineSprites engine;
    RawGlSprites raw;
    SdlSprites sdl;
    for (const Drawer* drawer : std::initializer_list<const Drawer*>{&engine, &raw, &sdl}) {
        if (!drawer->failure().empty()) return state.SkipWithError(drawer->failure().c_str());
    }
    const std::vector<std::uint8_t> rawFrame = raw.comparedFrame();
    const Difference fromEngine = compare(engine.comparedFrame(), rawFrame);
    const Difference fromSdl = compare(sdl.comparedFrame(), rawFrame);
    state.counters["cover"] = cover(rawFrame);
    state.counters["engine differs"] = fromEngine.pixels;
    state.counters["SDL differs"] = fromSdl.pixels;
    state.counters["most difference"] = std::max(fromEngine.most, fromSdl.most);
    if (fromEngine.pixels > 0 || fromSdl.pixels > 0) return state.SkipWithError("the three draw different frames");

    // Each frame is drawn by all three, each starting first in turn.
    const std::array<Drawer*, 3> drawers{&engine, &raw, &sdl};
    std::array<std::vector<double>, 3> seconds;
    Flock flock;
    std::size_t frame = 0;
    for (auto _ : state) {
        flock.move();
        double total = 0;
        for (std::size_t turn = 0; turn < drawers.size(); ++turn) {
            const std::size_t which = (frame + turn) % drawers.size();
            drawers[which]->makeCurrent();
            const auto start = std::chrono::steady_clock::now();
            drawers[which]->draw(flock);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            seconds[which].push_back(took.count());
            total += took.count();
        }
        state.SetIterationTime(total);
        ++frame;
    }
    const auto [engineTime, rawTime, sdlTime] = std::array{median(seconds[0]), median(seconds[1]), median(seconds[2])};
    state.counters["engine ms"] = engineTime * 1e3;
    state.counters["raw GL ms"] = rawTime * 1e3;
    state.counters["SDL ms"] = sdlTime * 1e3;
    state.counters["engine / raw GL"] = engineTime / rawTime;
    state.counters["engine / SDL"] = engineTime / sdlTime;
    state.counters["engine spread"] = spread(seconds[0]);
    state.counters["raw GL spread"] = spread(seconds[1]);
    state.counters["SDL spread"] = spread(seconds[2]);
    engine.noteCounters(state);
}
