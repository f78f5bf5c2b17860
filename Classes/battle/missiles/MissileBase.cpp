/*
 * Holds what the missile kinds share: start values, pictures, ways of moving, and the effects of a
 * hit. `init` stores the row and the owner and works out the start point and velocity, which the
 * later functions build on, so it comes first. In a step, `beginStep` belongs before the move,
 * because it records the place the missile is leaving. Damage, knockback and buffs are separate
 * calls that a kind combines as it needs, and the tests against towers and most other targets are
 * handed to the managers.
 */
#include "battle/missiles/MissileBase.h"

#include <fmt/format.h>

#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileField.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilMath.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace missile;

namespace {

constexpr int kPercent = 100;
constexpr float kFullTurn = 360;
constexpr float kTrajectoryStep = 0.01249f;  // Of the curve, for each millisecond of flight.
constexpr float kHandHeight = 28;
constexpr float kLeftTowerY = 70;
constexpr float kLeftTowerLifetime = 3;

/// The class of the buff row that describes a missile's bonus damage.
enum class AddDamageClass { OfMaxHP = 1, OfHP = 2, OfLostHP = 3, Flat = 4 };

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

}  // namespace

// The offset and the speed along x are mirrored for a missile that faces left: from x 300 with an
// offset of 20 it starts at 280. The node itself isn't moved here; a kind places itself, as
// `MissileBall` does with `setPosition(m_startPos)`.
void MissileBase::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                       bool faceRight) {
    m_template = missileRow;
    m_owner = owner;
    m_faceRight = faceRight;

    const float ahead = faceRight ? 1 : -1;
    m_startPos = position + Vec2{ahead * row().offset.x, row().offset.y};
    m_prePos = m_startPos;
    m_angle = static_cast<float>(row().angle);
    m_velocity = {ahead * static_cast<float>(row().getVelocity(owner.level)), row().velocity_y};
    m_scope = static_cast<float>(row().getScope(owner.level));
    m_pushDistance = row().push;
}

void MissileBase::releaseMissile() {
    unscheduleAll();
    removeAndClear(m_sprite);
}

void MissileBase::createSprite(bool flipped, Vec2 anchor) {
    m_sprite = addChild(Sprite::createWithFrameName(row().resource_name));
    if (!m_sprite) return;
    m_sprite->setFlippedX(flipped);
    m_sprite->setAnchorPoint(anchor);
}

// Anchored at its leading edge, so the missile's position marks the tip and the picture trails
// behind it.
void MissileBase::createTrailingSprite() {
    createSprite(m_faceRight, m_faceRight ? anchor::kRight : anchor::kLeft);
}

// Without a `sheetFile` both files are named after the row's resource: "ball" gives
// "rig/ball.skel" and "effect/ball.plist".
void MissileBase::createSkeleton(bool flipped, std::string_view sheetFile) {
    const std::string& name = row().resource_name;
    RigSkeletonData* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(
        fmt::format("rig/{}.skel", name),
        sheetFile.empty() ? fmt::format("effect/{}.plist", name) : std::string(sheetFile));
    m_skeleton = addChild(RigAniNode::create(data, row().resource_ani, row().resource_ani_loop));
    if (!m_skeleton) return;
    m_skeleton->setScale(row().scale);
    if (!row().resource_skin.empty()) m_skeleton->setSkin(row().resource_skin);
    m_skeleton->setFlippedX(flipped);
    m_skeleton->restart();
}

void MissileBase::createPicture(bool flipped) {
    if (hasSpriteRow()) createSprite(flipped);
    if (hasSkeletonRow()) createSkeleton(flipped);
}

// Changes the pictures that exist by now, so it has to follow their creation.
void MissileBase::applyRowBlend() {
    if (!row().resource_blend) return;
    if (m_sprite) m_sprite->setBlendFunc(blend::kAdditive);
    if (m_skeleton) m_skeleton->setBlendFunc(blend::kAdditive);
}

void MissileBase::glowAndPulse() {
    if (!m_sprite) return;
    m_sprite->setBlendFunc(blend::kAdditive);
    m_sprite->runAction(act::repeatForever(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 0.8f))));
}

void MissileBase::setSpriteFlipX(bool flipped) {
    if (m_sprite) m_sprite->setFlippedX(flipped);
}

void MissileBase::setSpriteRotation(float degrees) {
    if (m_sprite) m_sprite->setRotation(degrees);
}

void MissileBase::setPictureRotation(float degrees) {
    setSpriteRotation(degrees);
    if (m_skeleton) m_skeleton->setRotation(degrees);
}

void MissileBase::spin(float degrees) {
    m_angle += degrees;
    // One subtraction is enough for turns of up to 360 degrees a step: 350 plus 20 becomes 10.
    if (m_angle > kFullTurn) m_angle -= kFullTurn;
    setPictureRotation(m_angle);
}

// Adds to each picture's own rotation and leaves `m_angle` alone, so a later `spin` starts again
// from `m_angle`.
void MissileBase::turnPicture(float degrees) {
    if (m_sprite) m_sprite->setRotation(m_sprite->getRotation() + degrees);
    if (m_skeleton) m_skeleton->setRotation(m_skeleton->getRotation() + degrees);
}

bool MissileBase::isAnimationOver() const {
    return m_skeleton && m_skeleton->isEndAni();
}

void MissileBase::beginStep(float dt) {
    m_prePos = getPosition();
    if (m_skeleton) m_skeleton->update(dt);
}

// Works out the place from the start point and the whole time flown, not from the last place, so
// errors don't add up, but a position set elsewhere is overwritten in the next step.
void MissileBase::followTrajectory(float dt) {
    m_elapsedMs += dt * 1000;
    setPosition(UtilMath::getTrajectoryPoint(kTrajectoryStep, m_startPos, m_velocity, m_elapsedMs));
}

// The direction runs from the start point, not from the current position, and is settled before
// the lift, which raises the missile without changing its course.
Vec2 MissileBase::turnToward(Vec2 target, bool lift) {
    const Vec2 direction = (target - m_startPos).normalized();
    setPictureRotation(headingOf(direction));
    if (lift) setPositionY(getPositionY() + kHandHeight);
    return direction;
}

void MissileBase::flyToward(Vec2 target, bool lift) {
    setSpriteFlipX(true);
    if (m_skeleton) m_skeleton->setFlippedX(true);
    // `m_velocity.x` carries the sign of the facing, and the forward sign turns it back into a
    // plain speed: -300 flying left becomes 300, and a direction of (-0.8, 0.6) gives (-240, 180).
    // Call it once after `init`, because afterwards x holds just a part of the speed.
    m_velocity = turnToward(target, lift) * (battlefield::forward(isHumanTeam()) * m_velocity.x);
}

bool MissileBase::isOutOfRange() const {
    // A row distance of 0 or less means no limit. The distance is a straight line from the start,
    // so height counts too.
    return row().att_distance > 0 && Util::isOver(m_startPos.distance(getPosition()), row().att_distance);
}

Rect MissileBase::getRect() const {
    const Rect local = getRectLocal();
    return {getPosition() + local.origin(), local.size()};
}

Rect MissileBase::getRectLocal() const {
    return {-getWidth() / 2, -getHeight() / 2, getWidth(), getHeight()};
}

// Lets the hit area lie to one side of the position: 80 by 20 with `anchorX` 1 reaches from -80 to
// 0 across and from -10 to 10 in height.
Rect MissileBase::getAnchoredRect(float anchorX) const {
    const Size size{row().width, row().height};
    return {-size.at({anchorX, 0.5f}), size};
}

bool MissileBase::touches(const CharacterBase* unit) const {
    return Util::isCollisionRect(getRect(), unit->getRect());
}

void MissileBase::damage(CharacterBase* unit, HitKind kind, bool bigHit) const {
    unit->damageByMissile(m_owner.damage, this, kind, bigHit);
}

// Writes the bonus into the damage record that `damage` passes on, so it has to run before
// `damage` for the same unit. A failed roll writes 0 and so clears the bonus of the unit before.
void MissileBase::rollAddDamage(const CharacterBase* unit) {
    m_owner.damage.addDamage = calculateAddBuffDamage(unit->getHPMax(), unit->getHP());
}

float MissileBase::calculateAddBuffDamage(double hpMax, double hp) const {
    // Rows without a bonus leave before the draw, so they use up no number from the random
    // generator.
    if (row().add_buff <= 0 || row().add_buff_rate <= 0) return 0;
    if (Util::getRandom(kPercent) > row().add_buff_rate) return 0;
    const BuffTemplate* buff = templates().findBuffTemplate(row().add_buff);
    if (!buff) return 0;

    // The shares are read at level 1 whatever the missile's level; the flat bonus alone grows with
    // it. For a value of 10 and a unit with 500 of 2000 HP, the bonus is 200 of the maximum, 50 of
    // what is left, or 150 of what is lost.
    const double share = buff->getValue(1, 0) / kPercent;
    switch (static_cast<AddDamageClass>(buff->class_)) {
        case AddDamageClass::OfMaxHP: return static_cast<float>(hpMax * share);
        case AddDamageClass::OfHP: return static_cast<float>(hp * share);
        case AddDamageClass::OfLostHP: return static_cast<float>((hpMax - hp) * share);
        case AddDamageClass::Flat: return static_cast<float>(buff->getValue(m_owner.level, m_owner.strengthenLevel));
    }
    return 0;
}

float MissileBase::calculateAttackPowerPlusAddBuffDamage(float attackPower, double hpMax, double hp) const {
    return attackPower + calculateAddBuffDamage(hpMax, hp);
}

void MissileBase::knockBack(CharacterBase* unit, int grade) {
    doKnockbackAndPush(unit, unit->getPosition(), grade, m_pushDistance, isCritical());
}

// Knockback is tried first and rules out a push. Otherwise the row's timed push is used if it has
// both a duration and a speed, and failing that the unit is moved at once. `grade` has no
// influence.
void MissileBase::doKnockbackAndPush(CharacterBase* unit, Vec2 unitPosition, int /*grade*/, float pushDistance,
                                     bool forced) {
    if (!unit || unit->isDie()) return;
    if (unit->canKnockback(forced, row().knockback_force, row().knockback_rate)) {
        unit->playAction(ActionType::Damage, ActionArgument::knockback(row().knockback_big));
        return;
    }
    if (!unit->canPush()) return;

    if (row().push_duration > 0 && row().push_speed > 0) {
        unit->startPush(row().push_duration, row().push_speed);
    } else if (pushDistance > 0) {
        const float distance = unit->row().isBossType() ? 2 * pushDistance : pushDistance;
        // Moves the unit backward, against its own facing, counted from the position handed in.
        unit->setPosition(unitPosition + Vec2{unit->isFaceRight() ? -distance : distance, 0});
    }
}

// The caller picks the direction here, 1 for right and -1 for left, whichever way the unit faces.
void MissileBase::shove(CharacterBase* unit, float direction) const {
    if (unit->canPush()) unit->setPositionX(unit->getPositionX() + direction * m_pushDistance);
}

bool MissileBase::drawBuffChance() const {
    return Util::getRandom(kPercent) <= row().buff_rate;
}

// One draw decides for both buffs, so they are given together or not at all. The caster's data
// goes with them, which `addPlainBuffs` leaves out.
void MissileBase::addBuff(CharacterBase* unit) const {
    if (!unit || row().buff_rate <= 0 || !drawBuffChance()) return;
    const BuffCasterData caster{static_cast<int>(m_owner.ownerType), m_owner.level, m_owner.strengthenLevel};
    unit->addBuff(row().buff1, caster);
    unit->addBuff(row().buff2, caster);
}

void MissileBase::addPlainBuffs(CharacterBase* unit) const {
    if (row().buff_rate <= 0 || !drawBuffChance()) return;
    unit->addBuff(row().buff1);
    unit->addBuff(row().buff2);
}

void MissileBase::addFirstBuff(CharacterBase* unit) const {
    if (drawBuffChance()) unit->addBuff(row().buff1);
}

void MissileBase::smash(CharacterBase* unit) {
    // The damage goes first: `knockBack` passes over a dead unit, so one killed by this hit isn't
    // thrown back as well.
    damage(unit, row().knockback_big);
    knockBack(unit, kHeavyGrade);
    if (row().buff1 > 0) addFirstBuff(unit);
}

// A unit that resists the buff, or is super, stays on its side. Any other is marked to join the
// missile's team.
void MissileBase::charm(CharacterBase* unit) const {
    if (unit->checkBuffResist(templates().findBuffTemplate(row().buff1)) || unit->isSuper()) return;
    unit->setChangeListType(isHumanTeam() ? ChangeListType::JoinHumans : ChangeListType::JoinUndead, row().buff1);
}

void MissileBase::damageTank(HumanTank& tank, HitKind kind) const {
    tank.doDamage(getAttackPower(), kind, {tank.getFrontX(), getPositionY()});
}

// Passes the full attack power; the castle itself cuts it to a hundredth if the missile belongs to
// the war machine.
void MissileBase::damageCastle(UndeadPortal& castle) const {
    castle.damageByMissile(this, getAttackPower(), getHitKind(), {castle.getFrontX(), getPositionY()});
}

// True means that the missile is spent and marked for deletion, so the caller should end its step
// there.
bool MissileBase::stopAtTank(HitKind kind) {
    HumanTank* tank = tankReachedAt(getPositionX());
    if (!tank) return false;
    setDelete(true);
    playImpactEffectSky({tank->getFrontX(), getPositionY()});
    damageTank(*tank, kind);
    return true;
}

bool MissileBase::hitCastle() {
    return units().checkDamageUndeadPortalByMissile(this);
}

bool MissileBase::hitTank() {
    return units().checkDamageHumanTankByMissile(this);
}

bool MissileBase::hitTower(Vec2 previous) {
    return TowerManager::sharedTowerManager()->checkDamageByMissile(this, previous);
}

bool MissileBase::hitOpposingFlyer() {
    return isHumanTeam() ? units().checkDamageUndeadFlyCharactersByMissile(this, {})
                         : units().checkDamageHumanFlyCharactersByMissile(this, {});
}

void MissileBase::createLinkMissile(Vec2 at, int drawOrder) const {
    if (row().link_missile_id < 1) return;
    // The copy also carries the bonus last written by `rollAddDamage`.
    MissileOwnerData owner = m_owner;  // A follow-up drawn at another depth leaves this missile's own record alone.
    MissileManager::sharedMissileManager()->createMissile(templates().findMissileTemplate(row().link_missile_id), owner,
                                                          at, isHumanTeam(), drawOrder, true);
}

TowerBase* MissileBase::leaveTower(float x) const {
    // `hit_type` serves as the id of a tower row here. Without such a row nothing is built and the
    // caller gets null.
    const TowerTemplate* towerRow = templates().findTowerTemplate(row().hit_type);
    if (!towerRow) return nullptr;
    TowerBase* tower = TowerManager::sharedTowerManager()->createTower(
        {.templateId = towerRow->id, .position = {x, kLeftTowerY}}, TowerManager::getSingleDrawOrder(towerRow));
    // The tower lasts 3 seconds. Its team isn't set here, so the caller does that, as
    // `MissileBall::updateBrake` does.
    if (tower) tower->setDuration(kLeftTowerLifetime);
    return tower;
}
