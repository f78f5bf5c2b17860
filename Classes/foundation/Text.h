// Player-visible texts by id, with values filled in printf-style: `formatText(kLevelCaption, level)`.
#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

#include "foundation/vocabulary/TextId.h"

/// Fills a printf-style pattern. Patterns are data, so one that does not fit its values is logged and shown unfilled.
std::string fillPattern(std::string_view pattern, fmt::printf_args values);

/// The text of the text table as it stands.
std::string formatText(TextId id);

template <class... Values>
std::string formatPattern(std::string_view pattern, const Values&... values) {
    return fillPattern(pattern, fmt::make_printf_args(values...));
}

template <class... Values>
std::string formatText(TextId id, const Values&... values) {
    return formatPattern(formatText(id), values...);
}
