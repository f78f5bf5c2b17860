#include "engine/core/Director.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was rather than jumping ahead.
constexpr float kLongestFrame = 0.2f;
constexpr float kUsualFrame = 1.f / 60;
constexpr float kFrameRateSmoothing = 0.1f;
constexpr int kLargeBlock = 1024 * 1024;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void drawStats(Renderer& renderer, float framesPerSecond) {
    Font* font = Font::getDefault();
    if (!font) return;
    const std::string text = fmt::format("{:.0f} fps, {} draw calls", framesPerSecond, renderer.getStats().drawCalls);
    const RefPtr<Label> label = makeRef<Label>(*font, text, TextFormat{.fontSize = 9});
    label->enableOutline();
    label->setAnchorPoint(anchor::kBottomLeft);
    label->setPosition(3, 3);
    label->visit(renderer);
}

}  // namespace

Director::Director() {
    // Pictures come and go by the megabyte. Once a large block has been freed, glibc's malloc raises the size from
    // which it maps blocks of their own, and carves the next pictures out of heaps that keep what is freed in them; the
    // process then holds on to some hundred megabytes that nothing uses. A fixed size gives each back when freed.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

Director& Director::get() {
    return immortal<Director>();
}

void Director::setView(std::unique_ptr<View> view) {
    if (m_view) {
        // Its context goes with it, and what was made in it.
        m_view.reset();
        gl::forgetContext();
    }
    m_view = std::move(view);
}

Rect Director::getViewport() const {
    const Size frame = m_view ? m_view->getFrameSize() : m_designSize * m_contentScale;
    const float scale = std::min(frame.width / m_designSize.width, frame.height / m_designSize.height);
    const Size size{std::round(m_designSize.width * scale), std::round(m_designSize.height * scale)};
    return {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)}, size};
}

Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    return m_designSize.at({(pixel.x - viewport.x) / viewport.width, (pixel.y - viewport.y) / viewport.height});
}

Vec2 Director::designToFrame(Vec2 point) const {
    const Rect viewport = getViewport();
    return viewport.origin() + viewport.size().at({point.x / m_designSize.width, point.y / m_designSize.height});
}

void Director::runScene(Scene* scene) {
    if (scene == m_scene) return;
    if (const RefPtr<Scene> old = std::exchange(m_scene, scene)) {
        old->setRunning(false);
        old->cleanUpSubtree();
    }
    if (m_scene) m_scene->setRunning(true);
}

void Director::resume() {
    if (std::exchange(m_paused, false)) m_lastFrameTime = 0;
}

void Director::startAnimation() {
    if (!std::exchange(m_animating, true)) m_lastFrameTime = 0;
}

void Director::runFrame() {
    if (!m_animating) return;
    const double now = steadySeconds();
    const auto seconds = static_cast<float>(m_lastFrameTime > 0 ? now - m_lastFrameTime : 0);
    m_lastFrameTime = now;
    if (seconds > 0) m_framesPerSecond = std::lerp(m_framesPerSecond, 1 / seconds, kFrameRateSmoothing);

    advance(seconds);
    draw();
    if (m_view) m_view->present();
}

void Director::advance(float seconds) {
    if (!m_animating) return;
    ++m_frameCount;
    m_deltaTime = std::max(seconds, 0.f) * m_gameSpeed;
    if (m_deltaTime > kLongestFrame) m_deltaTime = kUsualFrame;

    runPostedTasks();
    if (!m_paused) Scheduler::get().update(m_deltaTime);
    releaseFrameHolds();
}

void Director::draw() {
    Renderer& renderer = Renderer::get();
    renderer.renderPass({.viewport = getViewport(), .world = m_designSize, .background = kBlack}, [&] {
        if (m_scene) m_scene->visit(renderer);
        if (m_displayStats) drawStats(renderer, m_framesPerSecond);
    });
}

Image Director::capture() {
    if (!Renderer::get().prepare()) return {};
    draw();
    Image image = gl::readPixels(m_view->getFrameSize());
    for (Color4& pixel : image.pixels()) pixel.a = kOpaque;
    return image;
}

void Director::shutDown() {
    runScene(nullptr);
    releaseFrameHolds();
    TextureCache::get().cancelAsyncLoads();
    SpriteFrameCache::get().removeAll();
    TextureCache::get().removeAll();
    audio::shutDown();
    m_view.reset();
    gl::forgetContext();
    m_ended = false;
}

}  // namespace engine
