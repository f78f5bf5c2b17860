// Reads the image catalogues of content/art.
#pragma once

#include <filesystem>

#include "baker/art/Gallery.h"
#include "baker/art/Studio.h"

namespace baker {

// Draws every line into the gallery, and tells the studio of each so that later recipes can be "like" it.
void readCatalogues(const std::filesystem::path& content, Studio& studio, Gallery& gallery, Problems& problems);

}  // namespace baker
