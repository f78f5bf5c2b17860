/*
 * Splits, joins and converts short texts; numbers go through from_chars, which does not depend on
 * the locale.
 */
#include "baker/source/Text.h"

#include <charconv>

#include "baker/source/Problems.h"

namespace baker {

// Returns at least one piece, even for empty text, so callers may use front() and back(). The
// separator must not be empty, as it would match at 0 forever.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result(1);
    bool quoted = false;
    for (const char letter : text) {
        if (letter == '\'') quoted = !quoted;
        if (letter != ' ' || quoted) {
            result.back() += letter;
        } else if (!result.back().empty()) {
            // A new word is opened only after a filled one, so several blanks in a row count as
            // one; a last empty word is dropped below.
            result.emplace_back();
        }
    }
    if (quoted) throw Mistake("a quote is not closed in \"{}\"", text);
    if (result.back().empty()) result.pop_back();
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(split(text, from), to));
}

std::optional<double> tryNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text, so "12px" is refused. from_chars also reads "inf" and
    // "nan", hence the check for finite values.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toNumber(std::string_view text) {
    if (const auto value = tryNumber(text)) return *value;
    throw Mistake("\"{}\" is not a number", text);
}

}  // namespace baker
