// Reads content/particles: each entry becomes a particle file and the image beside it.
#pragma once

#include <filesystem>

#include "baker/art/Gallery.h"
#include "baker/art/Studio.h"

namespace baker {

void planParticles(const std::filesystem::path& content, const Studio& studio, Gallery& gallery, Plan& plan,
                   Problems& problems);

}  // namespace baker
