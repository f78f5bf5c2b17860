/*
 * Keeps the towers of a field in two lists: m_towers gives the order for stepping and searching,
 * and m_held has the references that keep them alive. createTower enters a tower in both; delTower
 * and delAll take it out of m_towers first and then let releaseTower drop the reference. Searches
 * return the first match in list order, so their answers depend on sortTowers having run after
 * towers were added. update steps the towers before it removes a flagged one.
 */
#include "battle/towers/TowerManager.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "foundation/Util.h"

using namespace engine;

namespace {

constexpr int kFlatZ = 47;
constexpr int kBehindUnitsZ = 50;
constexpr int kAmongUnitsZ = 61;
constexpr int kDamageNestZ = 65;
constexpr int kBeforeUnitsZ = 74;
// By siege slot, and not in rising order: slot 0 is drawn foremost at 45 and slot 3 rearmost at
// 42.
constexpr std::array kSiegeSlotZ{45, 43, 44, 42};

TowerBase* findFirst(auto&& towers, auto matches) {
    const auto found = std::ranges::find_if(towers, matches);
    return found == std::ranges::end(towers) ? nullptr : *found;
}

// Takes a test of TowerKind as a member pointer and applies it to each tower's row. Dead towers
// match too; livingOfKind leaves them out.
auto ofKind(bool (TowerKind::*isKind)() const) {
    return [isKind](const TowerBase* each) { return (each->row().*isKind)(); };
}

auto livingOfKind(bool (TowerKind::*isKind)() const) {
    return [isKind](const TowerBase* each) { return !each->isDie() && (each->row().*isKind)(); };
}

// Visibility is asked of human towers only, while isHide rules out towers of either side.
auto targetOfTeam(bool humanTeam, bool withAir) {
    return [=](const TowerBase* each) {
        if (!each->isAttackEnable() || each->isHumanTeam() != humanTeam || each->isHide()) return false;
        return (withAir || !each->isAirTower()) && (!humanTeam || each->isVisible());
    };
}

// An ordinary tower is in scope when its left edge lies between from and to. A portal is in scope
// when `to` falls within its width. With x 220 and a front half of 20 the left edge is 200; a
// portal 80 wide is then met by a `to` between 200 and 280.
auto inScopeOf(const CharacterBase* attacker, bool humanTeam, float from, float to) {
    return [=](const TowerBase* each) {
        if (each->isHumanTeam() != humanTeam || !each->canAttackByCharacter(attacker, false)) return false;
        const float left = each->getPositionX() - each->getWidthHalfFront();
        if (each->row().isPortal()) return Util::isInMinMax(to, left, left + each->getWidth());
        return Util::isInMinMax(left, from, to);
    };
}

}  // namespace

TowerManager::TowerManager() = default;
TowerManager::~TowerManager() = default;

TowerManager* TowerManager::sharedTowerManager() {
    static TowerManager instance;
    return &instance;
}

// The tower goes to the end of the list, whatever its x. Without a ground layer it is still listed
// and stepped, but has no parent. The pointer returned is good until the tower is released.
TowerBase* TowerManager::createTower(const TowerInitData& data, int drawOrder) {
    const RefPtr<TowerBase> made = makeTower(data);
    if (!made) return nullptr;
    if (m_layer) m_layer->addChild(made, drawOrder);
    m_towers.push_back(made);
    m_held.push_back(made);
    return made;
}

int TowerManager::getSingleDrawOrder(const TowerTemplate* row) {
    const TowerTemplate& kind = rowOrBlank(row);
    if (kind.isTower() || kind.isGimmickFireInsect() || kind.isGimmickPoison() || kind.isGimmickLotus() ||
        kind.isGimmickCienaga() || kind.isGimmickLava()) {
        return kBehindUnitsZ;
    }
    if (kind.isGimmickSwamp() || kind.isIcyRoad()) return kFlatZ;
    if (kind.isGimmickDamageNest()) return kDamageNestZ;
    if (kind.isGimmickFlame() || kind.isMissileShield()) return kBeforeUnitsZ;
    return kAmongUnitsZ;
}

int TowerManager::getMultiDrawOrder(int slot) {
    // Slot 2 gives 44, and a slot outside the table, such as -1 or 4, gives 0.
    return slot >= 0 && slot < std::ssize(kSiegeSlotZ) ? kSiegeSlotZ[slot] : 0;
}

void TowerManager::update(float dt) {
    // Walks a copy, because a tower's step may add to m_towers and upset the loop. A tower made
    // during the step is first stepped in the next one.
    for (TowerBase* each : TowerList(m_towers)) each->update(dt);
    // One a step, however many wait: recorded battles rest on who is listed when.
    delTower(findFirst(m_towers, &TowerBase::isDelete));
}

bool TowerManager::compareTowerPos(const TowerBase* first, const TowerBase* second) {
    // Strictly less, as the sort requires: two towers at the same x are equal, and neither comes
    // first.
    return first->getPositionX() < second->getPositionX();
}

void TowerManager::sortTowers() {
    // Stable, so that towers at the same x keep their order in every replay.
    std::ranges::stable_sort(m_towers, compareTowerPos);
}

void TowerManager::dieAllTowers() {
    // A copy again, since doDie may change the list. Towers already dead are passed over and do
    // not die twice.
    for (TowerBase* each : TowerList(m_towers)) {
        if (!each->isDie() && !each->row().isMultiCastle()) each->doDie();
    }
}

// Does nothing for null or a tower no longer listed, so update can pass on an empty search and a
// second call releases nothing.
void TowerManager::delTower(TowerBase* tower) {
    if (std::erase(m_towers, tower) > 0) releaseTower(tower);
}

void TowerManager::delAll() {
    // The list is emptied before the first release, so a lookup made meanwhile finds none of the
    // towers being released.
    for (TowerBase* each : std::exchange(m_towers, {})) releaseTower(each);
}

void TowerManager::releaseTower(TowerBase* tower) {
    tower->m_delete = true;
    tower->releaseTower();
    tower->removeFromParent();
    // Comes last, as this may be the final reference; the tower must not be used afterwards.
    std::erase_if(m_held, [tower](const RefPtr<TowerBase>& held) { return held.get() == tower; });
}

TowerBase* TowerManager::findTowerByUniqueIndex(int uniqueIndex) const {
    return findFirst(m_towers, [=](const TowerBase* each) { return each->getUniqueIndex() == uniqueIndex; });
}

// Several towers may share a template, and the first in the list is returned.
// findTowerByUniqueIndex tells them apart.
TowerBase* TowerManager::findTowerByID(int templateId) const {
    return findFirst(m_towers, [=](const TowerBase* each) { return each->getID() == templateId; });
}

TowerBase* TowerManager::getTower(const std::string& uniqueId) const {
    return findFirst(m_towers, [&](const TowerBase* each) { return each->getUniqueId() == uniqueId; });
}

TowerBase* TowerManager::getTower(TowerType type, int towerClass) const {
    return findFirst(m_towers, [=](const TowerBase* each) { return each->row().is(type, towerClass); });
}

TowerBase* TowerManager::getGate() const {
    return findFirst(m_towers, ofKind(&TowerKind::isGate));
}

TowerBase* TowerManager::getControl() const {
    return findFirst(m_towers, ofKind(&TowerKind::isControl));
}

TowerBase* TowerManager::getPortal() const {
    return findFirst(m_towers, ofKind(&TowerKind::isPortal));
}

TowerBase* TowerManager::getMultiArrow() const {
    return findFirst(m_towers, ofKind(&TowerKind::isMultiArrow));
}

TowerBase* TowerManager::getMultiCannon() const {
    return findFirst(m_towers, ofKind(&TowerKind::isMultiCannon));
}

TowerBase* TowerManager::getMultiCastle() const {
    return findFirst(m_towers, ofKind(&TowerKind::isMultiCastle));
}

TowerBase* TowerManager::getFirstHumanTower(bool withAir) const {
    // Searched from the back: in a sorted list this is the human tower furthest right, while
    // getFirstUndeadTower gives the one furthest left.
    return findFirst(m_towers | std::views::reverse, targetOfTeam(true, withAir));
}

TowerBase* TowerManager::getFirstUndeadTower(bool withAir) const {
    return findFirst(m_towers, targetOfTeam(false, withAir));
}

int TowerManager::getHumanTowerCount(bool withAir) const {
    return static_cast<int>(std::ranges::count_if(m_towers, targetOfTeam(true, withAir)));
}

int TowerManager::getUndeadTowerCount(bool withAir) const {
    return static_cast<int>(std::ranges::count_if(m_towers, targetOfTeam(false, withAir)));
}

bool TowerManager::isHumanTowerInScope(const CharacterBase* attacker, float from, float to) const {
    return std::ranges::any_of(m_towers, inScopeOf(attacker, true, from, to));
}

bool TowerManager::isUndeadTowerInScope(const CharacterBase* attacker, float from, float to) const {
    return std::ranges::any_of(m_towers, inScopeOf(attacker, false, from, to));
}

// Counts every living tower of the side, including hidden ones and those that cannot be attacked,
// which the two counts above leave out.
int TowerManager::getTowerCount(bool humanTeam) const {
    const auto counts = [=](const TowerBase* each) { return !each->isDie() && each->isHumanTeam() == humanTeam; };
    return static_cast<int>(std::ranges::count_if(m_towers, counts));
}

bool TowerManager::isControl() const {
    // Outside multi mode the answer is false even if such a tower stands. isPortal below does not
    // ask for the mode.
    return MultiGameManager::sharedInstance()->isMultiMode() &&
           std::ranges::any_of(m_towers, livingOfKind(&TowerKind::isControl));
}

bool TowerManager::isMultiCastle() const {
    return MultiGameManager::sharedInstance()->isMultiMode() &&
           std::ranges::any_of(m_towers, livingOfKind(&TowerKind::isMultiCastle));
}

bool TowerManager::isPortal() const {
    return std::ranges::any_of(m_towers, livingOfKind(&TowerKind::isPortal));
}
