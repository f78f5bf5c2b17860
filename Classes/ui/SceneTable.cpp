#include "ui/SceneTable.h"

#include <map>

#include "foundation/NotBuiltYet.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace SceneTable {
namespace {

std::map<SceneType, Maker>& rows() {
    static std::map<SceneType, Maker> table;
    return table;
}

bool hasClass(SceneType type) {
    if (type == SceneType::MainLobby || type == SceneType::Visit) return false;
    return (type >= SceneType::Logo && type <= SceneType::ChapterScenario) || type == SceneType::Transcendence;
}

/// Stands in for a screen that has no row yet, and leads back to the lobby.
class UnbuiltScene : public SceneBase {
public:
    explicit UnbuiltScene(SceneType type) {
        log("[SceneTable::create] no row for scene type {}", static_cast<int>(type));
        NOT_BUILT_YET();
    }

    void initScene() override {
        constexpr TextId kBeingBuilt{309901};
        constexpr TextId kOk{610};
        SceneBase::initScene();
        kit::label(this, kBeingBuilt, {.at = m_winSize.center() + Vec2{0, 20}, .size = 16});
        kit::button(this, kit::kConfirmButton, kOk, m_winSize.center() - Vec2{0, 30},
                    [] { kit::goTo(SceneType::MainLobby); });
    }

    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
    }
};

}  // namespace

void addRow(SceneType type, Maker maker) {
    rows()[type] = maker;
}

RefPtr<SceneBase> create(SceneType type) {
    RefPtr<SceneBase> scene;
    if (const auto row = rows().find(type); row != rows().end()) {
        scene = row->second();
    } else if (hasClass(type)) {
        scene = makeRef<UnbuiltScene>(type);
    }
    if (scene) scene->setType(type);
    return scene;
}

}  // namespace SceneTable
