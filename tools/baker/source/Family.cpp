/*
 * Expands a name with braces into a family of members, and fills placeholders in a text for one of
 * them. expandFamily gives each member the words chosen for its braces, with the index and count
 * of the first brace. fill then replaces each placeholder with a choice, a word or the result of a
 * formula based on these.
 */
#include "baker/source/Family.h"

#include "baker/source/Formula.h"
#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

// Views into the searched text, which must outlive them.
struct Braces {
    std::string_view before, inside, after;
};

std::optional<Braces> findBraces(std::string_view text) {
    const size_t open = text.find('{');
    if (open == text.npos) return std::nullopt;
    const size_t close = text.find('}', open);
    if (close == text.npos) throw Mistake("a brace is not closed in \"{}\"", text);
    return Braces{text.substr(0, open), text.substr(open + 1, close - open - 1), text.substr(close + 1)};
}

// Splits "a,b" into its items and counts out ranges such as "1..3". Numbers are padded to the
// width of the first end: "08..11" gives 08, 09, 10, 11.
std::vector<std::string> alternatives(std::string_view list) {
    std::vector<std::string> result;
    for (const std::string& item : split(list, ",")) {
        const auto ends = split(item, "..");
        if (ends.size() != 2) {
            result.push_back(item);
            continue;
        }
        const int first = static_cast<int>(toNumber(ends[0]));
        const int last = static_cast<int>(toNumber(ends[1]));
        if (last < first) throw Mistake("the range {} runs backwards", item);
        for (int number = first; number <= last; ++number) {
            result.push_back(fmt::format("{:0{}}", number, ends[0].size()));
        }
    }
    return result;
}

std::string placeholderValue(std::string_view placeholder, const FamilyMember& member) {
    // In "a|b|c" the member's index picks the choice, so there must be as many as members of the
    // first brace.
    if (const auto choices = split(placeholder, "|"); choices.size() > 1) {
        if (choices.size() != member.count) {
            throw Mistake("{{{}}} has {} choices for {} members", placeholder, choices.size(), member.count);
        }
        return choices[member.index];
    }
    // A lone n or m stands for the first or second word. One that is not a number is inserted as
    // it is, since no formula could use it.
    const size_t position = placeholder == "n" ? 0 : placeholder == "m" ? 1 : member.words.size();
    if (position < member.words.size() && !tryNumber(member.words[position])) return member.words[position];

    const auto parts = split(placeholder, ":");
    const double value = evaluate(parts[0], [&](const std::string& name) { return member.variable(name); });
    // A number after the colon rounds the value and pads it with zeros: "n:3" gives 007 for 7.
    if (parts.size() > 1) return fmt::format("{:0{}}", std::llround(value), static_cast<int>(toNumber(parts[1])));
    return fmt::format("{:.12g}", value);
}

}  // namespace

std::optional<double> FamilyMember::variable(const std::string& variableName) const {
    if (variableName == "n" && !words.empty()) return tryNumber(words[0]);
    if (variableName == "m" && words.size() > 1) return tryNumber(words[1]);
    // Runs evenly from 0 for the first member to 1 for the last: the third of five gets 0.5. A
    // single member gets 0, which avoids dividing by zero.
    if (variableName == "t" && !words.empty()) return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
    return std::nullopt;
}

std::string FamilyMember::fill(std::string_view value) const {
    // Without words there is no family, and the text keeps its braces.
    if (words.empty()) return std::string(value);
    std::string result;
    while (const auto braces = findBraces(value)) {
        result.append(braces->before).append(placeholderValue(braces->inside, *this));
        value = braces->after;
    }
    return result.append(value);
}

std::vector<FamilyMember> expandFamily(std::string_view name) {
    const auto braces = findBraces(name);
    if (!braces) return {{.name = std::string(name)}};

    const auto choices = alternatives(braces->inside);
    // The rest of the name is expanded first, once for all choices. "x{a,b}{1..2}" gives xa1, xa2,
    // xb1, xb2.
    const auto endings = expandFamily(braces->after);
    std::vector<FamilyMember> members;
    for (size_t index = 0; index < choices.size(); ++index) {
        for (FamilyMember member : endings) {
            member.name = std::string(braces->before) + choices[index] + member.name;
            // Goes in front because later braces have already added theirs, which keeps the words
            // in the order of the name.
            member.words.insert(member.words.begin(), choices[index]);
            // Overwrites what later braces set, so in the end the first brace counts: xb1 has
            // index 1 of 2.
            member.index = index;
            member.count = choices.size();
            members.push_back(std::move(member));
        }
    }
    return members;
}

}  // namespace baker
