#include "engine/widgets/TextBuffer.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine {

void TextBuffer::assign(std::string_view text) {
    m_text = decodeUtf8(text);
    m_caret = m_text.size();
}

void TextBuffer::insert(std::string_view text, Filter accepts) {
    for (const char32_t codePoint : decodeUtf8(text)) {
        if (m_text.size() >= m_maxLength) return;
        if (accepts(codePoint)) m_text.insert(m_caret++, 1, codePoint);
    }
}

void TextBuffer::eraseBeforeCaret() {
    if (m_caret > 0) m_text.erase(--m_caret, 1);
}

void TextBuffer::eraseAfterCaret() {
    m_text.erase(m_caret, 1);
}

void TextBuffer::setCaret(size_t position) {
    m_caret = std::min(position, m_text.size());
}

}  // namespace engine
