// Which class is built for which scene type. Each screen adds its own row, in its own source file:
//
//     const SceneRow<SceneForge> kRow{SceneType::Forge};
#pragma once

#include "engine/core/Ref.h"
#include "foundation/vocabulary/SceneType.h"

class SceneBase;

namespace SceneTable {

using Maker = engine::RefPtr<SceneBase> (*)();

/// Replaces any row that the type had, and answers that one; a null maker removes the row.
Maker addRow(SceneType type, Maker maker);

/// A new screen that knows its type and is not initialised yet; null when the type has no class.
engine::RefPtr<SceneBase> create(SceneType type);
/// What `create` calls for the type now; null when the type has no row.
Maker rowOf(SceneType type);

}  // namespace SceneTable

/// A row that lasts as long as it does: a row made for a while, over another, puts that one back when it goes.
template <class Screen>
class SceneRow {
public:
    explicit SceneRow(SceneType type)
        : m_type(type),
          m_replaced(
              SceneTable::addRow(type, []() -> engine::RefPtr<SceneBase> { return engine::makeRef<Screen>(); })) {}
    ~SceneRow() { SceneTable::addRow(m_type, m_replaced); }
    SceneRow(const SceneRow&) = delete;
    SceneRow& operator=(const SceneRow&) = delete;

private:
    SceneType m_type;
    SceneTable::Maker m_replaced;
};
