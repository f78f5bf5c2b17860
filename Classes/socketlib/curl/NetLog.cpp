#include "socketlib/curl/NetLog.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>

#include "engine/core/Immortal.h"

namespace vorn::net {
namespace {

constexpr std::size_t kLongestLine = 1023;

using Write = std::function<void(const std::string&)>;

// Every new client sets the logger while the threads of the others may be logging: each line takes its own hold on
// the logger that it found, so that a replacement never pulls it away mid-call.
struct Logger {
    std::mutex mutex;
    std::shared_ptr<const Write> write;
};

}  // namespace

void setLogger(std::function<void(const std::string&)> logger) {
    auto write = logger ? std::make_shared<const Write>(std::move(logger)) : nullptr;
    Logger& shared = engine::immortal<Logger>();
    const std::lock_guard lock(shared.mutex);
    shared.write = std::move(write);
}

void log(std::string_view text) {
    std::shared_ptr<const Write> write;
    {
        Logger& shared = engine::immortal<Logger>();
        const std::lock_guard lock(shared.mutex);
        write = shared.write;
    }
    if (write) (*write)(fmt::format("[net] {}", text).substr(0, kLongestLine));
}

}  // namespace vorn::net
