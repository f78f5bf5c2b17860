// Reads the image catalogues of content/art.
#pragma once

#include <filesystem>

#include "baker/art/Gallery.h"
#include "baker/art/Studio.h"

namespace baker {

struct CatalogueLine {
    Origin origin;
    std::string sheet;
    std::string name;
    std::string recipe;
};

// Tells the studio of each line, so that other recipes can be "like" it.
std::vector<CatalogueLine> readCatalogues(const std::filesystem::path& content, Studio& studio, Problems& problems);

void drawCatalogues(const std::vector<CatalogueLine>& lines, const Studio& studio, Gallery& gallery,
                    Problems& problems);

}  // namespace baker
