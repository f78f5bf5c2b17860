// The server's time, in milliseconds since 1970, and its calendar, whose days turn at midnight in UTC+9.
#pragma once

#include <cstdint>
#include <functional>

namespace server {

using Millis = std::int64_t;
using Clock = std::function<Millis()>;

inline constexpr Millis kSecond = 1000;
inline constexpr Millis kMinute = 60 * kSecond;
inline constexpr Millis kHour = 60 * kMinute;
inline constexpr Millis kDay = 24 * kHour;
inline constexpr Millis kWeek = 7 * kDay;
inline constexpr Millis kZoneOffset = 9 * kHour;

constexpr Millis startOfDay(Millis time) {
    return time - (time + kZoneOffset) % kDay;
}
constexpr Millis startOfNextDay(Millis time) {
    return startOfDay(time) + kDay;
}

/// 0 is Sunday.
constexpr int weekday(Millis time) {
    constexpr int kThursday = 4;  // 1 January 1970
    return static_cast<int>(((time + kZoneOffset) / kDay + kThursday) % 7);
}

/// Weeks begin on Monday.
constexpr Millis startOfWeek(Millis time) {
    return startOfDay(time) - (weekday(time) + 6) % 7 * kDay;
}

}  // namespace server
