// Whole-file reading and writing. Failures throw a Mistake.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

std::string readFile(const std::filesystem::path& path);

// Makes the folder, writes under a temporary name and renames.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Every file below the folder, sorted; none if the folder is missing.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder);

}  // namespace baker
