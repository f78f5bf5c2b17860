// Between UTF-8 and code points, forgiving of broken input.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace engine
