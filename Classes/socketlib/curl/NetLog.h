// The libcurl transport's log, which is silent until the game gives it somewhere to go.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorn::net {

/// At any time, from any thread: the logger is called on the clients' threads.
void setLogger(std::function<void(const std::string& line)> logger);
void log(std::string_view text);

}  // namespace vorn::net
