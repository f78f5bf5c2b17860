// Reads content/sounds and plans each effect and tune.
#pragma once

#include <filesystem>

#include "baker/output/Plan.h"

namespace baker {

void planSounds(const std::filesystem::path& content, Plan& plan, Problems& problems);

}  // namespace baker
