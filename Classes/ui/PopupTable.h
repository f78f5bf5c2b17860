// Which class is built for which popup type. Each popup adds its own row, in its own source file:
//
//     const PopupRow<PopupAchievementWindow> kRow{PopupType::Mission, PopupType::Achievement};
#pragma once

#include <initializer_list>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/vocabulary/PopupType.h"

class PopupBaseWindow;

namespace PopupTable {

using Maker = engine::RefPtr<PopupBaseWindow> (*)();

/// Replaces any row that the type had, and answers that one; a null maker removes the row.
Maker addRow(PopupType type, Maker maker);

/// A new popup that knows its type and is not placed yet; null when the type has no class.
engine::RefPtr<PopupBaseWindow> create(PopupType type);
/// Whether `create` builds the type.
bool hasRow(PopupType type);
/// What `create` calls for the type now; null when the type has no row.
Maker rowOf(PopupType type);

}  // namespace PopupTable

/// Rows that last as long as they do: rows made for a while, over others, put those back when they go.
template <class Popup>
class PopupRow {
public:
    PopupRow(std::initializer_list<PopupType> types) {
        for (const PopupType type : types) {
            const PopupTable::Maker replaced =
                PopupTable::addRow(type, []() -> engine::RefPtr<PopupBaseWindow> { return engine::makeRef<Popup>(); });
            m_replaced.emplace_back(type, replaced);
        }
    }
    ~PopupRow() {
        for (const auto& [type, replaced] : std::views::reverse(m_replaced)) PopupTable::addRow(type, replaced);
    }
    PopupRow(const PopupRow&) = delete;
    PopupRow& operator=(const PopupRow&) = delete;

private:
    std::vector<std::pair<PopupType, PopupTable::Maker>> m_replaced;
};
