// A text in a scalable font, sharp at any window size. Anchored at its centre; its size is right after every change.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Label : public Node {
public:
    /// Null, and logged, when the font is missing. A side of the box that is 0 fits the text.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize, Size box = {},
                         HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    Label(Font& font, std::string_view text, const TextFormat& format);

    /// UTF-8; a line feed starts a new line.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }

    void setFontSize(float size);
    float getFontSize() const { return m_format.fontSize; }
    Font& getFont() const { return *m_font; }

    void setDimensions(Size box);
    Size getDimensions() const { return m_format.box; }
    void setMaxLineWidth(float width);
    void setAlignment(HAlign horizontal);
    void setAlignment(HAlign horizontal, VAlign vertical);
    /// Lines break at spaces, and inside a word only when it is longer than a line. With this on they may also break
    /// between any two Hangul or other East Asian characters.
    void setLineBreakWithoutSpace(bool breaks);
    void setLineHeight(float height);
    float getLineHeight() const;
    void setAdditionalKerning(float points);
    float getAdditionalKerning() const { return m_format.additionalKerning; }

    /// 0 for an empty text.
    int getLineCount() const { return m_layout.lineCount; }
    const TextLayout& getLayout() const { return m_layout; }

    /// Colours the letters alone, whereas `setColor` tints letters and outline.
    void setTextColor(Color4 color) { m_textColor = color; }
    Color4 getTextColor() const { return m_textColor; }
    /// The width is in points. An outline does not change the label's size.
    void enableOutline(Color4 color = kBlack, float width = 1);
    void disableOutline() { m_outlineWidth = 0; }
    float getOutlineWidth() const { return m_outlineWidth; }

protected:
    void draw(Renderer& renderer) override;

private:
    void layOut();
    void drawLetters(Renderer& renderer, Color4 color, float outlineWidth) const;

    Font* m_font;
    std::string m_text;
    TextFormat m_format;
    TextLayout m_layout;
    Color4 m_textColor;
    Color4 m_outlineColor;
    float m_outlineWidth = 0;
};

}  // namespace engine
