// Unpacks a zip archive that came from outside: all of it or, when anything is wrong with it, nothing.
#pragma once

#include <filesystem>
#include <stop_token>

namespace engine {

/// Answers false, logs why and leaves `folder` as it was when the archive is damaged, names a path outside the
/// folder or cannot be written, or when `stop` is requested in time.
bool unpackArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                   std::stop_token stop = {});

}  // namespace engine
