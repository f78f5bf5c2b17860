/*
 * Performs transfers on a thread of its own through one libcurl multi handle. The public methods
 * only leave orders under m_ordersMutex and wake the thread, which takes the orders, drives the
 * transfers and reports those that have finished. The running transfers are touched by that thread
 * alone and need no lock.
 */
#include "engine/net/HttpWorker.h"

#include <openssl/ssl.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kLongestNapMs = 60'000;

CURLM* createPool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // OpenSSL registers its exit handler when it starts. Starting it here makes that run after the thread has ended.
    OPENSSL_init_ssl(0, nullptr);
    return curl_multi_init();
}

}  // namespace

HttpWorker::HttpWorker(Delivery deliver)
    : m_deliver(deliver),
      m_pool(createPool(), curl_multi_cleanup),
      m_thread([this](std::stop_token stop) { run(stop); }) {}

// The stop is requested before the wake-up; the other way round, the thread could look too early
// and go back to sleep.
HttpWorker::~HttpWorker() {
    m_thread.request_stop();
    curl_multi_wakeup(m_pool.get());
}

void HttpWorker::start(HttpRequestId id, std::unique_ptr<HttpTransfer> transfer) {
    const std::lock_guard lock(m_ordersMutex);
    m_toStart.emplace(id, Errand{std::move(transfer)});
    // A wake-up sent while the thread is not polling is kept by libcurl and ends the next poll at
    // once, so no order waits out a nap.
    curl_multi_wakeup(m_pool.get());
}

void HttpWorker::abandon(HttpRequestId id) {
    const std::lock_guard lock(m_ordersMutex);
    m_toAbandon.push_back(id);
    curl_multi_wakeup(m_pool.get());
}

void HttpWorker::setOneAtATime(bool oneAtATime) {
    const std::lock_guard lock(m_ordersMutex);
    m_oneAtATime = oneAtATime;
    curl_multi_wakeup(m_pool.get());
}

// Each round takes orders, moves the transfers on, reports and sleeps until there is activity.
// Transfers still running at the stop are dropped without a report.
void HttpWorker::run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const bool waiting = takeOrders();
        int unfinished = 0;
        curl_multi_perform(m_pool.get(), &unfinished);
        reportFinished();
        // The next in line starts as soon as the one before has finished.
        if (waiting && m_running.empty()) continue;
        curl_multi_poll(m_pool.get(), nullptr, 0, kLongestNapMs, nullptr);
    }
    while (!m_running.empty()) drop(m_running.begin());
}

// Answers whether requests are still waiting for their turn.
bool HttpWorker::takeOrders() {
    const std::lock_guard lock(m_ordersMutex);
    // Abandoned ids go first, so a request sent and cancelled between two rounds never starts. An
    // id that has already finished is in neither map and changes nothing.
    for (const HttpRequestId id : std::exchange(m_toAbandon, {})) {
        if (const auto errand = m_running.find(id); errand != m_running.end()) drop(errand);
        m_toStart.erase(id);
    }
    // The ids grow with each request, so the first of the map is the earliest sent.
    while (!m_toStart.empty() && !(m_oneAtATime && !m_running.empty())) {
        // Extracting moves the map's node as it is, so the errand and the transfer it owns stay in
        // place.
        auto next = m_toStart.extract(m_toStart.begin());
        curl_multi_add_handle(m_pool.get(), next.mapped().transfer->handle());
        m_running.insert(std::move(next));
    }
    return !m_toStart.empty();
}

void HttpWorker::reportFinished() {
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_pool.get(), &unread)) {
        const auto finished = std::ranges::find(m_running, message->easy_handle,
                                                [](const auto& entry) { return entry.second.transfer->handle(); });
        Errand& errand = finished->second;
        // The result is read before drop, since removing the handle from the pool invalidates the
        // message.
        HttpResponse response = errand.transfer->finish(message->data.result);
        errand.job.finish(
            [deliver = m_deliver, id = finished->first, response = std::move(response)] { deliver(id, response); });
        drop(finished);
    }
}

// The handle must leave the pool before the erasure destroys the transfer that owns it.
void HttpWorker::drop(Errands::iterator errand) {
    curl_multi_remove_handle(m_pool.get(), errand->second.transfer->handle());
    m_running.erase(errand);
}

}  // namespace engine
