// Names that stand for several, such as "tier{01..06}.png" or "tab_{normal,selected}.png", and the values that vary
// with them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct FamilyMember {
    std::string name;
    std::vector<std::string> words;  // what stands in each pair of braces: n, then m
    size_t index = 0;                // place within the first pair
    size_t count = 1;

    std::optional<double> variable(const std::string& variableName) const;

    // Replaces {n}, {n:02}, {a|b|c} and {formula}. A name without braces leaves its value as it is.
    std::string fill(std::string_view value) const;
};

std::vector<FamilyMember> expandFamily(std::string_view name);

}  // namespace baker
