/*
 * Draws a picture as three rows of three quads, so that its corners keep their size while the rest
 * stretches. `draw` turns the margins around the middle into four cuts along each axis, and each
 * crossing of two cuts becomes a vertex. Nothing is kept between draws, so a new middle or content
 * size shows at the next one.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// A cut across one axis: where it lies in the node, and at what fraction of the picture.
struct Cut {
    float position;
    float fraction;
};

/// Margins that do not fit `length` shrink in proportion.
std::array<Cut, 4> cutsAlong(float length, float pictureLength, float lowMargin, float highMargin) {
    const float margins = lowMargin + highMargin;
    const float fit = margins > length ? length / margins : 1;
    // A picture 30 long with margins of 10, drawn at 100, is cut at 0, 10, 90 and 100. Drawn at
    // 10, `fit` is 0.5 and the cuts lie at 0, 5, 5 and 10: the middle vanishes, but the fractions
    // still take in the whole margins.
    return {Cut{0, 0}, Cut{lowMargin * fit, lowMargin / pictureLength},
            Cut{length - highMargin * fit, 1 - highMargin / pictureLength}, Cut{length, 1}};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file, const Rect& middle) {
    Sprite* picture = Sprite::create(file);
    return picture ? make<NineSlice>(picture, middle) : nullptr;
}

NineSlice* NineSlice::createWithFrameName(std::string_view name, const Rect& middle) {
    Sprite* picture = Sprite::createWithFrameName(name);
    return picture ? make<NineSlice>(picture, middle) : nullptr;
}

NineSlice::NineSlice(Sprite* picture, const Rect& middle) : m_picture(picture), m_middle(middle) {
    setAnchorPoint(anchor::kCenter);
    // Without a picture the node is still valid, and `draw` passes over it.
    if (picture) setContentSize(picture->getContentSize());
}

void NineSlice::draw(Renderer& renderer) {
    const Size picture = m_picture ? m_picture->getTextureRect().size() : Size{};
    if (picture.isEmpty() || getContentSize().isEmpty()) return;
    const Rect middle = m_middle.size().isEmpty() ? Rect(picture.at(anchor::kTopRight) / 3, picture / 3)
                                                  : m_middle.intersection({{}, picture});
    const auto columns = cutsAlong(getContentWidth(), picture.width, middle.x, picture.width - middle.maxX());
    // The middle is measured from the top but the node from the bottom, so the margins swap: in a
    // picture 30 high, a middle from 5 to 20 leaves 10 below and 5 above.
    const auto rows = cutsAlong(getContentHeight(), picture.height, picture.height - middle.maxY(), middle.y);

    const Quad whole = m_picture->getQuad();
    const Color4 color = getVertexColor();
    const auto corner = [&](Cut column, Cut row) {
        // Read from the sprite's own quad, so nothing here depends on where the picture lies in
        // its texture.
        return Vertex{{column.position, row.position}, color, whole.at({column.fraction, row.fraction}).texCoord};
    };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            renderer.drawQuad(m_picture->getMaterial(),
                              {corner(columns[column], rows[row + 1]), corner(columns[column], rows[row]),
                               corner(columns[column + 1], rows[row + 1]), corner(columns[column + 1], rows[row])});
        }
    }
}

}  // namespace engine
