// What has to be in place before the game launches. Each step throws `StartupError` when it cannot be done.
#pragma once

#include <memory>

#include "host/desktop/Options.h"

namespace engine {
class Application;
}

namespace server {
class LocalServer;
}

namespace desktop {

/// Makes the data folder the engine's writable folder, checks the packaged files, and loads the settings.
void prepareFiles(const Options& options);

/// Starts the local server, unless the settings name another update service, which then leads to the other servers.
std::unique_ptr<server::LocalServer> startServices(const Options& options);

/// Asked before the game exists, so that on a machine without a desktop the complaint is all that is printed.
void requireDisplay();

void openWindow(const Options& options, const engine::Application& application);

}  // namespace desktop
