/*
 * Keeps a text and its format, and lays them out again in points whenever a setter changes either,
 * so size and line count never wait for a draw. Drawing takes the stored pen positions, chooses a
 * glyph size in pixels from the current transform and scales the pictures back to points. Colours
 * and outline bypass the layout because they move no letter.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kLargestFineSize = 48;
constexpr float kFineStep = 0.5f;
constexpr float kCoarseStep = 8;
constexpr float kSmallestSize = 4;
constexpr float kLargestSize = 256;

/// Glyphs are made in steps of size, so that a label that grows or shrinks does not fill the atlas.
float glyphSizeFor(float pixels) {
    // 33.3 pixels become 33.5 and 50 become 56, while 300 is held at 256. Large sizes round up, so
    // up to the limit their glyphs are shrunk rather than stretched.
    const float stepped = pixels <= kLargestFineSize ? std::round(pixels / kFineStep) * kFineStep
                                                     : std::ceil(pixels / kCoarseStep) * kCoarseStep;
    return std::clamp(stepped, kSmallestSize, kLargestSize);
}

/// Moves an upright baseline onto a boundary between pixels, which keeps level strokes crisp.
Vec2 snapped(Vec2 pen, const Transform& toPixels) {
    // A tilted baseline has no single pixel row to snap to, and a zero y axis would be a division
    // by zero below. Otherwise a baseline at pixel 10.3 with 2 pixels per point moves by -0.15
    // points.
    if (toPixels.xAxis.y != 0 || toPixels.yAxis.y == 0) return pen;
    const float y = toPixels.apply(pen).y;
    return {pen.x, pen.y + (std::round(y) - y) / toPixels.yAxis.y};
}

}  // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize, Size box, HAlign horizontal,
                     VAlign vertical) {
    Font* font = Font::get(fontFile);
    const TextFormat format{.fontSize = fontSize, .box = box, .horizontal = horizontal, .vertical = vertical};
    return font ? make<Label>(*font, text, format) : nullptr;
}

Label::Label(Font& font, std::string_view text, const TextFormat& format)
    : m_font(&font), m_text(text), m_format(format) {
    setAnchorPoint(anchor::kCenter);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float size) {
    m_format.fontSize = size;
    layOut();
}

void Label::setDimensions(Size box) {
    m_format.box = box;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    m_format.maxLineWidth = width;
    layOut();
}

void Label::setAlignment(HAlign horizontal) {
    setAlignment(horizontal, m_format.vertical);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_format.horizontal = horizontal;
    m_format.vertical = vertical;
    layOut();
}

void Label::setLineBreakWithoutSpace(bool breaks) {
    m_format.breaksWithoutSpace = breaks;
    layOut();
}

void Label::setLineHeight(float height) {
    m_format.lineHeight = height;
    layOut();
}

float Label::getLineHeight() const {
    // The format keeps its 0, so the font's own height goes on following the font size.
    return m_format.lineHeight > 0 ? m_format.lineHeight : m_font->getLineHeight(m_format.fontSize);
}

void Label::setAdditionalKerning(float points) {
    m_format.additionalKerning = points;
    layOut();
}

void Label::enableOutline(Color4 color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::layOut() {
    m_layout = layOutText(*m_font, m_text, m_format);
    setContentSize(m_layout.size);
}

void Label::draw(Renderer& renderer) {
    // A font size of 0 would make the glyph scale 0, by which the outline width is divided.
    if (getDisplayedOpacity() == 0 || m_format.fontSize <= 0) return;
    // The outlines of all letters go first, so that none covers a neighbouring letter.
    if (m_outlineWidth > 0) drawLetters(renderer, m_outlineColor, m_outlineWidth);
    drawLetters(renderer, m_textColor, 0);
}

void Label::drawLetters(Renderer& renderer, Color4 color, float outlineWidth) const {
    const float density = renderer.getPixelsPerPoint();
    const Transform toPixels = Transform::scaling(density, density) * renderer.getModelView();
    // The longer axis decides, so a label stretched one way gets enough pixels for that direction.
    const float pixelsPerPoint = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    // Written as a negation so that NaN is turned away too.
    if (!(pixelsPerPoint > 0)) return;
    const float fontSize = m_format.fontSize;
    const float glyphSize = glyphSizeFor(fontSize * pixelsPerPoint);
    // Points per glyph pixel. Size 20 at 1.5 pixels per point uses 30 pixel glyphs and a scale of
    // 2/3, so a 2 point outline is requested as 3 pixels.
    const float glyphScale = fontSize / glyphSize;
    const Color4 tint =
        Color4(color.rgb() * getDisplayedColor(), modulate(color.a, getDisplayedOpacity())).premultiplied();

    for (const auto& [character, pen] : m_layout.letters) {
        // A generous square round the letter: size 20 with the pen at (100, 50) covers (80, 30) to
        // (140, 90). Testing it before fetching the glyph keeps unseen letters from being drawn
        // into the atlas.
        const Rect reach{pen - Vec2{fontSize, fontSize}, Size{fontSize, fontSize} * 3};
        if (!renderer.isInView(reach)) continue;
        const Font::Glyph& glyph = m_font->getGlyph(character, glyphSize, outlineWidth / glyphScale);
        if (!glyph.texture) continue;
        const Rect box = glyph.box * glyphScale;
        renderer.drawQuad({glyph.texture},
                          Quad::of({snapped(pen, toPixels) + box.origin(), box.size()}, glyph.texCoords, tint));
    }
}

}  // namespace engine
