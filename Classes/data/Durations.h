// Spans of time in milliseconds, the unit of all times in the player's data.
#pragma once

inline constexpr double kSecondMs = 1000;
inline constexpr double kMinuteMs = 60 * kSecondMs;
inline constexpr double kHourMs = 60 * kMinuteMs;
inline constexpr double kDayMs = 24 * kHourMs;
