/*
 * Carries out the steps that come before the launch, and turns their failures into a StartupError
 * with one line of text. prepareFiles() has to come first, since the local server keeps its files
 * under the writable path set there. The settings file may be loaded twice, once by prepareFiles()
 * and again after the local server has written its own addresses.
 */
#include "host/desktop/Startup.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "host/desktop/LocalServices.h"

using namespace engine;

namespace desktop {
namespace {

std::string usualDataFolder() {
    // The XDG rules say to pass over a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fmt::format("{}/vornhale", data);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.local/share/vornhale", home);
    throw StartupError("there is no home folder to keep the data in; name a folder with --data");
}

void loadSettings(const Options& options) {
    if (!options.settingsFile.empty() && !settings::load(options.settingsFile)) {
        throw StartupError(fmt::format("cannot read {} as a JSON object of settings", options.settingsFile));
    }
}

}  // namespace

void prepareFiles(const Options& options) {
    const std::string folder = options.dataFolder.empty() ? usualDataFolder() : options.dataFolder;
    // Creating files in a folder takes the right to enter it as well as to write to it, hence both
    // flags.
    if (!files::createFolders(folder) || access(folder.c_str(), W_OK | X_OK) != 0) {
        throw StartupError(fmt::format("cannot write to the data folder {}", folder));
    }
    files::setWritablePath(folder);

    // The overload with an error code does not throw, so a folder that cannot be examined ends in
    // the same complaint as a missing one.
    if (std::error_code ignored; !std::filesystem::is_directory(files::packageRoot(), ignored)) {
        throw StartupError(fmt::format("the game's files are not in {}", files::packageRoot()));
    }
    loadSettings(options);
}

std::unique_ptr<server::LocalServer> startServices(const Options& options) {
    // startLocalServer() sets this same key, so a second call would also return null and start
    // nothing.
    if (settings::has("update_check_url")) return nullptr;
    try {
        auto local = startLocalServer();
        // A file that names only "bug_board_url" still gets the local server, but keeps its own
        // bug board.
        loadSettings(options);  // Again, so that what the player named wins over the local server's addresses.
        return local;
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("the local server cannot start: {}", error.what()));
    }
}

void requireDisplay() {
    // SDL_VIDEODRIVER counts too, because it can name a driver that needs no display. A variable
    // that is set but empty does not count.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(variable); value && *value) return;
    }
    throw StartupError("no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

void openWindow(const Options& options, const Application& application) {
    std::string failure;
    auto view = View::open(
        {.title = "VornHale", .size = options.windowSize, .attributes = application.getContextAttributes()}, &failure);
    if (!view) throw StartupError(failure);
    // From here on the director owns the view, and MainLoop can translate mouse positions.
    Director::get().setView(std::move(view));
}

}  // namespace desktop
