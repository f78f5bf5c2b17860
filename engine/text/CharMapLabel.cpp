/*
 * Draws a text as a row of cells cut from one texture, numbering them left to right and top to
 * bottom from the first character. Changing the text or the kerning recomputes the content size at
 * once, while the cell grid is worked out from the texture's size on each draw.
 */
#include "engine/text/CharMapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Forgives an image that lost a fraction of a pixel when it was halved.
int cellsAlong(float length, float cell) {
    // A 99.5 point image with 10 point cells still gives 10; without the half point it would give
    // 9.
    return static_cast<int>((length + 0.5f) / cell);
}

}  // namespace

CharMapLabel* CharMapLabel::create(std::string_view text, std::string_view file, Size cell, char firstCharacter) {
    Texture* texture = TextureCache::get().load(file);
    return texture ? make<CharMapLabel>(text, texture, cell, firstCharacter) : nullptr;
}

CharMapLabel::CharMapLabel(std::string_view text, Texture* texture, Size cell, char firstCharacter)
    : m_texture(texture), m_cell(cell), m_firstCharacter(firstCharacter) {
    setAnchorPoint(anchor::kCenter);
    setText(text);
}

void CharMapLabel::setText(std::string_view text) {
    m_text = text;
    updateSize();
}

void CharMapLabel::setAdditionalKerning(float points) {
    m_additionalKerning = points;
    updateSize();
}

void CharMapLabel::updateSize() {
    // Kerning goes between characters only: three 10 point cells with a kerning of 2 make 12 * 3 -
    // 2 = 34.
    const float width = (m_cell.width + m_additionalKerning) * static_cast<float>(m_text.size()) - m_additionalKerning;
    setContentSize(m_text.empty() ? Size{} : Size{width, m_cell.height});
}

void CharMapLabel::draw(Renderer& renderer) {
    // An empty cell would make the grid computation below divide by zero.
    if (!m_texture || m_cell.isEmpty()) return;
    const Size whole = m_texture->getContentSize();
    const int columns = cellsAlong(whole.width, m_cell.width);
    const int cells = columns * cellsAlong(whole.height, m_cell.height);
    const Size share{m_cell.width / whole.width, m_cell.height / whole.height};

    Vec2 pen;
    for (const char character : m_text) {
        if (const int cell = character - m_firstCharacter; cell >= 0 && cell < cells) {
            // With 5 columns, cell 13 is column 3 of row 2. The range check above also means
            // columns is not 0 here.
            const Rect texCoords{share.at({cell % columns, cell / columns}), share};
            renderer.drawQuad({m_texture}, Quad::of({pen, m_cell}, texCoords, getVertexColor()));
        }
        pen.x += m_cell.width + m_additionalKerning;
    }
}

}  // namespace engine
