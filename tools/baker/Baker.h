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
    std::filesystem::path code;     // the baker's own sources
    std::filesystem::path program;  // and its executable
};

struct Report {
    std::vector<std::string> problems;  // "file:line: entry: what is wrong"
    std::vector<std::string> written;   // paths in the package
};

// Writes nothing if the sources have a problem.
Report bake(const Settings& settings);

// Reads and checks the sources only.
Report check(const Settings& settings);

// Writes a contact sheet of the images and skeletons whose name, sheet or source file matches the regular expression.
Report look(const Settings& settings, const std::string& pattern, const std::filesystem::path& file,
            double pixelsPerPoint);

}  // namespace baker
