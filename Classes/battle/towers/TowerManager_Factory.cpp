// Which class a tower row becomes.
#include <algorithm>
#include <array>

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/TowerMultiCastle.h"
#include "battle/towers/TowerVillageBuilding.h"
#include "engine/core/Log.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

struct Kind {
    bool (TowerKind::*matches)() const;
    RefPtr<TowerBase> (*make)();
};

template <class Tower>
RefPtr<TowerBase> build() {
    return makeRef<Tower>().get();
}

constexpr std::array kKinds{
    Kind{&TowerKind::isVillageBuilding, build<TowerVillageBuilding>},
    Kind{&TowerKind::isMultiCastle, build<TowerMultiCastle>},
};

/// The kinds that make no sense away from a battlefield.
bool hasNodeForm(const TowerKind& kind) {
    return !kind.isGimmickAsgardTrapEntity() && !kind.isGimmickAsgardTrapRotator() && !kind.isPortal() &&
           !kind.isMissileShield() && !kind.isIcyRoad();
}

}  // namespace

RefPtr<TowerBase> TowerManager::makeTower(TowerInitData data) {
    data.row = tower::templates().findTowerTemplate(data.templateId);
    if (!data.row) return nullptr;
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& each) { return (data.row->*each.matches)(); });
    if (kind == kKinds.end()) return nullptr;

    data.uniqueIndex = generateUniqueIndex();
    RefPtr<TowerBase> made = kind->make();
    made->initTower(data);
    return made;
}

TowerBase* TowerManager::createTowerNode(int templateId) {
    const TowerTemplate* row = tower::templates().findTowerTemplate(templateId);
    if (!row) return nullptr;
    const RefPtr<TowerBase> made = hasNodeForm(*row) ? makeTower({.templateId = templateId}) : nullptr;
    if (!check(made, "타워가 없다!!")) return nullptr;
    holdUntilFrameEnd(made.get());
    return made;
}
