/*
 * Creates missiles, steps them and lets them go. m_held owns them, while m_missiles and m_reserved
 * hold plain pointers to those being stepped and those waiting to join. An update steps the list,
 * releases what is marked as deleted, and then takes in the reserved ones. While the list is being
 * walked, m_stepping makes additions wait and turns removals into marks, so its iterators stay
 * valid.
 */
#include "battle/missiles/MissileManager.h"

#include "battle/missiles/MissileBall.h"
#include "battle/missiles/MissileBoomerang.h"
#include "battle/missiles/MissileDiagonalDown.h"
#include "battle/missiles/MissileDragonStone.h"
#include "battle/missiles/MissileDropIceBolt.h"
#include "battle/missiles/MissileDropMeteor.h"
#include "battle/missiles/MissileDropThunder.h"
#include "battle/missiles/MissileFreyjaLure.h"
#include "battle/missiles/MissileGargoylePoison.h"
#include "battle/missiles/MissileLaserBeam.h"
#include "battle/missiles/MissileMultiArrow.h"
#include "battle/missiles/MissileParabola.h"
#include "battle/missiles/MissileSkeletonBullet.h"
#include "battle/missiles/MissileSpiritGoldLuneStone.h"
#include "battle/missiles/MissileSpiritGoldLuneStoneStraight.h"
#include "battle/missiles/MissileStraight.h"
#include "battle/missiles/MissileTankArrow.h"
#include "battle/missiles/MissileTankCannon.h"
#include "battle/missiles/MissileTankIceCannon.h"
#include "battle/missiles/MissileTowerArrow.h"
#include "battle/missiles/MissileTowerCannon.h"
#include "battle/missiles/MissileTowerOrb.h"
#include "battle/missiles/MissileUndeadCastleCannon.h"
#include "battle/missiles/MissileUndeadCastleWheel.h"
#include "battle/missiles/MissileWarlordSpear.h"
#include "battle/missiles/MissileWizardMarble.h"
#include "battle/missiles/MissileYormungandPoison.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A row's type number is cast to the enum unchecked, so None and numbers outside the enum both
// leave the switch and give null, which createMissile turns into a failed creation.
RefPtr<MissileBase> makeMissile(MissileType type) {
    switch (type) {
        case MissileType::TankArrow: return makeRef<MissileTankArrow>();
        case MissileType::TankCannon: return makeRef<MissileTankCannon>();
        case MissileType::TankIceCannon: return makeRef<MissileTankIceCannon>();
        case MissileType::WizardMarble: return makeRef<MissileWizardMarble>();
        case MissileType::WarlordSpear: return makeRef<MissileWarlordSpear>();
        case MissileType::DragonStone: return makeRef<MissileDragonStone>();
        case MissileType::SkeletonBullet: return makeRef<MissileSkeletonBullet>();
        case MissileType::GargoylePoison: return makeRef<MissileGargoylePoison>();
        case MissileType::DropThunder: return makeRef<MissileDropThunder>();
        case MissileType::DropIceBolt: return makeRef<MissileDropIceBolt>();
        case MissileType::DropMeteor: return makeRef<MissileDropMeteor>();
        case MissileType::YormungandPoison: return makeRef<MissileYormungandPoison>();
        case MissileType::LaserBeam: return makeRef<MissileLaserBeam>();
        case MissileType::UndeadCastleCannon: return makeRef<MissileUndeadCastleCannon>();
        case MissileType::UndeadCastleWheel: return makeRef<MissileUndeadCastleWheel>();
        case MissileType::TowerArrow: return makeRef<MissileTowerArrow>();
        case MissileType::TowerCannon: return makeRef<MissileTowerCannon>();
        case MissileType::TowerOrb:
        case MissileType::AllianceOrb:
        case MissileType::SilentOrb:
        case MissileType::UndeadOrb: return makeRef<MissileTowerOrb>();
        case MissileType::Straight: return makeRef<MissileStraight>();
        case MissileType::DiagonalDown: return makeRef<MissileDiagonalDown>();
        case MissileType::Parabola: return makeRef<MissileParabola>();
        case MissileType::Boomerang: return makeRef<MissileBoomerang>();
        case MissileType::FreyjaLure: return makeRef<MissileFreyjaLure>();
        case MissileType::Ball: return makeRef<MissileBall>();
        case MissileType::LuneStone: return makeRef<MissileSpiritGoldLuneStone>();
        case MissileType::LuneStoneStraight: return makeRef<MissileSpiritGoldLuneStoneStraight>();
        case MissileType::MultiArrow: return makeRef<MissileMultiArrow>();
        case MissileType::None: break;
    }
    return nullptr;
}

}  // namespace

MissileManager::MissileManager() = default;
MissileManager::~MissileManager() = default;

MissileManager* MissileManager::sharedMissileManager() {
    static MissileManager instance;
    return &instance;
}

// Returns a borrowed pointer that is good until the manager releases the missile, or null for a
// missing row or an unknown type. A deferred missile joins the stepped list at the end of the next
// update, even if none is running now.
MissileBase* MissileManager::createMissile(const MissileTemplate* row, MissileOwnerData& owner, Vec2 position,
                                           bool faceRight, int drawOrder, bool deferred) {
    if (!row) return nullptr;
    const RefPtr<MissileBase> missile = makeMissile(static_cast<MissileType>(row->type));
    if (!check(missile.get(), "미사일이 생성 안되었다.!!")) return nullptr;

    // This writes to the caller's own struct, and must come before init, which receives the owner
    // data.
    owner.drawOrder = drawOrder;
    missile->init(row, owner, position, faceRight);
    // Without a layer the missile is still stepped, but it is not added to a scene.
    if (m_layer) m_layer->addChild(missile, drawOrder);
    if (deferred) {
        // The reserved list does not own its entries, so the missile has to be held before the
        // local reference goes out of scope.
        m_held.push_back(missile);
        m_reserved.push_back(missile.get());
    } else {
        addMissile(missile.get());
    }
    return missile.get();
}

void MissileManager::addMissile(MissileBase* missile) {
    if (!missile) return;
    // A missile from createMissile is not held yet, and one that is held already must not get a
    // second entry. The lists below have no such check, so a missile should be added once.
    if (std::ranges::find(m_held, missile, &RefPtr<MissileBase>::get) == m_held.end()) m_held.emplace_back(missile);
    // The list being walked is left alone; the missile joins it at the end of the update.
    (m_stepping ? m_reserved : m_missiles).push_back(missile);
}

// Missiles created during the walk join last and get their first step in the next update. Deletion
// runs before they join, so one that is marked while it waits is skipped and released in the next
// update.
void MissileManager::update(float dt) {
    updateMissiles(dt);
    updateDelete();
    updateReservedMissiles();
}

void MissileManager::updateMissiles(float dt) {
    m_stepping = true;
    for (MissileBase* missile : m_missiles) {
        // An earlier missile in the same walk may have marked this one, which then gets no further
        // step.
        if (!missile->isDelete()) missile->update(dt);
    }
    m_stepping = false;
}

// The release runs inside the predicate while m_missiles is being compacted, so whatever a
// missile's own releaseMissile sets off must not change that list.
void MissileManager::updateDelete() {
    std::erase_if(m_missiles, [this](MissileBase* missile) {
        if (!missile->isDelete()) return false;
        releaseMissile(missile);
        return true;
    });
}

void MissileManager::updateReservedMissiles() {
    m_missiles.insert(m_missiles.end(), m_reserved.begin(), m_reserved.end());
    m_reserved.clear();
}

void MissileManager::releaseMissile(MissileBase* missile) {
    missile->releaseMissile();
    missile->removeFromParent();
    // Dropping the held reference comes last because it may be the final one and destroy the
    // missile, which the two calls above still use.
    std::erase_if(m_held, [missile](const RefPtr<MissileBase>& held) { return held.get() == missile; });
}

// Looks just in the stepped list: a null pointer, or a missile that is still reserved, is ignored.
void MissileManager::delMissile(MissileBase* missile) {
    const auto listed = std::ranges::find(m_missiles, missile);
    if (listed == m_missiles.end()) return;
    missile->setDelete(true);
    // During the walk the mark is enough, because updateDelete releases the missile later in the
    // same update.
    if (m_stepping) return;
    // The entry goes before the release, so the list does not keep a pointer to a missile that may
    // be destroyed.
    m_missiles.erase(listed);
    releaseMissile(missile);
}

// Marks through m_held, which covers the stepped and the reserved missiles alike. In the middle of
// a walk it stops there, and the updates that follow do the releasing.
void MissileManager::delAll() {
    for (const RefPtr<MissileBase>& missile : m_held) missile->setDelete(true);
    if (m_stepping) return;
    // updateDelete looks through m_missiles alone, so the reserved ones must join first or they
    // would stay held after this call.
    updateReservedMissiles();
    updateDelete();
}
