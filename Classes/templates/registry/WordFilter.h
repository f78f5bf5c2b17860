// A list of forbidden words. ASCII letters match in either case, every other byte only itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class WordFilter {
public:
    void add(std::string_view word);
    /// Puts longer words first, so that a word is masked whole before a shorter one inside it.
    void sort();
    void clear() { m_words.clear(); }

    bool isFoundIn(std::string_view text) const;
    /// The text with an asterisk for every byte of a forbidden word.
    std::string mask(std::string text) const;

private:
    std::vector<std::string> m_words;
};
