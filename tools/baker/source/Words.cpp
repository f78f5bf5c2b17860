/*
 * Holds a shrinking list of words: the take functions remove what they return, so that expectEnd()
 * can report a word that no reader wanted. It has to be called last.
 */
#include "baker/source/Words.h"

#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {

std::vector<Words> Words::layersOf(std::string_view recipe) {
    // Starts with one layer, so a recipe without a plus, even an empty one, still yields one.
    // "a+b" is a single word and does not separate.
    std::vector<Words> layers{Words({})};
    for (std::string& word : words(recipe)) {
        if (word == "+") {
            layers.push_back(Words({}));
        } else {
            layers.back().m_words.push_back(std::move(word));
        }
    }
    return layers;
}

std::string Words::takeFirst(std::string_view what) {
    if (m_words.empty()) throw Mistake("{} is missing", what);
    return *takeIf([](const std::string&) { return true; });
}

// Removes the first match and keeps the order of the rest, on which takeFirst() depends.
std::optional<std::string> Words::takeIf(const std::function<bool(const std::string&)>& wanted) {
    const auto found = std::ranges::find_if(m_words, wanted);
    if (found == m_words.end()) return std::nullopt;
    std::string word = std::move(*found);
    m_words.erase(found);
    return word;
}

bool Words::takeFlag(std::string_view flag) {
    // Removes repeated flags too, whereas a repeated option stays behind for expectEnd().
    return std::erase(m_words, flag) > 0;
}

std::optional<std::string> Words::takeOption(std::string_view key) {
    const std::string prefix = std::string(key) + '=';
    const auto word = takeIf([&](const std::string& candidate) { return candidate.starts_with(prefix); });
    // "inset=4" gives "4", and "inset=" gives an empty text, which toNumber() refuses.
    return word ? std::optional(word->substr(prefix.size())) : std::nullopt;
}

double Words::takeNumber(std::string_view key, double otherwise) {
    const auto value = takeOption(key);
    return value ? toNumber(*value) : otherwise;
}

std::optional<glm::dvec2> Words::takePair(std::string_view key) {
    const auto value = takeOption(key);
    return value ? std::optional(toPair(*value)) : std::nullopt;
}

void Words::expectEnd() const {
    if (!m_words.empty()) throw Mistake("unknown word \"{}\"", m_words.front());
}

glm::dvec2 toPair(std::string_view text) {
    const auto parts = split(replaceAll(text, "x", ","), ",");
    if (parts.size() > 2) throw Mistake("\"{}\" is not a pair of numbers", text);
    // With one part, front and back are the same: "5" becomes (5, 5), "3x4" becomes (3, 4).
    return {toNumber(parts.front()), toNumber(parts.back())};
}

}  // namespace baker
