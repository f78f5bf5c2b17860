/*
 * Stores words in lower case and searches a lowered copy of the text, so that mask() can change
 * the original at the same offsets.
 */
#include "templates/registry/WordFilter.h"

#include "foundation/UtilString.h"

void WordFilter::add(std::string_view word) {
    std::string lower = UtilString::ToLower(word);
    if (std::ranges::find(m_words, lower) == m_words.end()) m_words.push_back(std::move(lower));
}

void WordFilter::sort() {
    std::ranges::stable_sort(m_words, std::greater{}, &std::string::size);
}

bool WordFilter::isFoundIn(std::string_view text) const {
    const std::string lower = UtilString::ToLower(text);
    return std::ranges::any_of(m_words, [&](const std::string& word) { return lower.find(word) != lower.npos; });
}

std::string WordFilter::mask(std::string text) const {
    std::string lower = UtilString::ToLower(text);
    for (const std::string& word : m_words) {
        for (auto at = lower.find(word); at != lower.npos; at = lower.find(word, at + 1)) {
            // The copy is starred too, so a shorter word no longer matches inside a masked one:
            // after "badly", "bad" finds nothing there.
            lower.replace(at, word.size(), word.size(), '*');
            text.replace(at, word.size(), word.size(), '*');
        }
    }
    return text;
}
