/*
 * Draws a bar that is filled by showing more or less of its picture, and keeps the line of text
 * above it within a fixed width.
 */
#include "scenes/lobby/title/TitleProgressBar.h"

#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr Size kFullBar{265, 8};
constexpr Vec2 kTextPosition{0, 19};
constexpr Vec2 kSubTextPosition{0, 44};
constexpr float kTextSize = 10;
constexpr float kWidestText = 440;

}  // namespace

TitleProgressBar::TitleProgressBar() {
    auto* track = kit::image(this, "title/title_common_loading_bar_bg.png");
    m_pBar = kit::image(track, "title/title_common_loading_bar_bar.png", {.at = {1, 1}, .anchor = anchor::kBottomLeft});
    kit::image(this, "title/title_common_loading_text_bg.png", kTextPosition);
    m_pProgressLabel = kit::label(this, "", {.at = kTextPosition, .size = kTextSize});
    setFraction(0);
}

void TitleProgressBar::setFraction(float fraction) {
    // The picture is cut, not scaled: 0.5 shows its left 132.5 of 265, and 1.2 is clamped to the
    // whole.
    m_pBar->setTextureRect({0, 0, std::clamp(fraction, 0.f, 1.f) * kFullBar.width, kFullBar.height});
}

void TitleProgressBar::setText(const std::string& text) {
    kit::setFittedText(*m_pProgressLabel, text, kTextSize, kWidestText);
}

void TitleProgressBar::addSubLabel() {
    // A repeated call keeps the label that is already there.
    if (!m_pProgressSubLabel) m_pProgressSubLabel = kit::label(this, "", {.at = kSubTextPosition, .size = kTextSize});
}
