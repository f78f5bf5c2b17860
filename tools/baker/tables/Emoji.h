// Writes out the emoji table, whose sources give whole runs of code points.
#pragma once

#include <filesystem>

#include "baker/output/Plan.h"

namespace baker {

void planEmoji(const std::filesystem::path& content, Plan& plan, Problems& problems);

}  // namespace baker
