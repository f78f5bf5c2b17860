// Stands the local server in for the game's online services. The game and the journeys start it the same way.
#pragma once

#include <memory>

#include "server/LocalServer.h"

namespace desktop {

/// Starts the server with its files in the writable folder, and points the game's settings and trust at it.
/// Throws std::runtime_error when it cannot listen.
std::unique_ptr<server::LocalServer> startLocalServer(const server::Endpoints& endpoints = {});

}  // namespace desktop
