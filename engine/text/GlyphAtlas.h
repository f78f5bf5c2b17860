// Packs the pictures of glyphs, row by row, into a few large textures.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class Texture;

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Place {
        Texture* texture;
        Rect texCoords;
    };

    /// The picture must be smaller than a page.
    Place add(Image picture);

    /// Resizing the window leaves glyphs of sizes that nobody draws any more; when full, it is time to start afresh.
    bool isFull() const;
    /// A view that has gone took the pages' pixels along.
    bool isLost() const;

private:
    std::vector<RefPtr<Texture>> m_pages;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

}  // namespace engine
