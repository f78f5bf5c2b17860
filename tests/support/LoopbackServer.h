// A small web server on a free loopback port, for the tests of the engine's network services.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

class LoopbackServer {
public:
    /// Speaks plain HTTP.
    LoopbackServer();

    /// Speaks HTTPS with a fresh self-signed certificate for the IP address `certified`, which it writes to a file.
    LoopbackServer(const std::filesystem::path& certificateFile, const std::string& certified);

    ~LoopbackServer();

    /// Routes are to be added before the first request is sent.
    httplib::Server& routes() { return *m_server; }
    void serve(const std::string& path, std::string body, std::string type = "text/html");

    /// Requests for `path` get no answer while the server lives. The future is ready once one has arrived.
    std::future<void> stall(const std::string& path);

    std::string url(const std::string& path) const;

private:
    void listen();

    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::promise<void> m_closing;
    std::jthread m_thread;
};
