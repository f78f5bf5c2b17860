#include "engine/widgets/WebPageLayout.h"

#include <array>

#include "engine/core/Utf8.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/widgets/LineFit.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

struct BlockLook {
    float fontSize;
    Color3 color;
    float spaceAbove;
    float indent = 0;
};

// In the order of WebPage::Style.
constexpr std::array kLooks{
    BlockLook{11, {56, 44, 40}, 7},
    BlockLook{18, {110, 46, 24}, 12},
    BlockLook{13, {110, 46, 24}, 11},
    BlockLook{11, {56, 44, 40}, 3, 12},
};

constexpr Color3 kLinkColor{28, 88, 160};
constexpr Color3 kPressedLinkColor{200, 110, 20};
constexpr float kUnderlineWidth = 0.7f;
constexpr float kMargin = 14;
constexpr float kLineSpacing = 1.4f;
constexpr std::string_view kBullet = "\u2022";
// Bounds the number of labels that a page can ask for.
constexpr float kMaxPageHeight = 40'000;

class LinkMenu : public Menu {
public:
    explicit LinkMenu(std::function<bool(Vec2)> isInSight) : m_isInSight(std::move(isInSight)) {
        setPosition({});
        setSwallowsTouches(false);
    }

protected:
    bool onTouchBegan(const Touch& touch) override { return m_isInSight(touch.location) && Menu::onTouchBegan(touch); }

private:
    std::function<bool(Vec2)> m_isInSight;
};

// Works downwards from y = 0 on a sheet, which is lifted by the page's height in the end.
class Typesetter {
public:
    Typesetter(Font& font, const WebPageFormat& format) : m_font(font), m_format(format) {}

    Node* set(const WebPage& page) {
        for (const WebPage::Block& block : page.blocks) {
            if (!isFull()) setBlock(block, &block == &page.blocks.front());
        }
        Node* whole = make<Node>();
        whole->setContentSize({m_format.width, kMargin - m_pen.y});
        whole->addChild(m_sheet)->setPositionY(whole->getContentHeight());
        return whole;
    }

private:
    bool isFull() const { return -m_pen.y > kMaxPageHeight; }
    float getLineStart() const { return kMargin + m_look.indent; }

    void setBlock(const WebPage::Block& block, bool isFirst) {
        m_look = kLooks[static_cast<size_t>(block.style)];
        m_look.fontSize *= m_format.textScale;
        if (!isFirst && !block.continuesPrevious) m_pen.y -= m_look.spaceAbove;
        startLine();
        if (block.style == WebPage::Style::ListItem && !block.continuesPrevious) {
            place(m_sheet->addChild(makeLabel(kBullet, m_look.color)), {kMargin, m_pen.y});
        }
        for (const WebPage::Run& run : block.runs) setRun(run);
    }

    void startLine() { m_pen = {getLineStart(), m_pen.y - m_look.fontSize * kLineSpacing}; }

    void setRun(const WebPage::Run& run) {
        const std::u32string text = decodeUtf8(run.text);
        for (std::u32string_view rest = text; !rest.empty() && !isFull();) {
            const LongWord longWord = m_pen.x > getLineStart() ? LongWord::Defer : LongWord::Split;
            const size_t count = fitLine(m_font, m_look.fontSize, rest, m_format.width - kMargin - m_pen.x, longWord);
            if (count > 0) setWords(encodeUtf8(rest.substr(0, count)), run.link);
            rest.remove_prefix(count);
            if (!rest.empty()) startLine();
        }
    }

    void setWords(const std::string& words, const std::string& link) {
        const std::string_view visible = std::string_view(words).substr(0, words.find_last_not_of(' ') + 1);
        if (link.empty()) {
            place(m_sheet->addChild(makeLabel(visible, m_look.color)), m_pen);
        } else {
            auto follow = [onTapped = m_format.onLinkTapped, link] { onTapped(link); };
            auto* item = make<MenuItemSprite>(makeUnderlined(visible, kLinkColor),
                                              makeUnderlined(visible, kPressedLinkColor), follow);
            place(m_links->addChild(item), m_pen);
        }
        m_pen.x += m_font.getWidth(words, m_look.fontSize);
    }

    Label* makeLabel(std::string_view text, Color3 color) const {
        Label* label = make<Label>(m_font, text, TextFormat{.fontSize = m_look.fontSize});
        label->setColor(color);
        return label;
    }

    Label* makeUnderlined(std::string_view text, Color3 color) const {
        Label* label = makeLabel(text, color);
        label->addChild(make<LayerColor>(color, Size{label->getContentWidth(), kUnderlineWidth}));
        return label;
    }

    static void place(Node* node, Vec2 corner) {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(corner);
    }

    Font& m_font;
    const WebPageFormat& m_format;
    Node* m_sheet = make<Node>();
    Menu* m_links = m_sheet->addChild(make<LinkMenu>(m_format.isInSight), 1);
    BlockLook m_look = kLooks.front();
    Vec2 m_pen{kMargin, -kMargin / 2};
};

}  // namespace

Node* layOutWebPage(const WebPage& page, Font& font, const WebPageFormat& format) {
    return Typesetter(font, format).set(page);
}

}  // namespace engine
