/*
 * Fills each page from left to right in rows as high as their tallest picture, and opens a new
 * page when a row no longer fits. Only the last page is written to.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMostPages = 6;

}  // namespace

GlyphAtlas::Place GlyphAtlas::add(Image picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    // At x = 1000 a picture 30 wide would reach 1030, past 1024, so it starts the next row.
    if (m_x + width > kPageSize) {
        m_x = 0;
        m_y += std::exchange(m_rowHeight, 0);
    }
    if (m_pages.empty() || m_y + height > kPageSize) {
        m_pages.push_back(makeRef<Texture>(Image(kPageSize, kPageSize)));
        m_x = m_y = m_rowHeight = 0;
    }
    const Place place{m_pages.back(), Rect(m_x, m_y, width, height) / kPageSize};
    place.texture->write(m_x, m_y, std::move(picture));
    m_x += width;
    m_rowHeight = std::max(m_rowHeight, height);
    return place;
}

bool GlyphAtlas::isFull() const {
    return m_pages.size() > kMostPages;
}

bool GlyphAtlas::isLost() const {
    return std::ranges::any_of(m_pages, [](const RefPtr<Texture>& page) { return page->isLost(); });
}

}  // namespace engine
