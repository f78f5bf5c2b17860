#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Output {
    std::recursive_mutex mutex;
    LogSink sink;
};

// Never destroyed: process-wide managers still log while they are torn down.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

std::string_view prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Error: return "error: ";
        case LogLevel::Assertion: return "assert: ";
        case LogLevel::Missing: return "missing: ";
    }
    return "";
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(output().mutex);
    if (output().sink) {
        output().sink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
    }
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args values) {
    writeLog(level, fmt::vformat(format, values));
}

// The compiler names a function with its return type, its class and its parameters; the log wants only the name.
std::string_view bareFunctionName(std::string_view signature) {
    const std::string_view head = signature.substr(0, signature.find('('));
    const auto qualifier = head.find_last_of(": ");
    return qualifier == head.npos ? head : head.substr(qualifier + 1);
}

void assertFailed(std::string_view message, std::source_location where) {
    writeLog(LogLevel::Assertion, fmt::format("Assert failed: {}\n{} function:{} line:{}", message, where.file_name(),
                                              bareFunctionName(where.function_name()), where.line()));
}

}  // namespace engine
