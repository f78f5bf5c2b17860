// A scrolling list or grid of equal cells, the first at the top left. It does not scroll while its screen or popup
// accepts no taps.
//
//     m_list = kit::list(frame, {15, 10, 445, 244}, {.cell = {445, 55}});
//     m_list->fill(missions, [this](Node* cell, const Mission& mission) { ... });
#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace kit {

struct ListLayout {
    /// Including the space between two cells.
    engine::Size cell{};
    /// The columns of a vertical list, or the rows of a horizontal one.
    int across = 1;
    bool horizontal = false;
    /// Room before the first cell, for what stands out of the cells at their start, such as a badge.
    float lead = 0;
};

class ScrollList : public engine::ScrollView {
public:
    ScrollList(engine::Size viewSize, const ListLayout& layout);

    /// Replaces the cells by `count` empty ones and has each one built, in coordinates from its lower-left corner. The
    /// list stays as far from its start as it was.
    void fill(int count, const std::function<void(engine::Node* cell, int index)>& build);
    /// One cell for each of the records.
    template <class Records, class Build>
    requires requires(const Records& records) { std::size(records); }
    void fill(const Records& records, Build build) {
        fill(static_cast<int>(std::size(records)),
             [&, record = std::begin(records)](engine::Node* cell, int) mutable { build(cell, *record++); });
    }

    int getCellCount() const { return static_cast<int>(m_cells.size()); }
    engine::Node* getCell(int index) const { return m_cells.at(index); }
    /// The index of the cell that is to be seen at that point of the window.
    std::optional<int> findCellAt(engine::Vec2 worldPoint) const;

    /// Brings the cell as near to the start of the view as it can get.
    void scrollToCell(int index, bool animated = false);

protected:
    bool takesTouchAt(engine::Vec2 worldPoint) const override;

private:
    engine::Vec2 getStartOffset() const;
    engine::Vec2 getDistanceOfCell(int index) const;

    ListLayout m_layout;
    std::vector<engine::Node*> m_cells;
};

ScrollList* list(engine::Node* parent, const engine::Rect& view, const ListLayout& layout);

}  // namespace kit
