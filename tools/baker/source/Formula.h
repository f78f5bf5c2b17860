// Arithmetic in the sources: "1 + 0.08 * (i - 1)".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

using VariableLookup = std::function<std::optional<double>(const std::string& name)>;

double evaluate(std::string_view formula, const VariableLookup& variables);

}  // namespace baker
