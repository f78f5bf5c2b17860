// Cutting up the short strings that recipes are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Splits at blanks; 'single quotes' keep words together and stay in the result.
std::vector<std::string> words(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::optional<double> tryNumber(std::string_view text);
double toNumber(std::string_view text);

}  // namespace baker
