/*
 * Parses the flags, then prints the usage text or plays the game from preparation to shutdown.
 * play() runs its steps in a fixed order, and a StartupError from any of them ends up in main() as
 * one line on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Director.h"
#include "foundation/GameApplication.h"
#include "host/desktop/DesktopBridge.h"
#include "host/desktop/MainLoop.h"
#include "host/desktop/Startup.h"
#include "server/LocalServer.h"

namespace {

void play(const desktop::Options& options) {
    desktop::prepareFiles(options);
    desktop::requireDisplay();
    GameApplication application;
    desktop::openWindow(options, application);
    // Held until play() returns, so that the server outlives the main loop. It is null when the
    // settings name other services.
    const auto localServer = desktop::startServices(options);
    // The bridge reads its file in the writable folder, so prepareFiles() must have run; it is
    // installed before the launch so that the game's Java calls find it.
    engine::setJavaBridge(std::make_unique<desktop::DesktopBridge>());

    if (!application.onLaunch()) throw desktop::StartupError("the game could not launch");
    desktop::MainLoop(application).run();
    // Runs while the application and the local server still exist; both are destroyed when play()
    // returns.
    engine::Director::get().shutDown();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const desktop::Options options = desktop::parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help) {
            fmt::print("{}", desktop::usage());
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const desktop::StartupError& error) {
        fmt::print(stderr, "vornhale: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
