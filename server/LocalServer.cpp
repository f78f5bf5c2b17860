/*
 * Puts one Service behind three loopback ports: two speak HTTPS and take commands, the third
 * speaks plain HTTP and takes web requests. Each port is a Listener with an accepting thread and a
 * small pool of workers. The handlers refer to the shared m_service from those workers, so the
 * listeners must be gone before it is. A port that cannot be bound makes the constructor throw,
 * and the listeners already made are stopped.
 */
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace server {
namespace {

// With three ports, up to six requests can be inside the service at once.
constexpr std::size_t kThreadsPerPort = 2;
constexpr std::size_t kLargestRequest = 8 << 20;
constexpr const char* kJson = "application/json; charset=utf-8";

const Endpoints& onLoopback(const Endpoints& endpoints) {
    in_addr address{};
    const bool parsed = inet_pton(AF_INET, endpoints.address.c_str(), &address) == 1;
    if (!parsed || ntohl(address.s_addr) >> IN_CLASSA_NSHIFT != IN_LOOPBACKNET) {
        throw std::runtime_error("the local server listens on loopback only, not on " + endpoints.address);
    }
    return endpoints;
}

std::string gzipped(const std::string& text) {
    std::string packed;
    // The true marks the end of the input, so one call finishes the stream. The output may come in
    // several pieces, hence the append.
    httplib::detail::gzip_compressor().compress(text.data(), text.size(), true, [&](const char* bytes, size_t size) {
        packed.append(bytes, size);
        return true;
    });
    return packed;
}

void send(const Answer& answer, httplib::Response& response) {
    if (!answer.text) {
        // Promising a body and giving none closes the connection.
        response.set_content_provider(1, kJson, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (answer.gzip) {
        response.set_header("Content-Encoding", "gzip");
        // The library packs JSON bodies itself when the client accepts it; this type keeps it from
        // packing the bytes a second time.
        response.set_content(gzipped(*answer.text), "application/octet-stream");
    } else {
        response.set_content(*answer.text, kJson);
    }
}

httplib::Server::Handler webHandler(Service& service) {
    return [&service](const httplib::Request& request, httplib::Response& response) {
        const WebRequest asked{
            .path = request.path,
            .query = {request.params.begin(), request.params.end()},
            .cookie = request.get_header_value("Cookie"),
            .authorization = request.get_header_value("Authorization"),
            .body = request.body,
        };
        const WebReply reply = service.answer(request.method, asked);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        response.set_content(reply.body, reply.contentType);
    };
}

}  // namespace

/// One port and the thread that accepts its connections.
class LocalServer::Listener {
public:
    Listener(std::unique_ptr<httplib::Server> server, const std::string& address, int port)
        : m_server(std::move(server)) {
        // The library takes a raw pointer here and deletes the queue itself.
        m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreadsPerPort).release(); };
        m_server->set_tcp_nodelay(true);
        m_server->set_payload_max_length(kLargestRequest);
        // An idle connection would hold its thread, and the game's exit, for seconds.
        m_server->set_keep_alive_max_count(1);
        // The library's default lets a second game share the port and take half of the requests.
        m_server->set_socket_options([](int socket) {
            // Lets the game start again at once while connections of the last run are still
            // winding down.
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Bound here rather than in the thread, so that a failure reaches whoever constructs the
        // listener.
        if (!m_server->bind_to_port(address, port)) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}; is the game running already?", address, port));
        }
        m_thread = std::jthread([this] {
            m_server->listen_after_bind();
            // Ends the wait in the destructor when listening has stopped, or failed, on its own.
            m_ended = true;
        });
    }

    ~Listener() {
        // The library ignores a stop that comes before it has started to listen.
        while (!m_server->is_running() && !m_ended) std::this_thread::yield();
        m_server->stop();
    }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::atomic<bool> m_ended = false;
    // Declared last and so destroyed first: it joins while the server and the flag that its thread
    // uses still exist.
    std::jthread m_thread;
};

LocalServer::LocalServer(const Options& options)
    : m_endpoints(onLoopback(options.endpoints)),
      m_service(options),
      m_certificate(provideCertificate(options.dataFolder, m_endpoints.address)) {
    listenForCommands(m_endpoints.gatewayPort);
    listenForCommands(m_endpoints.gamePort);
    listenForWebRequests(m_endpoints.webPort);
}

// Defaulted here because destroying the listeners needs the complete Listener type.
LocalServer::~LocalServer() = default;

void LocalServer::listenForCommands(int port) {
    auto server = std::make_unique<httplib::SSLServer>(m_certificate.file.c_str(), m_certificate.keyFile.c_str());
    server->Get(".*", webHandler(m_service));
    // Commands are posted to the root only; the GET rule above serves web addresses over HTTPS as
    // well.
    server->Post("/", [this](const httplib::Request& request, httplib::Response& response) {
        send(m_service.answer(request.body), response);
    });
    m_listeners.push_back(std::make_unique<Listener>(std::move(server), m_endpoints.address, port));
}

void LocalServer::listenForWebRequests(int port) {
    const auto serve = webHandler(m_service);
    auto server = std::make_unique<httplib::Server>();
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    m_listeners.push_back(std::make_unique<Listener>(std::move(server), m_endpoints.address, port));
}

}  // namespace server
