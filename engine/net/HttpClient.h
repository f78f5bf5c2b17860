// Sends HTTP and HTTPS requests from a thread of its own and calls back on the main thread in a later frame.
// Certificates and host names are always verified, connections are reused, and no cookies are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/HttpMessage.h"

namespace engine {

class HttpWorker;

using HttpCallback = std::function<void(const HttpResponse&)>;
enum class HttpRequestId : std::uint64_t {};

/// To be used from the main thread only.
class HttpClient {
public:
    static HttpClient& get();
    ~HttpClient();

    /// `send({.url = address, .tag = "news"}, [](const HttpResponse& response) { ... })`
    /// A callback that captures a node is wrapped in `whileAlive`.
    HttpRequestId send(HttpRequest request, HttpCallback callback);

    /// Abandons a request: its callback will not run. Harmless once it has.
    void cancel(HttpRequestId id);
    /// Abandons every request, and stops the thread until the next one: a process that forks starts none of its
    /// threads in the child.
    void cancelAll();

    /// One transfer at a time, in the order sent, so that the replies come in that order and whoever steps the frames
    /// by hand sees the same run every time. Transfers otherwise run side by side.
    void setOneAtATime(bool oneAtATime);

    /// Trusts the certificates of a PEM file besides those of the system.
    void setTrustedCertificateFile(std::string path) { m_trustedCertificateFile = std::move(path); }
    const std::string& getTrustedCertificateFile() const { return m_trustedCertificateFile; }

private:
    HttpClient();
    void deliver(HttpRequestId id, const HttpResponse& response);

    std::string m_trustedCertificateFile;
    std::uint64_t m_requestsSent = 0;
    bool m_oneAtATime = false;
    // Callbacks never cross to the worker, so what they capture is released on the main thread.
    std::map<HttpRequestId, HttpCallback> m_callbacks;
    std::unique_ptr<HttpWorker> m_worker;
};

}  // namespace engine
