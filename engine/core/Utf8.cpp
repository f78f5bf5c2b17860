#include "engine/core/Utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    // The padding turns a sequence that is cut short into a broken one, which the library mends rather than throws at.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();
    std::u32string codePoints;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

}  // namespace engine
