#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>

#include "engine/core/Director.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "engine/render/Gl.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMostVertices = std::numeric_limits<GLushort>::max();

enum class Topology { Strip, Fan };

struct Clip {
    Rect bounds;  // In the world, within those of the clips before it.
    /// An upright clip needs only the scissors. A slanted one is also drawn into the stencil buffer, from these.
    bool slanted = false;
    Rect rect;
    Transform modelView;
};

struct DeferredCommand {
    float globalZ;
    Transform modelView;
    std::function<void(Renderer&)> run;
};

std::array<Vertex, 4> toStrip(const Quad& quad) {
    return {quad.topLeft, quad.bottomLeft, quad.topRight, quad.bottomRight};
}

/// Such as the covers that only catch touches: window-sized, and costly to blend to no effect.
bool changesNothing(const Material& material, std::span<const Vertex> vertices) {
    return !material.program && material.blend == blend::kNormal &&
           std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color == Color4(0, 0, 0, 0); });
}

/// Where a shape lies in the world: the upright box from its lowest to its highest corner.
struct Box {
    Vec2 low;
    Vec2 high;

    /// Around `vertices`. One that reaches beyond what a float holds counts as everywhere.
    static Box around(std::span<const Vertex> vertices) {
        Box box{vertices.front().position, vertices.front().position};
        for (const Vertex& vertex : vertices.subspan(1)) {
            box.low = {std::min(box.low.x, vertex.position.x), std::min(box.low.y, vertex.position.y)};
            box.high = {std::max(box.high.x, vertex.position.x), std::max(box.high.y, vertex.position.y)};
        }
        const bool finite = std::isfinite(box.low.x) && std::isfinite(box.low.y) && std::isfinite(box.high.x) &&
                            std::isfinite(box.high.y);
        constexpr float kFar = std::numeric_limits<float>::max();
        return finite ? box : Box{{-kFar, -kFar}, {kFar, kFar}};
    }

    /// Whether the two share more than an edge: of a pixel whose centre lies on the line between two shapes that only
    /// touch, GL fills one side only.
    bool overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
    bool isEmpty() const { return !(low.x < high.x && low.y < high.y); }
};

/// A run of shapes of one material, drawn with one call.
struct Batch {
    // It holds its texture and program, since their owners may let go before it is drawn.
    RefPtr<Texture> texture;
    RefPtr<Program> program;
    BlendFunc blend;
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    /// Whether any of its vertices is other than opaque white, which the built-in program without the vertex colour
    /// would not show.
    bool tinted = false;
    /// What its shapes cover of the world, added up, overlaps counted twice.
    float area = 0;

    bool draws(const Material& material) const {
        return material.texture == texture.get() && material.blend == blend && material.program == program.get();
    }
};

}  // namespace

struct Renderer::State {
    void add(const Material& material, std::span<const Vertex> shape, Topology topology, const Transform& modelView);
    void flush();
    Program* programFor(const Batch& drawn) const;
    void applyClips() const;
    void changeStencil(const Clip& clip, GLenum change);
    Rect visibleWorld() const { return clips.empty() ? Rect({}, target.world) : clips.back().bounds; }
    /// Of the world, what can show, a pixel wider on every side than the scissors may round it to.
    Box sight() const;
    int stencilDepth() const { return static_cast<int>(std::ranges::count_if(clips, &Clip::slanted)); }

    Target target;
    bool inPass = false;
    Stats stats;
    std::vector<Clip> clips;
    /// The stencil is cleared only in a pass that clips a slanted rect, as it does so: nothing else reads it.
    bool stencilCleared = false;
    std::vector<DeferredCommand> deferred;
    RefPtr<Texture> white;
    RefPtr<Program> builtIn;
    RefPtr<Program> untinted;
    unsigned context = 0;  // That of the white texture.

    Batch batch;
    std::vector<Vertex> placed;  // The shape in the world, before it joins the batch.
    // What the latest draw call of the pass used, so that GL is not told again.
    RefPtr<Program> usedProgram;
    std::optional<BlendFunc> usedBlend;
};

void Renderer::State::add(const Material& material, std::span<const Vertex> shape, Topology topology,
                          const Transform& modelView) {
    if (!inPass || shape.size() < 3 || shape.size() > kMostVertices || changesNothing(material, shape)) return;
    placed.clear();
    for (const Vertex& vertex : shape) {
        placed.push_back({modelView.apply(vertex.position), vertex.color, vertex.texCoord});
    }
    // A shape of no area, or out of sight, fills no pixel.
    const Box box = Box::around(placed);
    if (box.isEmpty() || !box.overlaps(sight())) return;

    if (!batch.draws(material) || batch.vertices.size() + placed.size() > kMostVertices) {
        flush();
        batch.texture = material.texture;
        batch.blend = material.blend;
        batch.program = material.program;
    }
    const std::size_t first = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), placed.begin(), placed.end());
    batch.tinted = batch.tinted ||
                   std::ranges::any_of(placed, [](const Vertex& vertex) { return vertex.color != Color4(kWhite); });
    batch.area += (box.high.x - box.low.x) * (box.high.y - box.low.y);
    for (std::size_t last = first + 2; last < batch.vertices.size(); ++last) {
        for (const std::size_t index : {topology == Topology::Fan ? first : last - 2, last - 1, last}) {
            batch.indices.push_back(static_cast<GLushort>(index));
        }
    }
}

Box Renderer::State::sight() const {
    const Rect world = visibleWorld();
    const Vec2 pixel{target.world.width / target.viewport.width, target.world.height / target.viewport.height};
    return {world.origin() - pixel, Vec2{world.maxX(), world.maxY()} + pixel};
}

// The untinted program saves a multiplication on every pixel, but a change of program adds about half a draw call's
// cost to the call after it: a small untinted batch among tinted ones, such as a gauge's frame between its fills, stays
// with the tinted program, which draws it alike with its opaque white vertices. One that covers an eighth of the target
// or more takes the untinted program, which pays for the change in its pixels.
Program* Renderer::State::programFor(const Batch& drawn) const {
    if (drawn.program) return drawn.program.get();
    if (drawn.tinted) return builtIn.get();
    const float large = target.world.width * target.world.height / 8;
    if (usedProgram == builtIn && drawn.area < large) return builtIn.get();
    return untinted.get();
}

void Renderer::State::flush() {
    if (!batch.indices.empty()) {
        Program* program = programFor(batch);
        if (program != usedProgram.get()) {
            program->use(target.world);
            usedProgram = program;
        }
        (batch.texture ? batch.texture : white)->bind();
        if (usedBlend != batch.blend) {
            glBlendFunc(static_cast<GLenum>(batch.blend.source), static_cast<GLenum>(batch.blend.destination));
            usedBlend = batch.blend;
        }
        const std::vector<Vertex>& vertices = batch.vertices;
        glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
        glVertexAttribPointer(gl::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texCoord);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                       batch.indices.data());
        ++stats.drawCalls;
        stats.vertices += static_cast<int>(vertices.size());
    }
    batch.texture.reset();
    batch.program.reset();
    batch.vertices.clear();
    batch.indices.clear();
    batch.tinted = false;
    batch.area = 0;
}

void Renderer::State::applyClips() const {
    const Transform toPixels =
        Transform::translation(target.viewport.origin()) *
        Transform::scaling(target.viewport.width / target.world.width, target.viewport.height / target.world.height);
    const Rect pixels = toPixels.applyToRect(visibleWorld());
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(whole(pixels.x), whole(pixels.y), whole(pixels.maxX()) - whole(pixels.x),
              whole(pixels.maxY()) - whole(pixels.y));
    (stencilDepth() > 0 ? glEnable : glDisable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencilDepth(), ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Changes the stencil only where the clips now applied let drawing through.
void Renderer::State::changeStencil(const Clip& clip, GLenum change) {
    if (!stencilCleared) {
        // With the depth buffer, which nothing tests, so that the packed buffer of the two clears at once.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        stencilCleared = true;
        applyClips();
    }
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, change);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    add({}, toStrip(Quad::of(clip.rect, {}, kWhite)), Topology::Strip, clip.modelView);
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Renderer::Renderer() : m_state(std::make_unique<State>()) {}

Renderer& Renderer::get() {
    return immortal<Renderer>();
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    drawTriangleStrip(material, toStrip(quad));
}

void Renderer::drawTriangleStrip(const Material& material, std::span<const Vertex> vertices) {
    m_state->add(material, vertices, Topology::Strip, getModelView());
}

void Renderer::drawTriangleFan(const Material& material, std::span<const Vertex> vertices) {
    m_state->add(material, vertices, Topology::Fan, getModelView());
}

void Renderer::drawSolidRect(const Rect& rect, Color4 color) {
    drawQuad({}, Quad::of(rect, {}, color.premultiplied()));
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color4 color) {
    const Vec2 along = (to - from).normalized();
    pushTransform({.xAxis = along, .yAxis = {-along.y, along.x}, .origin = from});
    drawSolidRect({0, -width / 2, from.distance(to), width}, color);
    popTransform();
}

void Renderer::addCustomCommand(float globalZ, std::function<void(Renderer&)> command) {
    if (globalZ > 0) {
        m_state->deferred.push_back({globalZ, getModelView(), std::move(command)});
    } else {
        command(*this);
    }
}

void Renderer::pushClip(const Rect& rect) {
    if (!m_state->inPass) return;
    const Transform& modelView = getModelView();
    const Clip clip{.bounds = modelView.applyToRect(rect).intersection(m_state->visibleWorld()),
                    .slanted = modelView.xAxis.y != 0 || modelView.yAxis.x != 0,
                    .rect = rect,
                    .modelView = modelView};
    m_state->flush();
    if (clip.slanted) m_state->changeStencil(clip, GL_INCR);
    m_state->clips.push_back(clip);
    m_state->applyClips();
}

void Renderer::popClip() {
    if (m_state->clips.empty()) return;
    m_state->flush();
    if (m_state->clips.back().slanted) m_state->changeStencil(m_state->clips.back(), GL_DECR);
    m_state->clips.pop_back();
    m_state->applyClips();
}

float Renderer::getPixelsPerPoint() const {
    return m_state->inPass ? m_state->target.viewport.height / m_state->target.world.height : 1;
}

bool Renderer::isInView(const Rect& rect) const {
    return m_state->inPass && getModelView().applyToRect(rect).intersects(m_state->visibleWorld());
}

bool Renderer::prepare() {
    View* view = Director::get().getView();
    return view && view->prepare();
}

void Renderer::renderPass(const Target& target, const std::function<void()>& paint) {
    if (!check(!m_state->inPass, "render passes do not nest") || !prepare()) return;
    // A view of its own brings a context of its own, for which the built-in objects are made afresh.
    if (!m_state->builtIn || !m_state->untinted || m_state->context != gl::currentContext()) {
        m_state->white = makeRef<Texture>(Image(1, 1, kWhite));
        m_state->context = gl::currentContext();
        m_state->builtIn = Program::create(Program::kVertexShaderNoMvp, Program::kFragmentShader);
        m_state->untinted = Program::create(Program::kVertexShaderNoMvp, Program::kUntintedFragmentShader);
        if (!m_state->builtIn || !m_state->untinted) return;
    }
    beginPass(target);
    paint();
    runDeferredCommands();
    m_state->flush();
    m_state->usedProgram.reset();
    m_state->inPass = false;
}

void Renderer::beginPass(const Target& target) {
    m_state->target = target;
    m_state->stats = {};
    m_state->inPass = true;
    m_state->usedBlend.reset();
    m_state->stencilCleared = false;
    gl::deleteDiscarded();

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    const glm::vec4 background =
        glm::vec4(target.background.r, target.background.g, target.background.b, target.background.a) / 255.f;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect& viewport = target.viewport;
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y), static_cast<GLsizei>(viewport.width),
               static_cast<GLsizei>(viewport.height));
    glEnable(GL_BLEND);
    for (const GLuint attribute : {gl::kPosition, gl::kColor, gl::kTexCoord}) glEnableVertexAttribArray(attribute);
    m_state->applyClips();
}

void Renderer::runDeferredCommands() {
    while (!m_state->deferred.empty()) {
        auto commands = std::exchange(m_state->deferred, {});
        std::ranges::stable_sort(commands, {}, &DeferredCommand::globalZ);
        for (const DeferredCommand& command : commands) {
            pushModelView(command.modelView);
            command.run(*this);
            popTransform();
        }
    }
}

Renderer::Stats Renderer::getStats() const {
    return m_state->stats;
}

}  // namespace engine
