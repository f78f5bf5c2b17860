#include "engine/widgets/WebPage.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

namespace engine {
namespace {

using Style = WebPage::Style;

// The parser frees its tree recursively, so the length of a page has to bound its depth.
constexpr size_t kMaxTags = 8000;
constexpr int kMaxDepth = 200;

constexpr std::array kUnseenTags{GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_IFRAME, GUMBO_TAG_SVG};

constexpr std::array kParagraphTags{
    GUMBO_TAG_P,       GUMBO_TAG_DIV,    GUMBO_TAG_UL,     GUMBO_TAG_OL,  GUMBO_TAG_DT,   GUMBO_TAG_DD,
    GUMBO_TAG_TR,      GUMBO_TAG_TABLE,  GUMBO_TAG_PRE,    GUMBO_TAG_HR,  GUMBO_TAG_MAIN, GUMBO_TAG_SECTION,
    GUMBO_TAG_ARTICLE, GUMBO_TAG_HEADER, GUMBO_TAG_FOOTER, GUMBO_TAG_NAV, GUMBO_TAG_FORM, GUMBO_TAG_BLOCKQUOTE,
};

bool isAmong(GumboTag tag, std::span<const GumboTag> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

// The style of the block that an element opens, if it opens one.
std::optional<Style> blockStyleOf(GumboTag tag, Style inherited) {
    if (tag == GUMBO_TAG_H1) return Style::Title;
    if (tag >= GUMBO_TAG_H2 && tag <= GUMBO_TAG_H6) return Style::Heading;
    if (tag == GUMBO_TAG_LI) return Style::ListItem;
    if (isAmong(tag, kParagraphTags)) return inherited;
    return std::nullopt;
}

std::string_view attributeOf(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? attribute->value : "";
}

std::string_view upToTagLimit(std::string_view html) {
    size_t tags = 0;
    const auto end = std::ranges::find_if(html, [&](char c) { return c == '<' && ++tags > kMaxTags; });
    return {html.begin(), end};
}

class PageReader {
public:
    WebPage read(const GumboNode& root) {
        readNode(root, {});
        return std::move(m_page);
    }

private:
    struct Context {
        Style style = Style::Paragraph;
        std::string_view link;
        int depth = 0;
    };
    enum class Gap { None, Space, Line, Block };

    void readNode(const GumboNode& node, const Context& context) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) addText(node.v.text.text, context);
        if (node.type == GUMBO_NODE_ELEMENT) readElement(node.v.element, context);
    }

    void readElement(const GumboElement& element, Context context) {
        if (isAmong(element.tag, kUnseenTags) || ++context.depth > kMaxDepth) return;
        if (element.tag == GUMBO_TAG_A) context.link = attributeOf(element, "href");
        if (element.tag == GUMBO_TAG_IMG) addText(attributeOf(element, "alt"), context);
        if (element.tag == GUMBO_TAG_BR) leave(Gap::Line);
        if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH) leave(Gap::Space);

        const std::optional<Style> blockStyle = blockStyleOf(element.tag, context.style);
        if (blockStyle) leave(Gap::Block);
        context.style = blockStyle.value_or(context.style);
        for (const void* child : std::span(element.children.data, element.children.length)) {
            readNode(*static_cast<const GumboNode*>(child), context);
        }
        if (blockStyle) leave(Gap::Block);
    }

    void leave(Gap gap) { m_gap = std::max(m_gap, gap); }

    void addText(std::string_view text, const Context& context) {
        for (const char c : text) {
            if (std::string_view(" \t\r\n\f").find(c) != std::string_view::npos) {
                leave(Gap::Space);
            } else {
                addByte(c, context);
            }
        }
    }

    void addByte(char c, const Context& context) {
        if (m_gap >= Gap::Line) m_page.blocks.push_back({context.style, m_gap == Gap::Line});
        std::vector<WebPage::Run>& runs = m_page.blocks.back().runs;
        if (m_gap == Gap::Space) runs.back().text += ' ';
        if (runs.empty() || runs.back().link != context.link) runs.push_back({.link = std::string(context.link)});
        runs.back().text += c;
        m_gap = Gap::None;
    }

    WebPage m_page;
    Gap m_gap = Gap::Block;
};

}  // namespace

WebPage WebPage::parse(std::string_view html) {
    if (html.empty()) return {};
    html = upToTagLimit(html);
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> document(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    return PageReader().read(*document->root);
}

}  // namespace engine
