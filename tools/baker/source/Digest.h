// A short fingerprint of any bytes, by which the baker tells whether something has changed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

std::string digest(std::string_view bytes);

// Of the names and bytes of every file below the folder.
std::string digestOfFolder(const std::filesystem::path& folder);

}  // namespace baker
