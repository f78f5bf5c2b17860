// The stand-in for the game's servers: the gateway and the game port over HTTPS and the web services over plain HTTP,
// all on one loopback address. It serves from construction to destruction.
#pragma once

#include <memory>
#include <vector>

#include "server/Service.h"
#include "server/core/Certificate.h"

namespace server {

class LocalServer {
public:
    /// Throws std::runtime_error when the address is not loopback, a port is taken or the folder cannot be written.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    Service& service() { return m_service; }
    const Endpoints& endpoints() const { return m_endpoints; }
    /// The file that the game has to trust.
    const std::filesystem::path& certificateFile() const { return m_certificate.file; }

private:
    class Listener;

    void listenForCommands(int port);
    void listenForWebRequests(int port);

    Endpoints m_endpoints;
    Service m_service;
    Certificate m_certificate;
    std::vector<std::unique_ptr<Listener>> m_listeners;
};

}  // namespace server
