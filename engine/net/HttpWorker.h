// The HTTP client's thread. It runs all transfers side by side over one pool of connections, or one at a time in the
// order given, and drops those that are left when it is destroyed.
#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/NetworkActivity.h"

namespace engine {

class HttpWorker {
public:
    /// Runs on the main thread.
    using Delivery = void (*)(HttpRequestId, const HttpResponse&);

    explicit HttpWorker(Delivery deliver);
    ~HttpWorker();

    void start(HttpRequestId id, std::unique_ptr<HttpTransfer> transfer);
    void abandon(HttpRequestId id);
    void setOneAtATime(bool oneAtATime);

private:
    struct Errand {
        std::unique_ptr<HttpTransfer> transfer;
        NetworkJob job;
    };
    using Errands = std::map<HttpRequestId, Errand>;

    void run(std::stop_token stop);
    /// Whether transfers are left waiting for their turn.
    bool takeOrders();
    void reportFinished();
    void drop(Errands::iterator errand);

    Delivery m_deliver;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_pool;
    Errands m_running;  // The thread's own.

    std::mutex m_ordersMutex;
    Errands m_toStart;
    std::vector<HttpRequestId> m_toAbandon;
    bool m_oneAtATime = false;

    std::jthread m_thread;
};

}  // namespace engine
