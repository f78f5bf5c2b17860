// Which class is built for which popup type. Each popup adds its own row, in its own source file:
//
//     const PopupRow<PopupAchievementWindow> kRow{PopupType::Mission, PopupType::Achievement};
#pragma once

#include <initializer_list>

#include "engine/core/Ref.h"
#include "foundation/vocabulary/PopupType.h"

class PopupBaseWindow;

namespace PopupTable {

using Maker = engine::RefPtr<PopupBaseWindow> (*)();

/// Replaces any row that the type had.
void addRow(PopupType type, Maker maker);

/// A new popup that knows its type and is not placed yet; null when the type has no class.
engine::RefPtr<PopupBaseWindow> create(PopupType type);
/// Whether `create` builds the type.
bool hasRow(PopupType type);

}  // namespace PopupTable

template <class Popup>
struct PopupRow {
    PopupRow(std::initializer_list<PopupType> types) {
        for (const PopupType type : types) {
            PopupTable::addRow(type, []() -> engine::RefPtr<PopupBaseWindow> { return engine::makeRef<Popup>(); });
        }
    }
};
