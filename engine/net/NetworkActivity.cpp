/*
 * Keeps two counts under one mutex: jobs still running, and jobs whose callback has not begun. A
 * NetworkJob raises both when built. Its finish() lowers the first after posting the callback, and
 * the main thread lowers the second just before running it. Each change wakes whoever sits in
 * waitForNetwork().
 */
#include "engine/net/NetworkActivity.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/MainThread.h"

namespace engine {
namespace {

struct Tally {
    void add(int toRunning, int toUndelivered) {
        const std::lock_guard lock(mutex);
        running += toRunning;
        undelivered += toUndelivered;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int undelivered = 0;
};

// Built before main(), and so destroyed after the singletons whose threads report to it.
Tally tally;

}  // namespace

bool isNetworkBusy() {
    const std::lock_guard lock(tally.mutex);
    return tally.undelivered > 0;
}

bool waitForNetwork(std::chrono::milliseconds patience, int stillOut) {
    std::unique_lock lock(tally.mutex);
    return tally.changed.wait_for(lock, patience, [&] { return tally.running <= stillOut; });
}

NetworkJob::NetworkJob() {
    tally.add(1, 1);
}

// The source is marked as not running, so its destructor takes nothing off the counts.
NetworkJob::NetworkJob(NetworkJob&& other) noexcept : m_running(std::exchange(other.m_running, false)) {}

NetworkJob::~NetworkJob() {
    if (m_running) tally.add(-1, -1);
}

void NetworkJob::finish(std::function<void()> deliver) {
    m_running = false;
    postToMainThread([deliver = std::move(deliver)] {
        tally.add(0, -1);
        deliver();
    });
    // Lowered only after posting, so that a woken waiter finds the callback already queued.
    tally.add(-1, 0);
}

}  // namespace engine
