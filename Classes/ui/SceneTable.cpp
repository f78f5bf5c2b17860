/*
 * Keeps a map from scene type to maker function and builds screens from it, setting the type on
 * each new screen before handing it out.
 */
#include "ui/SceneTable.h"

#include <map>

#include "engine/core/Log.h"
#include "ui/MakerRows.h"
#include "ui/SceneBase.h"

using namespace engine;

namespace SceneTable {
namespace {

std::map<SceneType, Maker>& rows() {
    // Built on first use, since rows are added by static objects in other source files, whose
    // order of construction isn't fixed.
    static std::map<SceneType, Maker> table;
    return table;
}

bool hasClass(SceneType type) {
    // These two may come without a row, so that isn't logged.
    if (type == SceneType::MainLobby || type == SceneType::Visit) return false;
    return (type >= SceneType::Logo && type <= SceneType::ChapterScenario) || type == SceneType::Transcendence;
}

}  // namespace

Maker addRow(SceneType type, Maker maker) {
    return MakerRows::replace(rows(), type, maker);
}

RefPtr<SceneBase> create(SceneType type) {
    const auto row = rows().find(type);
    if (row == rows().end()) {
        // No screen rather than a broken one; the scene manager then falls back to the title.
        if (hasClass(type)) logError("[SceneTable::create] no row for scene type {}", static_cast<int>(type));
        return nullptr;
    }
    RefPtr<SceneBase> scene = row->second();
    scene->setType(type);
    return scene;
}

Maker rowOf(SceneType type) {
    return MakerRows::find(rows(), type);
}

}  // namespace SceneTable
