/*
 * Packs pictures into one texture and writes a property list of where each lies. packSheet adds a
 * margin to every size, arrange finds places for them in a square, and the texture is cut down to
 * the part that is covered. The packer leaves the rectangles in their given order, so index i
 * means the same frame in both lists.
 */
#include "baker/raster/Sheet.h"

#include <stb_rect_pack.h>

#include "baker/raster/Plist.h"
#include "baker/source/Problems.h"

namespace baker {
namespace {

// Room on each side of a frame for the one pixel that drawExtruded paints beyond the picture. A
// smaller margin would let neighbours overwrite each other.
constexpr int kMargin = 1;
constexpr int kSmallestSide = 32;
constexpr int kLargestSide = 4096;
constexpr unsigned kPlistFormat = 2;

// Places the rectangles in the narrowest square that takes them all, and answers the part of it that they cover.
glm::ivec2 arrange(std::vector<stbrp_rect>& rectangles) {
    // Tries 32, 64, 128 and so on up to 4096. A failed try does no harm, as the next one places
    // every rectangle anew.
    for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
        stbrp_context context;
        // One node for each pixel of width lets the packer work with exact widths instead of
        // rounding them up.
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (!stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size()))) continue;

        // Starts at one pixel, so that an empty list of frames still gives a valid texture.
        glm::ivec2 covered(1);
        for (const stbrp_rect& r : rectangles) covered = glm::max(covered, glm::ivec2(r.x + r.w, r.y + r.h));
        return covered;
    }
    throw Mistake("the frames do not fit in {0}x{0} pixels", kLargestSide);
}

std::string pairText(glm::ivec2 pair) {
    // Doubled braces print as single ones: (3, 4) becomes {3,4}, and a rectangle becomes
    // {{3,4},{10,8}}.
    return fmt::format("{{{},{}}}", pair.x, pair.y);
}

std::string rectangleText(glm::ivec2 corner, glm::ivec2 size) {
    return fmt::format("{{{},{}}}", pairText(corner), pairText(size));
}

// Frames are neither trimmed nor turned, so the offset is zero and the source rectangle covers the
// whole picture.
Plist describeFrame(glm::ivec2 corner, glm::ivec2 size) {
    Plist frame;
    frame.setText("frame", rectangleText(corner, size));
    frame.setText("offset", pairText({0, 0}));
    frame.setFlag("rotated", false);
    frame.setText("sourceColorRect", rectangleText({0, 0}, size));
    frame.setText("sourceSize", pairText(size));
    return frame;
}

}  // namespace

PackedSheet packSheet(const std::vector<SheetFrame>& frames, const std::string& textureName) {
    std::vector<stbrp_rect> rectangles;
    for (const SheetFrame& frame : frames) {
        const glm::ivec2 size = frame.bitmap.size() + 2 * kMargin;
        rectangles.push_back({.w = size.x, .h = size.y});
    }
    Bitmap texture(arrange(rectangles));

    Plist places;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Steps over the margin, so that the sheet names the picture's own corner: a rectangle
        // placed at (12, 0) gives the corner (13, 1).
        const glm::ivec2 corner = glm::ivec2(rectangles[i].x, rectangles[i].y) + kMargin;
        texture.drawExtruded(frames[i].bitmap, corner);
        places.setDictionary(frames[i].name, describeFrame(corner, frames[i].bitmap.size()));
    }
    Plist metadata;
    metadata.setInteger("format", kPlistFormat);
    metadata.setText("size", pairText(texture.size()));
    metadata.setText("textureFileName", textureName);

    Plist sheet;
    sheet.setDictionary("frames", std::move(places));
    sheet.setDictionary("metadata", std::move(metadata));
    return {sheet.toXml(), texture.toPng()};
}

}  // namespace baker
