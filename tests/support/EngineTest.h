// A fixture that runs the engine offscreen on a hand-driven clock, with an empty scene. Frames only update; nothing is
// drawn, and no GL context is made, until a test asks for pixels.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

class EngineTest : public testing::Test {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr std::string_view kFont = "font/NanumBarunGothicBold.otf";

    struct Screen {
        engine::Size frame{1136, 640};
        engine::Size design{568, 320};
        float contentScale = 2;
    };

    /// A child of a fork has only the thread that forked, so the engine's others stop first; they start again when
    /// next needed. Without this, a fork after earlier tests of the same process could wait on them for ever.
    static void stopEngineThreads();

    /// The graphics driver's libraries leave when the last window closes, and a leak that they leave behind could then
    /// not be told from one of ours. Kept to the end, they still hold what they allocated.
    static void keepLoadedLibraries();

protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts over on another screen, with the search paths of its content scale. Only before anything was drawn.
    void useScreen(const Screen& screen);
    static engine::Scene* scene();

    // Time. The calendar clock moves with the frames.
    static void step(int frames = 1, float secondsEach = kFrame);
    static void runFor(float seconds);
    /// Steps until `done`, giving worker threads their turn; false after `realSeconds` on the real clock.
    static bool runUntil(const std::function<bool()>& done, float realSeconds = 30);

    // Input, in world points, with a frame after each event.
    static void tap(engine::Vec2 point);
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    static void pressKey(engine::KeyCode key);

    // Pictures. Each call draws the scene.
    static engine::Color3 pixelAt(engine::Vec2 point);
    /// Saves the view as "screenshots/<name>.png" in the build folder.
    static void saveScreenshot(std::string_view name);

    // Files that the search paths find before the packaged ones.
    static void provideFile(std::string_view name, std::string_view bytes);
    static void provideImage(std::string_view name, const engine::Image& image);

    /// The lines logged so far at that level. All but `Info` also go to standard error.
    std::vector<std::string> logged(engine::LogLevel level) const;
    /// Empties the log, and answers what it held.
    std::vector<std::pair<engine::LogLevel, std::string>> takeLog();

private:
    mutable std::mutex m_logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;
};
