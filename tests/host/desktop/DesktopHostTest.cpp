/*
 * Drives the desktop host without a player: its flags, its folders and settings, the translation
 * of SDL events into game input, and the main loop. The fixture is both the engine test and the
 * application that the loop reports to, so background and foreground calls land in one list with
 * the keys. Events are handed straight to the loop, except in the last test, where a real window
 * is opened and SDL's own queue is used.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/Listeners.h"
#include "host/desktop/MainLoop.h"
#include "host/desktop/Startup.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace desktop;
using testing::ElementsAre;

namespace {

using Arguments = std::vector<std::string_view>;

class DesktopHostTest : public EngineTest, public Application {
protected:
    bool onLaunch() override { return true; }
    void onEnterBackground() override { heard.emplace_back("background"); }
    void onEnterForeground() override { heard.emplace_back("foreground"); }

    // Takes window pixels from the top left, as SDL reports them, not design coordinates.
    void click(int x, int y) {
        loop.handle(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    }

    MainLoop loop{*this};
    std::vector<std::string> heard;
};

TEST_F(DesktopHostTest, ReadsItsFlagsAndRefusesOthers) {
    const Options options = parseOptions(Arguments{"--size", "800x480", "--data", "here", "--settings", "s.json"});
    EXPECT_EQ(options.windowSize, Size(800, 480));
    EXPECT_EQ(options.dataFolder, "here");
    EXPECT_EQ(options.settingsFile, "s.json");

    // An unknown flag, a flag without its value, a size without a height, a size with something
    // behind it, and one that is well formed but too small.
    const Arguments refused[] = {{"--fast"}, {"--data"}, {"--size", "800"}, {"--size", "800x480x2"}, {"--size", "8x4"}};
    for (const Arguments& arguments : refused) EXPECT_THROW(parseOptions(arguments), StartupError) << arguments.back();
}

TEST_F(DesktopHostTest, PreparesTheDataFolderAndTheSettings) {
    // Copied first, because prepareFiles moves the writable path into a folder below this one.
    const std::string home = files::writablePath();
    files::write(home + "good.json", R"({"gateway": "example.test", "port": 2012})");
    files::write(home + "bad.json", "[1, 2");
    setenv("XDG_DATA_HOME", home.c_str(), 1);

    prepareFiles({.settingsFile = home + "good.json"});
    EXPECT_EQ(files::writablePath(), home + "vornhale/");
    EXPECT_EQ(settings::get("gateway"), "example.test");
    // A number in the settings file is read back as text.
    EXPECT_EQ(settings::get("port"), "2012");

    EXPECT_THROW(prepareFiles({.settingsFile = home + "bad.json"}), StartupError);
    // A folder cannot be made beneath a regular file.
    EXPECT_THROW(prepareFiles({.dataFolder = home + "good.json/inside"}), StartupError);
}

TEST_F(DesktopHostTest, TheMouseTouchesTheDesignAreaButNotItsBorders) {
    // The design area of 568x320 is doubled to 1136x640 here, which leaves a border of 100 pixels
    // above and below. The click at y 50 falls into the border. The one at y 260 lies 160 below
    // the upper edge of the area, so 80 design units down, and 320 - 80 = 240 counted from the
    // bottom.
    useScreen({.frame = {1136, 840}});
    std::vector<Vec2> touched;
    scene()->listen<AllTouchesListener>()->onBegan = [&](const Touches& touches) {
        touched.push_back(touches[0].location);
    };
    click(284, 50);
    click(284, 260);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_LT(touched[0].distance({142, 240}), 0.01);
}

TEST_F(DesktopHostTest, EscapeIsTheBackKeyAndMinimisingTheBackground) {
    scene()->listen<KeyListener>()->onReleased = [&](KeyCode key) {
        heard.push_back(std::to_string(static_cast<int>(key)));
    };
    loop.handle({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}});
    // Maximising must add nothing to the list.
    for (const Uint8 kind : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        loop.handle({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
    }
    EXPECT_THAT(heard, ElementsAre("6", "background", "foreground"));
}

TEST_F(DesktopHostTest, RefusesToStartWithoutADisplay) {
    // The environment is the process's, and the tests after this one still draw offscreen.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        // The value is copied, since later changes to the environment may invalidate the pointer.
        // An unset variable is kept apart from an empty one, so that each can be put back as it
        // was.
        kept.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(variable);
    }
    // EXPECT and not ASSERT: leaving the test here would skip the loop that restores the
    // environment.
    EXPECT_THROW(requireDisplay(), StartupError);
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    EXPECT_NO_THROW(requireDisplay());
    for (const auto& [variable, value] : kept) {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }
}

TEST_F(DesktopHostTest, RunsFramesUntilTheWindowIsClosed) {
    openWindow({}, *this);
    // The quit event is posted from within a running frame. Without it run() would not return.
    scene()->scheduleOnce(0, [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    loop.run();
    EXPECT_TRUE(Director::get().hasEnded());
    // A game started again in the same process runs its frames.
    Director::get().shutDown();
    EXPECT_FALSE(Director::get().hasEnded());
}

}  // namespace
