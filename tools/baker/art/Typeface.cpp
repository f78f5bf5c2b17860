/*
 * Measures and outlines ASCII lettering with stb_truetype. Both walk the text with a pen that
 * moves on by each letter's advance, without kerning, so a box from one fits the path from the
 * other. Font units are scaled to an em of one and flipped, because fonts count y upwards and
 * drawings downwards.
 */
#include "baker/art/Typeface.h"

#include <stb_truetype.h>

#include "baker/source/Files.h"
#include "baker/source/Problems.h"

namespace baker {
namespace {

int advanceOf(const stbtt_fontinfo& font, char letter) {
    if (letter < ' ' || letter > '~') throw Mistake("lettering must be ASCII");
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font, letter, &advance, nullptr);
    return advance;
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file)
    : m_bytes(readFile(file)), m_font(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(m_font.get(), reinterpret_cast<const unsigned char*>(m_bytes.data()), 0)) {
        throw Mistake("{} is not a font", file.string());
    }
    m_unit = stbtt_ScaleForMappingEmToPixels(m_font.get(), 1);
}

// Defined here because the header only declares stbtt_fontinfo, and deleting it needs the full
// type.
Typeface::~Typeface() = default;

Box Typeface::measure(std::string_view text) const {
    // Starting with the bounds inside out lets the first glyph set all four sides.
    Point low(std::numeric_limits<double>::max());
    Point high = -low;
    int pen = 0;
    for (const char letter : text) {
        const int advance = advanceOf(*m_font, letter);
        // A letter without ink, such as a space, yields no box and only moves the pen.
        if (int left, bottom, right, top; stbtt_GetCodepointBox(m_font.get(), letter, &left, &bottom, &right, &top)) {
            low = glm::min(low, Point(pen + left, -top) * m_unit);
            high = glm::max(high, Point(pen + right, -bottom) * m_unit);
        }
        pen += advance;
    }
    // Text without any ink gets a unit box, which lets callers divide by its width and height.
    return low.x < high.x ? Box{low.x, low.y, high.x - low.x, high.y - low.y} : Box{0, 0, 1, 1};
}

Path Typeface::outline(std::string_view text, Point baselineStart, Point size) const {
    Path path;
    int pen = 0;
    const auto placed = [&](int x, int y) { return baselineStart + Point(pen + x, -y) * m_unit * size; };
    for (const char letter : text) {
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetCodepointShape(m_font.get(), letter, &vertices);
        for (const stbtt_vertex& vertex : std::span(vertices, count)) {
            const Point end = placed(vertex.x, vertex.y);
            switch (vertex.type) {
                case STBTT_vmove: path.moveTo(end); break;
                case STBTT_vline: path.lineTo(end); break;
                case STBTT_vcurve: path.curveTo(placed(vertex.cx, vertex.cy), end); break;
                default: path.curveTo(placed(vertex.cx, vertex.cy), placed(vertex.cx1, vertex.cy1), end);
            }
        }
        // Freed before the advance is asked for, since that call throws on a letter outside
        // printable ASCII.
        stbtt_FreeShape(m_font.get(), vertices);
        pen += advanceOf(*m_font, letter);
    }
    return path;
}

}  // namespace baker
