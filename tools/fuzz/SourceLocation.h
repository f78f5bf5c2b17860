// clang 14 cannot build the standard library's <source_location>. The instrumented readers never reach the assertion
// log, whose signature is the only place that names it, so a stand-in that merely compiles will do.
#pragma once

#include <version>

#ifndef __cpp_lib_source_location
namespace std {
struct source_location {
    static constexpr source_location current() noexcept { return {}; }
    constexpr const char* file_name() const noexcept { return ""; }
    constexpr const char* function_name() const noexcept { return ""; }
    constexpr unsigned line() const noexcept { return 0; }
    constexpr unsigned column() const noexcept { return 0; }
    const void* impl = nullptr;
};
}  // namespace std
#endif
