// The game's typeface.
#pragma once

#include <string_view>

inline constexpr std::string_view kGameFont = "font/NanumBarunGothicBold.otf";
