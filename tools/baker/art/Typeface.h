// The game's font as outlines, so that lettering does not depend on the fonts of the machine that bakes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "baker/art/Path.h"

struct stbtt_fontinfo;

namespace baker {

class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    // The box that the ink of ASCII text covers at a size of one point, counted from the start of its baseline.
    Box measure(std::string_view text) const;
    Path outline(std::string_view text, Point baselineStart, Point size) const;

private:
    std::string m_bytes;
    std::unique_ptr<stbtt_fontinfo> m_font;
    double m_unit = 0;
};

}  // namespace baker
