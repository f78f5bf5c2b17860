#include "socketlib/curl/NetLog.h"

#include <fmt/format.h>

#include "engine/core/Immortal.h"

namespace vorn::net {
namespace {

constexpr std::size_t kLongestLine = 1023;

struct Logger {
    std::function<void(const std::string&)> write;
};

}  // namespace

void setLogger(std::function<void(const std::string&)> logger) {
    engine::immortal<Logger>().write = std::move(logger);
}

void log(std::string_view text) {
    const auto& write = engine::immortal<Logger>().write;
    if (write) write(fmt::format("[net] {}", text).substr(0, kLongestLine));
}

}  // namespace vorn::net
