// 2,000 moving, blended 32 x 32 sprites on a 1136 x 640 frame, drawn by the engine, by one raw GL draw call, and by
// SDL's own renderer. Each frame ends with glFinish, so that the time is the drawing's and not just its queueing.
#include <GLES2/gl2.h>
#include <SDL.h>
#include "Benchmarks.h"

#include <array>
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

// A soft disc, premultiplied, so that every pixel of the quad blends.
engine::Image disc() {
    engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            const float alpha = std::clamp(1.2f - (dx * dx + dy * dy), 0.2f, 1.f);
            const auto a = static_cast<std::uint8_t>(alpha * 255);
            image.at(x, y) = {static_cast<std::uint8_t>(a * 0.9f), static_cast<std::uint8_t>(a * 0.6f),
                              static_cast<std::uint8_t>(a * 0.3f), a};
        }
    }
    return image;
}

// Where the sprites are, in pixels of the frame; they cross it and bounce off its edges.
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

    void move() {
        for (Bird& bird : birds) {
            bird.x += bird.dx;
            bird.y += bird.dy;
            if (bird.x < 0 || bird.x > kWidth - kSide) bird.dx = -bird.dx;
            if (bird.y < 0 || bird.y > kHeight - kSide) bird.dy = -bird.dy;
        }
    }
};

// The engine's offscreen view, whose frame is 1136 x 640 pixels for a design of 568 x 320 points.
bool openView() {
    engine::Director& director = engine::Director::get();
    if (!director.getView()) {
        director.setView(engine::View::open({.size = {kWidth, kHeight}, .offscreen = true}));
        director.setDesignResolution({568, 320});
        director.setContentScale(2);
    }
    return engine::Renderer::get().prepare();
}

// The share of the frame that the sprites cover, which shows that they were drawn at all.
void noteCover(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int lit = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 0 ? 1 : 0;
    state.counters["cover"] = static_cast<double>(lit) / (kWidth * kHeight);
}

void noteRenderer(benchmark::State& state) {
    if (const auto* name = glGetString(GL_RENDERER)) state.SetLabel(reinterpret_cast<const char*>(name));
}

}  // namespace

void SpritesEngine(benchmark::State& state) {
    if (!openView()) return state.SkipWithError("no GL context");
    engine::Director& director = engine::Director::get();
    auto scene = engine::makeRef<engine::Scene>();
    director.runScene(scene.get());
    auto texture = engine::makeRef<engine::Texture>(disc());
    Flock flock;
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) sprites.push_back(scene->addChild(engine::make<engine::Sprite>(texture.get())));
    // The new scene takes over at the next frame.
    director.advance(0);
    noteRenderer(state);
    for (auto _ : state) {
        flock.move();
        for (int i = 0; i < kSprites; ++i) {
            // Pixels to points, at the sprite's centre.
            sprites[i]->setPosition((flock.birds[i].x + kSide / 2.f) / 2, (flock.birds[i].y + kSide / 2.f) / 2);
        }
        director.draw();
        glFinish();
    }
    state.counters["draw calls"] = engine::Renderer::get().getStats().drawCalls;
    noteCover(state);
    director.runScene(nullptr);
}

namespace {

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

void SpritesRawGl(benchmark::State& state) {
    if (!openView()) return state.SkipWithError("no GL context");
    const GLuint program = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position / vec2(568.0, 320.0) - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
})");
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})");
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return state.SkipWithError("the shader does not link");

    engine::Image image = disc();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));

    std::vector<GLushort> indices;
    for (int i = 0; i < kSprites; ++i) {
        const auto first = static_cast<GLushort>(i * 4);
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDisableVertexAttribArray(2);

    Flock flock;
    std::vector<std::array<float, 4>> vertices(kSprites * 4);
    noteRenderer(state);
    for (auto _ : state) {
        flock.move();
        for (int i = 0; i < kSprites; ++i) {
            const float x = flock.birds[i].x;
            const float y = flock.birds[i].y;
            vertices[i * 4 + 0] = {x, y, 0, 1};
            vertices[i * 4 + 1] = {x + kSide, y, 1, 1};
            vertices[i * 4 + 2] = {x, y + kSide, 0, 0};
            vertices[i * 4 + 3] = {x + kSide, y + kSide, 1, 0};
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(vertices[0])), vertices.data(),
                     GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
    noteCover(state);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

// Its own window and context; it runs after the others, which share the engine's.

void SpritesSdlRenderer(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        return state.SkipWithError(SDL_GetError());
    }
    engine::Image image = disc();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&image.at(0, 0), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(
        texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name ? info.name : "");

    Flock flock;
    for (auto _ : state) {
        flock.move();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Flock::Bird& bird : flock.birds) {
            const SDL_FRect place{bird.x, kHeight - kSide - bird.y, kSide, kSide};
            SDL_RenderCopyF(renderer, texture, nullptr, &place);
        }
        SDL_RenderFlush(renderer);
        glFinish();
    }
    noteCover(state);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
