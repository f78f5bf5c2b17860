// Which class a tower row becomes.
#include <algorithm>
#include <array>

#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/TowerMultiCastle.h"
#include "battle/towers/TowerVillageBuilding.h"
#include "battle/towers/bombs/TowerBigBomb.h"
#include "battle/towers/bombs/TowerBomb.h"
#include "battle/towers/bombs/TowerCeilingBomb.h"
#include "battle/towers/bombs/TowerPlantBomb.h"
#include "battle/towers/bombs/TowerPoisonBomb.h"
#include "battle/towers/bombs/TowerRegenBomb.h"
#include "battle/towers/hazards/TowerCienaga.h"
#include "battle/towers/hazards/TowerIcyRoad.h"
#include "battle/towers/hazards/TowerLava.h"
#include "battle/towers/hazards/TowerMissileShield.h"
#include "battle/towers/hazards/TowerNiflLava.h"
#include "battle/towers/hazards/TowerPosion.h"
#include "battle/towers/hazards/TowerSwamp.h"
#include "battle/towers/launchers/TowerArrow.h"
#include "battle/towers/launchers/TowerCannon.h"
#include "battle/towers/launchers/TowerGate.h"
#include "battle/towers/launchers/TowerOrb.h"
#include "battle/towers/objects/TowerCage.h"
#include "battle/towers/objects/TowerGuild.h"
#include "battle/towers/objects/TowerPortal.h"
#include "battle/towers/objects/TowerTotem.h"
#include "battle/towers/objects/TowerTreasureBox.h"
#include "battle/towers/plants/TowerInsect.h"
#include "battle/towers/plants/TowerLotus.h"
#include "battle/towers/plants/TowerLotusCharmedGas.h"
#include "battle/towers/plants/TowerVanaTrigger.h"
#include "battle/towers/siege/TowerAirBomb.h"
#include "battle/towers/siege/TowerMultiArrow.h"
#include "battle/towers/siege/TowerMultiCannon.h"
#include "battle/towers/siege/TowerMultiConstructionBuilding.h"
#include "battle/towers/siege/TowerSpell.h"
#include "battle/towers/siege/TowerTankBomb.h"
#include "battle/towers/spawners/TowerControl.h"
#include "battle/towers/spawners/TowerDamageNest.h"
#include "battle/towers/spawners/TowerGodTemple.h"
#include "battle/towers/spawners/TowerNest.h"
#include "battle/towers/spawners/TowerSpiritGold.h"
#include "battle/towers/traps/TowerAsgardTrapEntity.h"
#include "battle/towers/traps/TowerAsgardTrapRotator.h"
#include "battle/towers/traps/TowerBarricade.h"
#include "battle/towers/traps/TowerCeilingTurret.h"
#include "battle/towers/traps/TowerFrame.h"
#include "battle/towers/traps/TowerStalactiteBarricade.h"
#include "battle/towers/traps/TowerThorn.h"
#include "engine/core/Log.h"
#include "templates/TemplateManager.h"

using namespace engine;

namespace {

// Pairs a test on the row with the function that builds the matching class. Both are plain
// pointers, which lets the table be constexpr.
struct Kind {
    bool (TowerKind::*matches)() const;
    RefPtr<TowerBase> (*make)();
};

// Every instance has the same signature, whatever class it builds, and so fits Kind::make.
template <class Tower>
RefPtr<TowerBase> build() {
    // get() turns the reference to the subclass into a plain pointer, from which the returned
    // RefPtr<TowerBase> is made. That new reference is taken before the temporary one ends, so the
    // tower survives the change of type.
    return makeRef<Tower>().get();
}

// Searched from the top, and the first test that says yes decides. Should a row pass two tests,
// the earlier entry wins: isCeilingTurretBomb stands before isCeilingTurret, so a row that passes
// both becomes a TowerPlantBomb. Put a narrow test before a wider one. Two kinds may share a
// class, as both barricade tests do with TowerBarricade. A row that passes no test gets no tower
// at all, so a new class needs an entry here.
constexpr std::array kKinds{
    Kind{&TowerKind::isGate, build<TowerGate>},
    Kind{&TowerKind::isControl, build<TowerControl>},
    Kind{&TowerKind::isGuild, build<TowerGuild>},
    Kind{&TowerKind::isTemple, build<TowerGodTemple>},
    Kind{&TowerKind::isTowerArrow, build<TowerArrow>},
    Kind{&TowerKind::isTowerCannon, build<TowerCannon>},
    Kind{&TowerKind::isTowerOrb, build<TowerOrb>},
    Kind{&TowerKind::isGimmickBarricade, build<TowerBarricade>},
    Kind{&TowerKind::isGimmickAirBarricade, build<TowerBarricade>},
    Kind{&TowerKind::isGimmickStalactiteBarricade, build<TowerStalactiteBarricade>},
    Kind{&TowerKind::isGimmickCeilingBomb, build<TowerCeilingBomb>},
    Kind{&TowerKind::isGimmickBomb, build<TowerBomb>},
    Kind{&TowerKind::isGimmickRegenBomb, build<TowerRegenBomb>},
    Kind{&TowerKind::isGimmickPoisonBomb, build<TowerPoisonBomb>},
    Kind{&TowerKind::isGimmickBigBomb, build<TowerBigBomb>},
    Kind{&TowerKind::isGimmickPoison, build<TowerPosion>},
    Kind{&TowerKind::isGimmickLava, build<TowerLava>},
    Kind{&TowerKind::isGimmickNiflLava, build<TowerNiflLava>},
    Kind{&TowerKind::isGimmickSwamp, build<TowerSwamp>},
    Kind{&TowerKind::isGimmickThorn, build<TowerThorn>},
    Kind{&TowerKind::isGimmickLotus, build<TowerLotus>},
    Kind{&TowerKind::isGimmickLotusCharmedGas, build<TowerLotusCharmedGas>},
    Kind{&TowerKind::isVanaTrigger, build<TowerVanaTrigger>},
    Kind{&TowerKind::isGimmickAirBomb, build<TowerAirBomb>},
    Kind{&TowerKind::isGimmickSpell, build<TowerSpell>},
    Kind{&TowerKind::isGimmickTankBomb, build<TowerTankBomb>},
    Kind{&TowerKind::isGimmickNest, build<TowerNest>},
    Kind{&TowerKind::isGimmickDamageNest, build<TowerDamageNest>},
    Kind{&TowerKind::isTotem, build<TowerTotem>},
    Kind{&TowerKind::isTreasureBox, build<TowerTreasureBox>},
    Kind{&TowerKind::isCage, build<TowerCage>},
    Kind{&TowerKind::isCeilingTurretBomb, build<TowerPlantBomb>},
    Kind{&TowerKind::isCeilingTurret, build<TowerCeilingTurret>},
    Kind{&TowerKind::isGimmickSpiritGold, build<TowerSpiritGold>},
    Kind{&TowerKind::isGimmickFlame, build<TowerFrame>},
    Kind{&TowerKind::isGimmickFireInsect, build<TowerInsect>},
    Kind{&TowerKind::isGimmickCienaga, build<TowerCienaga>},
    Kind{&TowerKind::isGimmickAsgardTrapEntity, build<TowerAsgardTrapEntity>},
    Kind{&TowerKind::isGimmickAsgardTrapRotator, build<TowerAsgardTrapRotator>},
    Kind{&TowerKind::isMultiConstructionBuilding, build<TowerMultiConstructionBuilding>},
    Kind{&TowerKind::isVillageBuilding, build<TowerVillageBuilding>},
    Kind{&TowerKind::isMultiCannon, build<TowerMultiCannon>},
    Kind{&TowerKind::isMultiArrow, build<TowerMultiArrow>},
    Kind{&TowerKind::isMultiCastle, build<TowerMultiCastle>},
    Kind{&TowerKind::isPortal, build<TowerPortal>},
    Kind{&TowerKind::isMissileShield, build<TowerMissileShield>},
    Kind{&TowerKind::isIcyRoad, build<TowerIcyRoad>},
};

/// The kinds that make no sense away from a battlefield.
bool hasNodeForm(const TowerKind& kind) {
    // These five are in the table above all the same, so createTower builds them as usual. Only
    // createTowerNode turns them away.
    return !kind.isGimmickAsgardTrapEntity() && !kind.isGimmickAsgardTrapRotator() && !kind.isPortal() &&
           !kind.isMissileShield() && !kind.isIcyRoad();
}

}  // namespace

// Takes the data by value, so the row and the index are filled in on a copy and the caller's data
// stays as it was. The tower returned is initialised but in no list and on no layer; createTower
// sees to both, and createTowerNode leaves it so.
RefPtr<TowerBase> TowerManager::makeTower(TowerInitData data) {
    data.row = tower::templates().findTowerTemplate(data.templateId);
    if (!data.row) return nullptr;
    // The tests belong to TowerKind, and the row can be asked directly because a TowerTemplate is
    // also a TowerKind.
    const auto kind = std::ranges::find_if(kKinds, [&](const Kind& each) { return (data.row->*each.matches)(); });
    if (kind == kKinds.end()) return nullptr;

    // Taken only when a row and a class have been found, so a failed call uses up no index here.
    // The counter is raised before it is read: the first tower gets 1, and 0 stays the mark of
    // data not yet filled in.
    data.uniqueIndex = generateUniqueIndex();
    RefPtr<TowerBase> made = kind->make();
    // Runs on the finished object and not in a constructor, so a virtual call made in it reaches
    // the class that was picked.
    made->initTower(data);
    return made;
}

// Only the template id is given, so the tower has the defaults of TowerInitData: level 1, no
// strengthening and not on the human team. As it enters neither m_towers nor m_held, update does
// not step it and no lookup finds it.
TowerBase* TowerManager::createTowerNode(int templateId) {
    const TowerTemplate* row = tower::templates().findTowerTemplate(templateId);
    // An unknown template leaves before any index is taken, unlike a known row that cannot be
    // shown.
    if (!row) return nullptr;
    // Either way a known row costs exactly one index. If the last was 7, a portal's row is refused
    // here, uses up 8 below, and the next tower gets 9. Skipping that would shift the index of
    // every tower made later.
    const RefPtr<TowerBase> made = hasNodeForm(*row) ? makeTower({.templateId = templateId}) : nullptr;
    // A row takes its index before its kind is looked at, so one that cannot be shown uses one up all the same.
    if (!made) generateUniqueIndex();
    if (!check(made, "타워가 없다!!")) return nullptr;
    // `made` has the only reference, and it ends with this function. Without the hold the tower
    // would be destroyed on return and the caller left with a dead pointer. A parent given within
    // the frame then keeps it alive.
    holdUntilFrameEnd(made.get());
    return made;
}
