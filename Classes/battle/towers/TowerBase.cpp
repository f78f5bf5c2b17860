/*
 * Carries the shared life of a tower: set-up from a template row, taking hits, dying, and choosing
 * where to shoot. A hit passes from damage to minusHP and, at zero HP, on to doDie, which calls
 * the kind's own startDie. Dying and removal are separate flags, so a dead tower can still play
 * its ending before setDelete marks it. Units, missiles and stage totals are reached through the
 * battle's shared managers.
 */
#include "battle/towers/TowerBase.h"

#include <algorithm>
#include <optional>

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"
#include "templates/battle/AttackPriorityTemplate.h"

using namespace engine;

namespace {

constexpr int kFullPercent = 100;

enum class TargetCategory { Unit = 1, Tank = 3 };

std::optional<Vec2> getMissileDestPosTank(float from, float to) {
    const HumanTank* tank = tower::units().getHumanTank();
    if (tank && Util::isInMinMax(tank->getPositionX(), from, to)) return tank->getPosition();
    return std::nullopt;
}

// Takes the first match in list order, which need not be the nearest unit.
std::optional<Vec2> getMissileDestPosHumanCharacter(const CharacterList& candidates, int detailType) {
    const auto found = std::ranges::find(candidates, detailType, &CharacterBase::getDetailType);
    if (found == candidates.end()) return std::nullopt;
    return (*found)->getPosition();
}

}  // namespace

bool TowerBase::initTower(const TowerInitData& data) {
    if (!data.row) return false;
    m_template = data.row;
    m_uniqueId = data.uniqueId;
    m_uniqueIndex = data.uniqueIndex;
    m_level = data.level;
    m_strengthenLevel = data.strengthenLevel;
    m_humanTeam = data.humanTeam;
    // Needs the row and level set above, because the full HP is looked up from both.
    resetHP();
    setPosition(data.position);
    setBreakPos(data.position);
    if (isHP()) initHPBar();
    return true;
}

void TowerBase::releaseTower() {
    removeAndClear(m_body);
    removeAndClear(m_body2);
    removeAndClear(m_gauge);
    m_gaugeBar = nullptr;
}

void TowerBase::update(float dt) {
    updateDamageNumber(dt);
    updateColor(dt);
    if (m_skeleton) m_skeleton->update(dt);
}

void TowerBase::setDelete(bool remove) {
    m_delete = remove;
    // Clearing the flag does not call exit; each call with true does.
    if (remove) exit();
}

// The base update does not call this, so a kind with a limited life has to. Time running out skips
// doDie, and with it startDie and the break effect.
void TowerBase::updateDuration(float dt) {
    if (!timers::runsOut(m_duration, dt)) return;
    setDie(true);
    setDelete(true);
}

Rect TowerBase::getRectLocal() const {
    return {-getWidthHalfFront(), 0, getWidth(), getHeight()};
}

Rect TowerBase::getRect() const {
    return toField(getRectLocal());
}

Rect TowerBase::getTouchRect() const {
    // Centred on the origin, unlike getRect. With a width of 100 and a front half of 30, getRect
    // spans -30 to 70 around the tower, and the touch area -50 to 50.
    return toField(getStandingRect());
}

float TowerBase::getHPPercentage() const {
    return m_hpMax > 0 ? static_cast<float>(m_hp) / static_cast<float>(m_hpMax) : 0;
}

void TowerBase::resetHP() {
    m_hpMax = row().getHP(m_level);
    m_hp = m_hpMax;
    hideHPBar();
}

void TowerBase::countTowardTotalHP() {
    // Remembers the tower's share in the stage total, so that minusHP can take off no more than
    // was added.
    m_countedHP += m_hp;
    tower::game().addTotalTowerHP(m_hp);
}

// A tower flagged for removal has left the battle, even while it still stands for a step or two in the queue of
// removals: blades sent off with their hub, a stone that has hatched.
bool TowerBase::canAttackByCharacter(const CharacterBase* unit, bool skillHit) const {
    if (!unit || m_die || m_delete || unit->isHumanTeam() == m_humanTeam || !isAttackEnable()) return false;
    // A regen bomb that has gone off is out of reach until it has grown back.
    if (row().isGimmickRegenBomb() && m_body && !m_body->isVisible()) return false;
    // An air tower is out of reach for skill hits, and for others both the unit and the row must
    // allow air attacks.
    if (isAirTower()) return !skillHit && unit->canAttackAir() && isAttackAir();
    return isAttackGround();
}

bool TowerBase::canAttackByMissile(const MissileBase* missile) const {
    if (!missile || !isVisible() || m_die || m_delete || missile->isHumanTeam() == m_humanTeam || !isAttackEnable())
        return false;
    return !isAttackOnlyTank() || missile->getOwnerType() == MissileOwnerType::HumanTank;
}

void TowerBase::damage(float amount, HitKind kind, Vec2 hitPoint) {
    if (!tower::game().isDamage() || m_die) return;
    // Comes before the check for invulnerable towers, so that they still react visibly to a hit.
    playDamageEffect();
    if (isAttackEnable() && isAttackSuper()) return;

    // Fractions are dropped, so 12.9 costs 12 points.
    const int points = static_cast<int>(amount);
    minusHP(points);

    SceneGame* scene = SceneGame::current();
    // Without a running battle scene the HP is still lost, but no effect or number is shown.
    if (!scene) return;
    if (row().isMultiArrow() || row().isMultiCannon()) scene->refreshUndeadPortalHP();
    BattleEffects::current()->playAttackEffect(hitPoint, true, kind);
    playDamageNumber(points, kind);
}

void TowerBase::minusHP(int amount) {
    if (!m_template) return;
    // Caps the loss at what is left: a hit of 50 on 30 HP takes 30, so the HP stops at zero.
    const int loss = std::min(amount, m_hp);
    m_hp -= loss;

    // Only HP that was counted earlier is taken off the stage total. With 20 still counted, a loss
    // of 30 removes 20 from it, and a tower that was never counted removes nothing.
    const int countedLoss = std::clamp(loss, 0, m_countedHP);
    m_countedHP -= countedLoss;
    if (countedLoss > 0 && StageManager::getInstance()->isStageModeTypeDestroyAllTower()) {
        tower::game().minusCurTowerHP(countedLoss);
    }

    if (m_hp <= 0) doDie();
    // The gauge shows only on a damaged, living tower, and is hidden at full HP or at zero.
    tower::setShown(m_gauge, m_hp > 0 && m_hp < m_hpMax);
    refreshHPBar();
}

void TowerBase::doDie() {
    log("[TowerBase::doDie]");
    // Set before startDie, so that the kind's own ending already sees a dead tower and further
    // calls to damage are ignored.
    setDie(true);
    m_hp = 0;
    hideHPBar();
    startDie();
    playBreakEffect();
}

float TowerBase::getAttackPower(bool critical) const {
    const int least = row().getAttackMin(m_level);
    const int most = row().getAttackMax(m_level);
    // When the maximum does not exceed the minimum, the minimum is used and no random number is
    // drawn.
    const auto power = static_cast<float>(most > least ? least + Util::getRandom(most - least) + 1 : least);
    return critical ? power * row().critical : power;
}

bool TowerBase::rollCritical() const {
    return Util::getRandom(kFullPercent) <= row().critical_rate;
}

void TowerBase::blastBothSides() {
    setDamageCount(0);
    tower::units().checkDamageHumanCharactersByTower(this);
    // Reset again so that the units struck in the first pass do not use up the count for the
    // second.
    setDamageCount(0);
    tower::units().checkDamageUndeadCharactersByTower(this);
}

bool TowerBase::isInScopeHumanTarget(float reach) const {
    return tower::units().isInScopeHumanTarget(getPositionX() - reach, getPositionX() + reach);
}

std::optional<Vec2> TowerBase::getMissileDestPos() const {
    const float x = getPositionX();
    const float range = row().getAttackRangeMax(m_level);
    // An orb covers half its range on either side, while other towers fire only toward lower x and
    // leave a gap up to their minimum range. At x 1000 with range 300 and minimum 50, an orb
    // covers 850 to 1150, another tower 700 to 950.
    const float from = row().isTowerOrb() ? x - range / 2 : x - range;
    const float to = row().isTowerOrb() ? x + range / 2 : x - row().getAttackRangeMin(m_level);
    const CharacterList candidates = tower::units().getHumanCharactersInScope(from, to);

    const AttackPriorityTemplate* wishes =
        row().priority_id > 0 ? tower::templates().findAttackPriorityTemplate(row().priority_id) : nullptr;
    if (wishes) {
        // The wishes are tried in order and the first one with a target in scope decides. Other
        // categories are passed over.
        for (const auto& wish : wishes->priorities) {
            const TargetCategory category{wish.category};
            std::optional<Vec2> found;
            if (category == TargetCategory::Tank) found = getMissileDestPosTank(from, to);
            if (category == TargetCategory::Unit) found = getMissileDestPosHumanCharacter(candidates, wish.detail_type);
            if (found) return found;
        }
    }
    // Reached without a priority list or when no wish was met. Any unit in scope then comes before
    // the tank, and an empty result means there is nothing to shoot at.
    if (!candidates.empty()) return candidates.front()->getPosition();
    return getMissileDestPosTank(from, to);
}

int TowerBase::createLinkedTower(Vec2 at, int drawOrder) const {
    // Outside a battle, or without a link in the row, no tower is created and the answer is 0, the
    // same as when creation fails.
    if (!battlefield::isBattleScene() || row().link_tower_id <= 0) return 0;
    const TowerBase* linked =
        TowerManager::sharedTowerManager()->createTower({.templateId = row().link_tower_id, .position = at}, drawOrder);
    return linked ? linked->getUniqueIndex() : 0;
}
