#include "engine/widgets/TextField.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Utf8.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/widgets/LineFit.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 1;
constexpr float kBlinkSeconds = 0.5f;

// The share of the spare room that lies before the text: both alignments count start, centre, end.
template <class Alignment>
float leadingShare(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextField::TextField() : m_font(Font::getDefault()), m_sheet(addChild(make<Node>())) {
    setClippingEnabled(true);
    setCascadeOpacityEnabled(true);
    m_sheet->setCascadeOpacityEnabled(true);
}

void TextField::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void TextField::show(Content content) {
    m_content = std::move(content);
    m_sheet->removeAllChildren();
    m_lines.clear();
    if (!m_font) return;

    breakLines();
    placeLines();
    keepCaretInSight();
    for (const Line& line : m_lines) {
        const TextFormat format{.fontSize = m_content.fontSize};
        Label* label = m_sheet->addChild(make<Label>(*m_font, getText(line.begin, line.end), format));
        label->setAnchorPoint(anchor::kLeft);
        label->setPosition(line.origin);
        label->setColor(m_content.color);
    }
    if (m_content.caret) addCaret(*m_content.caret);
}

void TextField::breakLines() {
    const std::u32string_view text = m_content.text;
    const float width = m_wraps ? getContentWidth() - kCaretWidth : std::numeric_limits<float>::max();
    for (size_t begin = 0; begin < text.size();) {
        const size_t next = begin + fitLine(*m_font, m_content.fontSize, text.substr(begin), width, LongWord::Split);
        m_lines.push_back({begin, text[next - 1] == '\n' ? next - 1 : next});
        begin = next;
    }
    if (text.empty() || text.back() == '\n') m_lines.push_back({text.size(), text.size()});
}

void TextField::placeLines() {
    const float spareHeight = getContentHeight() - getLineHeight() * static_cast<float>(m_lines.size());
    const float above = (m_lines.size() > 1 ? std::max(spareHeight, 0.0f) : spareHeight) * leadingShare(m_vertical);
    float y = getContentHeight() - above - getLineHeight() / 2;
    for (Line& line : m_lines) {
        const float spareWidth = std::max(getContentWidth() - kCaretWidth - measure(line.begin, line.end), 0.0f);
        line.origin = {spareWidth * leadingShare(m_horizontal), y};
        y -= getLineHeight();
    }
}

// Shifts no further than it must, and never so far that room is wasted beyond the end of the text.
void TextField::keepCaretInSight() {
    if (!m_content.caret) {
        m_sheet->setPosition({});
        return;
    }
    const auto leftShiftFor = [&](Vec2 point) { return std::max(point.x + kCaretWidth - getContentWidth(), 0.0f); };
    const auto upShiftFor = [&](Vec2 point) { return std::max(getLineHeight() / 2 - point.y, 0.0f); };
    const Vec2 caret = locate(*m_content.caret);
    const Vec2 end = locate(m_content.text.size());

    const float left = std::min({-m_sheet->getPositionX(), caret.x, leftShiftFor(end)});
    const float up = std::min({m_sheet->getPositionY(), m_lines.front().origin.y - caret.y, upShiftFor(end)});
    m_sheet->setPosition(-std::max(left, leftShiftFor(caret)),
                         m_lines.size() > 1 ? std::max(up, upShiftFor(caret)) : 0);
}

void TextField::addCaret(size_t position) {
    const Vec2 foot = locate(position) - Vec2{0, m_content.fontSize / 2};
    Node* caret = m_sheet->addChild(make<LayerColor>(m_content.caretColor, Size{kCaretWidth, m_content.fontSize}));
    caret->setPosition(foot);
    caret->schedule("blink", kBlinkSeconds, [caret](float) { caret->setVisible(!caret->isVisible()); });

    if (m_content.composing == 0) return;
    const Size underline{measure(position - m_content.composing, position), kCaretWidth};
    m_sheet->addChild(make<LayerColor>(m_content.caretColor, underline))
        ->setPosition(foot - underline.at(anchor::kTopRight));
}

size_t TextField::findPosition(Vec2 point) const {
    if (m_lines.empty()) return m_content.text.size();
    point -= m_sheet->getPosition();
    const Line line =
        std::ranges::min(m_lines, {}, [&](const Line& each) { return std::abs(each.origin.y - point.y); });
    // The end of a wrapped line is the start of the next one, and the caret would show there.
    const bool wrapped = line.end < m_content.text.size() && m_content.text[line.end] != '\n';
    return std::ranges::min(std::views::iota(line.begin, wrapped ? line.end : line.end + 1), {}, [&](size_t position) {
        return std::abs(line.origin.x + measure(line.begin, position) - point.x);
    });
}

size_t TextField::stepLines(size_t position, int lines) const {
    if (m_lines.empty()) return position;
    const Vec2 step{0, -getLineHeight() * static_cast<float>(lines)};
    return findPosition(m_sheet->getPosition() + locate(position) + step);
}

Vec2 TextField::locate(size_t position) const {
    const Line& line = *std::prev(std::ranges::upper_bound(m_lines, position, {}, &Line::begin));
    return line.origin + Vec2{measure(line.begin, position), 0};
}

std::string TextField::getText(size_t begin, size_t end) const {
    return encodeUtf8(std::u32string_view(m_content.text).substr(begin, end - begin));
}

float TextField::measure(size_t begin, size_t end) const {
    return m_font->getWidth(getText(begin, end), m_content.fontSize);
}

float TextField::getLineHeight() const {
    return m_font->getLineHeight(m_content.fontSize);
}

}  // namespace engine
