// The row of chapter buttons over the world map, with the current chapter's title and stars.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/kit/Button.h"

namespace engine {
class Label;
}

class ChapterBar : public engine::Node {
public:
    explicit ChapterBar(std::function<void(int chapter)> onChosen);

    /// Shows the player's current chapter.
    void refreshChapterLayer();
    /// Shrinks the bar about its row of buttons, when it must, so that it reaches no further than this from its
    /// centre on either side.
    void fitWithin(float halfWidth);

private:
    struct Entry {
        kit::Button* button;
        engine::Node* marker;  // Stands in for the button of the current chapter.
    };

    void addChapter(int chapter, float x);
    /// Only an open chapter's button takes the tap.
    void onSelectedChapter(int chapter);
    kit::Button* addArrow(float x, kit::Button::TapHandler onTap);
    void onChapterLeft();
    void onChapterRight();

    std::function<void(int)> m_onChosen;
    std::vector<Entry> m_chapters;
    kit::Button* m_previous = nullptr;
    kit::Button* m_next = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_stars = nullptr;
};
