/*
 * Brings the engine's process-wide parts to a known state for each test: a log sink of its own, a
 * hand-driven clock at zero, a fixed random seed and an offscreen view with an empty scene. From
 * then on the test moves time itself. The input and waiting helpers all go through step, which
 * moves the clock and the director together. Log lines gather under a mutex until a test reads or
 * takes them.
 */
#include "support/EngineTest.h"

#include <dlfcn.h>
#include <link.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "battle/session/GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

std::string providedPath(std::string_view name) {
    // The first search path is the writable folder of the art in use. At a content scale of 2 the
    // file lands in "hd", and a later change to scale 1 no longer searches there.
    return files::searchPaths().front() + "/" + std::string(name);
}

}  // namespace

void EngineTest::keepLoadedLibraries() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            // The main program is listed with an empty name and needs no holding.
            if (library->dlpi_name && *library->dlpi_name) {
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &names);
    // RTLD_NOLOAD takes hold of a library only if it is already in the process, and RTLD_NODELETE
    // keeps it there past its last dlclose, so the handles can be dropped.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

EngineTest::EngineTest() {
    setLogSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_logMutex);
        m_log.emplace_back(level, line);
        // As the game's own output does, a line that cannot be written (a full disk) is lost, not thrown.
        if (level != LogLevel::Info) std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    });
    clock::advanceByHand(0);
    seedRandom(1);
    // Time runs as in a new process, whatever speed, pause or stop the test before left it at.
    Director& director = Director::get();
    director.resume();
    director.startAnimation();
    director.setGameSpeed(1);
    Scheduler::get().setTimeScale(1);
    useScreen({});
}

EngineTest::~EngineTest() {
    // The scene goes while the sink still stands, so what it logs on the way out is kept. The sink
    // captures this fixture and must be gone before the fixture is.
    Director::get().runScene(nullptr);
    releaseFrameHolds();
    setLogSink({});
}

void EngineTest::useScreen(const Screen& screen) {
    const std::string art = screen.contentScale > 1 ? "hd" : "sd";
    files::setSearchPaths({files::writablePath() + art, art, files::writablePath() + "common", "common"});

    Director& director = Director::get();
    // The view that goes may be the last one, whose driver would then be unloaded and loaded again for the next.
    keepLoadedLibraries();
    director.setView(View::open({.size = screen.frame, .offscreen = true}));
    director.setDesignResolution(screen.design);
    director.setContentScale(screen.contentScale);
    // What the launch decides from the frame: the skeleton readers take their scale from it.
    GameManager::sharedGameManager()->setHD(screen.contentScale > 1);
    director.runScene(make<Scene>());
}

Scene* EngineTest::scene() {
    return Director::get().getRunningScene();
}

void EngineTest::step(int frames, float secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock counts milliseconds and the director seconds: a frame of 1/60 is about 16.67
        // here. The clock moves first, so code run by the frame already reads the new time.
        clock::advanceByHand(secondsEach * 1000.0);
        Director::get().advance(secondsEach);
    }
}

void EngineTest::runFor(float seconds) {
    // Rounded to whole frames, so 0.6 seconds make 36, and less than half a frame makes none.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::runUntil(const std::function<bool()>& done, float realSeconds) {
    // The deadline needs the steady clock, because the engine's own moves only with the frames.
    // Each pass plays a full frame however short the real wait, so game time can run far ahead of
    // real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        step();
    }
    return true;
}

void EngineTest::tap(Vec2 point) {
    drag(point, point, 0);
}

void EngineTest::drag(Vec2 from, Vec2 to, int frames) {
    Input::get().touchBegan(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first move covers a tenth of the way and the last lands on `to`. With
        // 0, as in a tap, the loop is skipped and nothing is divided by zero.
        Input::get().touchMoved(from.lerp(to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    Input::get().touchEnded(to);
    step();
}

void EngineTest::pressKey(KeyCode key) {
    Input::get().keyPressed(key);
    step();
    Input::get().keyReleased(key);
    step();
}

Color3 EngineTest::pixelAt(Vec2 point) {
    const Image image = Director::get().capture();
    const Vec2 pixel = Director::get().designToFrame(point);
    if (!Rect(0, 0, image.getWidth() - 1, image.getHeight() - 1).contains(pixel)) {
        ADD_FAILURE() << "the point is outside the view";
        return {};
    }
    // The row is counted from the other end: in an image of 640 rows, y 0 reads row 639 and y 639
    // reads row 0.
    return image.at(static_cast<int>(pixel.x), image.getHeight() - 1 - static_cast<int>(pixel.y)).rgb();
}

void EngineTest::saveScreenshot(std::string_view name) {
    // The link names the running program, so the folder lies beside it whatever the working
    // directory is.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    EXPECT_TRUE(Director::get().capture().save((folder / name).string() + ".png"));
}

void EngineTest::stopEngineThreads() {
    audio::shutDown();
    TextureCache::get().cancelAsyncLoads();
    HttpClient::get().cancelAll();
}

void EngineTest::provideFile(std::string_view name, std::string_view bytes) {
    EXPECT_TRUE(files::write(providedPath(name), bytes));
}

void EngineTest::provideImage(std::string_view name, const Image& image) {
    EXPECT_TRUE(image.save(providedPath(name)));
}

std::vector<std::string> EngineTest::logged(LogLevel level) const {
    const std::lock_guard lock(m_logMutex);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : m_log) {
        if (lineLevel == level) lines.push_back(line);
    }
    return lines;
}

std::vector<std::pair<LogLevel, std::string>> EngineTest::takeLog() {
    const std::lock_guard lock(m_logMutex);
    // Read and emptied under one lock, so no line logged meanwhile by another thread falls between
    // the two.
    return std::exchange(m_log, {});
}
