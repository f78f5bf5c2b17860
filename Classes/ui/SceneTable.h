// Which class is built for which scene type. Each screen adds its own row, in its own source file:
//
//     const SceneRow<SceneForge> kRow{SceneType::Forge};
#pragma once

#include "engine/core/Ref.h"
#include "foundation/vocabulary/SceneType.h"

class SceneBase;

namespace SceneTable {

using Maker = engine::RefPtr<SceneBase> (*)();

/// Replaces any row that the type had.
void addRow(SceneType type, Maker maker);

/// A new screen that knows its type and is not initialised yet; null when the type has no class.
engine::RefPtr<SceneBase> create(SceneType type);

}  // namespace SceneTable

template <class Screen>
struct SceneRow {
    explicit SceneRow(SceneType type) {
        SceneTable::addRow(type, []() -> engine::RefPtr<SceneBase> { return engine::makeRef<Screen>(); });
    }
};
