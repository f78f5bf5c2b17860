// Packs pictures into one texture and describes where each lies.
#pragma once

#include <string>
#include <vector>

#include "baker/raster/Bitmap.h"

namespace baker {

struct SheetFrame {
    std::string name;
    Bitmap bitmap;
};

struct PackedSheet {
    std::string plist;
    std::string png;
};

PackedSheet packSheet(const std::vector<SheetFrame>& frames, const std::string& textureName);

}  // namespace baker
