// A line of characters cut from an image of equal cells, such as a strip of digits. Anchored at its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

class CharMapLabel : public Node {
public:
    /// `cell` is in points; the top-left cell shows `firstCharacter`. Null, and logged, when the image is missing.
    static CharMapLabel* create(std::string_view text, std::string_view file, Size cell, char firstCharacter);

    CharMapLabel(std::string_view text, Texture* texture, Size cell, char firstCharacter);

    /// A character without a cell leaves a gap.
    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    void setAdditionalKerning(float points);

protected:
    void draw(Renderer& renderer) override;

private:
    void updateSize();

    std::string m_text;
    RefPtr<Texture> m_texture;
    Size m_cell;
    char m_firstCharacter;
    float m_additionalKerning = 0;
};

}  // namespace engine
