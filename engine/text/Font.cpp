/*
 * Loads font files through FreeType and serves two separate needs. Measures are read in the font's
 * own units and scaled by plain arithmetic, so they don't depend on the size last set on the face.
 * Glyph pictures are drawn at a pixel size, packed into the atlas and remembered by character,
 * size and outline. Loaded fonts stay in one library object, which is why callers can hold bare
 * Font pointers.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Utf8.h"
#include "engine/render/Image.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// FreeType's 26.6 format counts in 64ths, so 12.5 pixels become 800.
constexpr float kFixedPointOne = 64;
// A transparent margin round each glyph, so that filtering neither cuts its edge nor shows its neighbour.
constexpr int kMargin = 1;

struct Library {
    Library() { FT_Init_FreeType(&handle); }

    FT_Library handle = nullptr;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    Font* first = nullptr;
};

// The results also serve as cache keys, so sizes that round to the same 64th share one glyph.
FT_F26Dot6 toFixed(float pixels) {
    return std::lround(pixels * kFixedPointOne);
}

// Replaces the glyph by its outer border and frees the old one, hence the reference to the
// pointer. If no stroker can be made the glyph stays as it was.
void grow(FT_Glyph& glyph, FT_F26Dot6 radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(immortal<Library>().handle, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// Coverage goes into the alpha of white pixels, so the quad's colour can tint the glyph. Rows are
// found by the pitch, which may differ from the width. A 10 by 14 bitmap becomes 12 by 16 with its
// margins.
Image toPicture(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image picture(width + 2 * kMargin, height + 2 * kMargin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.at(x + kMargin, y + kMargin) = {kWhite, bitmap.buffer[y * bitmap.pitch + x]};
        }
    }
    return picture;
}

}  // namespace

struct Font::Face {
    // Runs before the members are destroyed, so the bytes that the handle reads from still exist
    // while it is closed.
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }

    // In a font of 1000 units per em, 500 units at size 20 are 10 points.
    float toPoints(long fontUnits, float size) const {
        return static_cast<float>(fontUnits) * size / handle->units_per_EM;
    }
    Glyph rasterise(char32_t character, FT_F26Dot6 size, FT_F26Dot6 outline);

    // FreeType reads from this memory without copying it, so it must stay unchanged and in place
    // as long as the handle is open.
    std::string bytes;
    FT_Face handle = nullptr;
    GlyphAtlas atlas;
    std::map<std::tuple<char32_t, FT_F26Dot6, FT_F26Dot6>, Glyph> glyphs;
};

Font::Glyph Font::Face::rasterise(char32_t character, FT_F26Dot6 size, FT_F26Dot6 outline) {
    // Unhinted, so that the picture keeps to the measures, which know no pixels.
    FT_Glyph shape = nullptr;
    // A resolution of 0 means 72 dpi, at which one point is one pixel, so the size counts as
    // pixels.
    if (FT_Set_Char_Size(handle, 0, size, 0, 0) != 0 ||
        FT_Load_Char(handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(handle->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) grow(shape, outline);

    Glyph glyph;
    // On success the outline is freed and shape points to the bitmap; on failure shape is still
    // the outline. Either way the single release at the end is right.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        Image picture = toPicture(drawn->bitmap);
        const Size pixels{picture.getWidth(), picture.getHeight()};
        // A space has no pixels and stays a blank without a texture. So does a picture too large
        // for a page.
        if (drawn->bitmap.width > 0 && std::max(pixels.width, pixels.height) <= GlyphAtlas::kPageSize) {
            const GlyphAtlas::Place place = atlas.add(std::move(picture));
            // FreeType gives the bitmap's top edge above the baseline, while the box wants its
            // lower corner. With a top of 14 and a padded height of 16 the corner is at 15 - 16 =
            // -1, the margin's pixel below the baseline.
            const Vec2 corner{drawn->left - kMargin, static_cast<float>(drawn->top + kMargin) - pixels.height};
            glyph = {place.texture, {corner, pixels}, place.texCoords};
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

Font* Font::get(std::string_view file) {
    Library& library = immortal<Library>();
    if (const auto found = library.fonts.find(file); found != library.fonts.end()) return found->second.get();

    auto face = std::make_unique<Face>();
    face->bytes = files::read(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    // Nothing is stored on failure, so a later call tries the file again.
    if (FT_New_Memory_Face(library.handle, bytes, std::ssize(face->bytes), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        files::logUnreadable("font", file);
        return nullptr;
    }
    Font* font = library.fonts.emplace(file, std::make_unique<Font>(std::move(face))).first->second.get();
    if (!library.first) library.first = font;
    return font;
}

Font* Font::getDefault() {
    return immortal<Library>().first;
}

Font::Font(std::unique_ptr<Face> face) : m_face(std::move(face)) {}

// Defined here because destroying the pointer needs the complete Face, which the header only
// declares.
Font::~Font() = default;

float Font::getAdvance(char32_t character, float size) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face->handle, FT_Get_Char_Index(m_face->handle, character), FT_LOAD_NO_SCALE, &advance);
    return m_face->toPoints(advance, size);
}

float Font::getKerning(char32_t left, char32_t right, float size) const {
    const FT_Face face = m_face->handle;
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return m_face->toPoints(kerning.x, size);
}

float Font::getAscent(float size) const {
    return m_face->toPoints(m_face->handle->ascender, size);
}

float Font::getLineHeight(float size) const {
    // The descender is negative below the baseline, so subtracting adds it: 800 and -200 give 1000
    // units.
    return m_face->toPoints(m_face->handle->ascender - m_face->handle->descender, size);
}

float Font::getWidth(std::string_view text, float size) const {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        width += getKerning(std::exchange(previous, character), character, size) + getAdvance(character, size);
    }
    return width;
}

const Font::Glyph& Font::getGlyph(char32_t character, float pixelSize, float outline) {
    // A view that has gone took the pictures of the glyphs along, so they are drawn again for this one.
    if (m_face->atlas.isLost()) startAfresh();
    const std::tuple key{character, toFixed(pixelSize), toFixed(outline)};
    if (const auto found = m_face->glyphs.find(key); found != m_face->glyphs.end()) return found->second;
    // Checked only after a miss, so a full atlas goes on serving the glyphs it holds. Starting
    // afresh empties the map, which is why a returned reference lasts only until the next call.
    if (m_face->atlas.isFull()) startAfresh();
    return m_face->glyphs[key] = m_face->rasterise(character, toFixed(pixelSize), toFixed(outline));
}

// Glyphs point to the atlas's textures without owning them, so both must be dropped together.
void Font::startAfresh() {
    m_face->glyphs.clear();
    m_face->atlas = {};
}

}  // namespace engine
