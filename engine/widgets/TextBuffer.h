// The text of an edit box and its caret. Positions count code points.
#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace engine {

class TextBuffer {
public:
    static constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

    using Filter = bool (*)(char32_t);

    /// Replaces the text, whatever its length, and puts the caret at its end.
    void assign(std::string_view text);

    /// Inserts at the caret those code points that `accepts` lets through, for as long as there is room.
    void insert(std::string_view text, Filter accepts);
    void eraseBeforeCaret();
    void eraseAfterCaret();

    void setCaret(size_t position);
    size_t getCaret() const { return m_caret; }
    void setMaxLength(size_t length) { m_maxLength = length; }
    const std::u32string& getCodePoints() const { return m_text; }

private:
    std::u32string m_text;
    size_t m_caret = 0;
    size_t m_maxLength = kUnlimited;
};

}  // namespace engine
