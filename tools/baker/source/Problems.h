// Mistakes in the content. Code deep inside a recipe throws a Mistake; whoever knows the entry being read catches it
// with Problems::guard, so that one bake reports every faulty entry with its file and line.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker {

struct Origin {
    std::string file;  // relative to the content folder
    int line = 0;
    std::string entry;

    std::string place() const { return fmt::format("content/{}:{}", file, line); }
};

class Mistake : public std::runtime_error {
public:
    template <typename... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

class Problems {
public:
    void add(const Origin& origin, std::string_view message) {
        std::string line = origin.entry.empty() ? fmt::format("{}: {}", origin.place(), message)
                                                : fmt::format("{}: {}: {}", origin.place(), origin.entry, message);
        if (std::ranges::find(m_lines, line) == m_lines.end()) m_lines.push_back(std::move(line));
    }

    template <typename Action>
    void guard(const Origin& origin, Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            add(origin, error.what());
        }
    }

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

}  // namespace baker
