// The title's bar, with a line of text above it: for the download of packages, and then for the tables.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Its origin is the middle of the bar.
class TitleProgressBar : public engine::Node {
public:
    TitleProgressBar();

    void setFraction(float fraction);
    void setText(const std::string& text);
    /// A second line above the first, empty until told otherwise.
    void addSubLabel();

private:
    engine::Sprite* m_pBar;
    engine::Label* m_pProgressLabel;
    engine::Label* m_pProgressSubLabel = nullptr;
};
