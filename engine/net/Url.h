// Working with web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The address that `link` leads to from the page at `base`, or nothing unless that is an http or https address.
std::optional<std::string> resolveWebLink(const std::string& base, const std::string& link);

/// Escapes all but letters, digits and "-._~", for a value in a query.
std::string percentEncode(std::string_view text);

}  // namespace engine
