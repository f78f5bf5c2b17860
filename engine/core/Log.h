// The log and the assertion log. Lines go to standard error until a sink is set; any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel {
    Info,
    Error,      // Something from outside was wrong, and was dealt with.
    Assertion,  // A check of our own failed.
    Missing,    // An image, frame, skeleton, animation, sound, text or row that should exist does not.
};

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Sends all further lines to `sink`, one at a time; an empty sink restores standard error.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args values);

/// `log("[GameManager::setGameState] gameState({})", state)`
template <class... Values>
void log(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(LogLevel::Info, format, fmt::make_format_args(values...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(LogLevel::Error, format, fmt::make_format_args(values...));
}

template <class... Values>
void logMissing(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(LogLevel::Missing, format, fmt::make_format_args(values...));
}

/// "GetJsonValue" of "void TemplateReader::GetJsonValue(TemplateType)".
std::string_view bareFunctionName(std::string_view signature);

/// Logs a failed check and where it stands. The game goes on.
void assertFailed(std::string_view message, std::source_location where = std::source_location::current());

/// Answers `condition`, logging an assertion when it is false: `if (!check(row, "no such stage")) return;`
template <class Condition>
bool check(const Condition& condition, std::string_view message,
           std::source_location where = std::source_location::current()) {
    if (condition) return true;
    assertFailed(message, where);
    return false;
}

}  // namespace engine
