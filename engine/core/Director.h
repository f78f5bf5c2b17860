// Runs the show: the scene, the frame clock, and how points of the design resolution meet the pixels of the view.
// It works without a view too; it then draws nothing.
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Scene;
class View;

class Director {
public:
    static Director& get();

    View* getView() const { return m_view.get(); }
    void setView(std::unique_ptr<View> view);

    /// The design area is shown whole, as large as fits the view, with black borders on the spare sides.
    void setDesignResolution(Size size) { m_designSize = size; }
    Size getWinSize() const { return m_designSize; }
    /// Pixels of an image file to a point.
    void setContentScale(float scale) { m_contentScale = scale; }
    float getContentScale() const { return m_contentScale; }
    /// Where the design area lies in the view, in pixels.
    Rect getViewport() const;
    Vec2 frameToDesign(Vec2 pixel) const;
    Vec2 designToFrame(Vec2 point) const;

    /// Takes effect at once; the scene before it is cleaned up.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return m_scene; }

    /// While paused no updates, actions or timers run; drawing, input and posted tasks go on.
    void pause() { m_paused = true; }
    void resume();
    bool isPaused() const { return m_paused; }

    /// While stopped there are no frames at all.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    /// Asks the host to quit after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    void setGameSpeed(float factor) { m_gameSpeed = factor; }
    float getGameSpeed() const { return m_gameSpeed; }
    /// This frame's seconds, with the game speed but without the scheduler's time scale.
    float getDeltaTime() const { return m_deltaTime; }
    unsigned getFrameCount() const { return m_frameCount; }

    /// Shows frames a second and draw calls in a corner.
    void setDisplayStats(bool shown) { m_displayStats = shown; }
    bool isDisplayStats() const { return m_displayStats; }

    /// One frame by the real clock: `advance` by the time since the last one, `draw`, and show the result.
    void runFrame();
    /// One frame of `seconds`, without drawing. Times the game speed, more than 0.2 s counts as 1/60 s.
    void advance(float seconds);
    void draw();
    /// Draws the scene and answers the whole view's pixels.
    Image capture();

    /// Lets go of the scene, the caches, the sound device and the view. A game started afterwards runs until it asks
    /// to end in its turn.
    void shutDown();

private:
    template <class T>
    friend T& immortal();
    Director();

    std::unique_ptr<View> m_view;
    RefPtr<Scene> m_scene;
    Size m_designSize{568, 320};
    float m_contentScale = 1;
    double m_animationInterval = 1.0 / 60;
    double m_lastFrameTime = 0;  // 0 when the next frame has no time to catch up on.
    float m_gameSpeed = 1;
    float m_deltaTime = 0;
    float m_framesPerSecond = 0;
    unsigned m_frameCount = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
    bool m_displayStats = false;
};

/// The design size in points.
inline Size winSize() {
    return Director::get().getWinSize();
}

}  // namespace engine
