// Keeps count of the requests and package installations under way, so that whoever steps the frames by hand can wait
// for the network instead of sleeping.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Whether a request or an installation has begun whose callback has not run yet.
bool isNetworkBusy();

/// Blocks until everything under way, but for `stillOut` pieces of work, has its outcome waiting for the next frame.
/// False when `patience` ran out first.
bool waitForNetwork(std::chrono::milliseconds patience = std::chrono::seconds(60), int stillOut = 0);

/// One piece of work that counts as under way from its construction until its outcome has been delivered, or until
/// it is destroyed without one.
class NetworkJob {
public:
    NetworkJob();
    NetworkJob(NetworkJob&& other) noexcept;
    ~NetworkJob();

    /// Has `deliver` run on the main thread in a later frame. May be called once, from any thread.
    void finish(std::function<void()> deliver);

private:
    bool m_running = true;
};

}  // namespace engine
