/*
 * Keeps the callbacks on the main thread and leaves the transfers to a worker made on demand.
 * Delivery and cancellation both take the callback out of the map, so it runs at most once.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"
#include "engine/net/HttpWorker.h"

namespace engine {

HttpClient& HttpClient::get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::send(HttpRequest request, HttpCallback callback) {
    const HttpRequestId id{++m_requestsSent};
    m_callbacks.emplace(id, std::move(callback));
    if (!m_worker) {
        m_worker = std::make_unique<HttpWorker>(
            [](HttpRequestId finished, const HttpResponse& response) { get().deliver(finished, response); });
    }
    // Repeated here because a new worker has not heard the setting yet.
    m_worker->setOneAtATime(m_oneAtATime);
    m_worker->start(id, std::make_unique<HttpTransfer>(std::move(request), m_trustedCertificateFile));
    return id;
}

void HttpClient::setOneAtATime(bool oneAtATime) {
    m_oneAtATime = oneAtATime;
    if (m_worker) m_worker->setOneAtATime(oneAtATime);
}

void HttpClient::cancel(HttpRequestId id) {
    if (m_callbacks.extract(id) && m_worker) m_worker->abandon(id);
}

void HttpClient::cancelAll() {
    m_worker.reset();
    m_callbacks.clear();
}

void HttpClient::deliver(HttpRequestId id, const HttpResponse& response) {
    // Taken out before the call, so the callback may itself send or cancel. A reply whose request
    // was cancelled finds no entry and is dropped.
    const auto entry = m_callbacks.extract(id);
    if (entry && entry.mapped()) entry.mapped()(response);
}

}  // namespace engine
