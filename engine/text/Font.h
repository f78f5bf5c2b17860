// A scalable font file: its measures, which are the same at every window size, and its glyphs as pictures.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

class Font {
public:
    /// A glyph in the atlas. `box` is in pixels from the pen's place on the baseline.
    struct Glyph {
        Texture* texture = nullptr;  // Null for a blank.
        Rect box;
        Rect texCoords;
    };

    /// Loaded once and kept. Null, and logged, when the file is missing or damaged.
    static Font* get(std::string_view file);
    /// The font that was loaded first, for the engine's own few texts; null before that.
    static Font* getDefault();

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    // Measures are in points, for a font size in points.
    float getAdvance(char32_t character, float size) const;
    float getKerning(char32_t left, char32_t right, float size) const;
    float getAscent(float size) const;
    float getLineHeight(float size) const;
    /// Of one line of UTF-8.
    float getWidth(std::string_view text, float size) const;

    /// The glyph at a size in pixels, grown by `outline` pixels all round. Good until the next call.
    const Glyph& getGlyph(char32_t character, float pixelSize, float outline);

private:
    void startAfresh();

    std::unique_ptr<Face> m_face;
};

}  // namespace engine
