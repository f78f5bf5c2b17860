// Turns a content folder into the package that the game reads. docs/content.md describes the sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct Settings {
    std::filesystem::path content;
    std::filesystem::path package;
    std::filesystem::path icons;  // the icon collection's JSON file
    std::filesystem::path font;
    std::filesystem::path code;  // the baker's own sources; optional
};

struct Report {
    std::vector<std::string> problems;  // "file:line: entry: what is wrong"
    std::vector<std::string> written;   // paths in the package
};

// Writes nothing if the sources have a problem.
Report bake(const Settings& settings);

// Reads and checks the sources only.
Report check(const Settings& settings);

}  // namespace baker
