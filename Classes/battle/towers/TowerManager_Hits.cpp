// Whether a unit's strike or a missile reaches a tower, and what it does there.
#include <algorithm>
#include <array>
#include <optional>

#include "battle/Battlefield.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileField.h"
#include "battle/missiles/MissileWarlordSpear.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "foundation/Util.h"
#include "foundation/UtilMath.h"
#include "templates/SkillTemplate.h"

using namespace engine;

namespace {

using missile::Span;

// Added to the hit point when impactIndex is above 0. Impacts 1, 2 and so on all get the same
// shift, so they are drawn beside the first one and not on top of it.
constexpr Vec2 kLaterHitOffset{3, 3};

/// Missiles of these classes have a scope, yet must touch a tower to hurt it.
constexpr std::array kTouchingClasses{2, 16, 17};
// Compared with getDetailType(), whereas kPiercingTypes below is compared with getType(). A
// missile that matches either one flies on after a hit.
constexpr int kPiercingClass = 66;
constexpr std::array kPiercingTypes{MissileType::DropThunder, MissileType::DropIceBolt, MissileType::DropMeteor,
                                    MissileType::FreyjaLure, MissileType::Ball};

bool contains(const auto& values, auto value) {
    return std::ranges::find(values, value) != values.end();
}

// Scope tests the tower's centre against a span round the strike's x. The other branches work with
// the tower's front edge, and Rect first lengthens the reach by the skill's scope in the unit's
// forward direction.
bool isReached(const TowerBase& target, const CharacterBase& unit, const SkillTemplate& skill, float x, float reach) {
    const auto scope = static_cast<float>(skill.getScope(unit.getLevel()));
    const float front = target.getFrontX();
    const MissileCollisionType collision{skill.collision_type};
    if (collision == MissileCollisionType::Scope) return Span::around(x, scope).contains(target.getPositionX());
    if (collision == MissileCollisionType::Rect) {
        return Util::isInMinMax(front, x, reach + scope * battlefield::forward(unit.isHumanTeam()));
    }
    // A portal is tested the other way round: one end of the strike must lie within its body. With
    // front 100 and back 140, a strike from 110 to 130 hits, although the front itself is not
    // between those two ends.
    if (unit.isHumanTeam() && target.row().isPortal()) {
        const float back = target.getPositionX() + target.getWidthHalfBack();
        return Util::isInMinMax(reach, front, back) || Util::isInMinMax(x, front, back);
    }
    return Util::isInMinMax(front, x, reach);
}

// The three rates multiply, so 1.5, 1.2 and 1 turn 100 damage into 180, and a rate of 0 would wipe
// out the damage. Call it for critical strikes alone.
float calculateCriticalDamageRate(const SkillTemplate& skill, const CharacterBase& unit) {
    return skill.getCritical(unit.getLevel(), 0) *
           unit.getItemOptionValue(ItemOptionType::CriticalDamage, ItemOptionValueType::Rate) *
           unit.getBuffCriticalDamageRate();
}

// Unlike the rate for units, this one takes no item option or buff of the owner into account, just
// the missile's row with the owner's level and strengthen level.
float calculateCriticalDamageRateMissile(const MissileBase& shot) {
    return shot.row().getCritical(shot.getOwnerLevel(), shot.getOwnerStrengthenLevel());
}

// Gives the first crossing in edge order, which need not be the one nearest to from. A path from
// right to left through the whole rectangle crosses both sides, and the point on the left edge is
// returned because that edge is tried first.
std::optional<Vec2> findCrossing(Vec2 from, Vec2 to, const Rect& rect) {
    // Round the rectangle by its left, top, right and bottom edge.
    const std::array<Vec2, 4> corners{{{rect.minX(), rect.minY()},
                                       {rect.minX(), rect.maxY()},
                                       {rect.maxX(), rect.maxY()},
                                       {rect.maxX(), rect.minY()}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 crossing;
        // The modulo joins the last corner to the first, which closes the outline with the bottom
        // edge.
        const auto result =
            UtilMath::lineIntersection(from, to, corners[i], corners[(i + 1) % corners.size()], crossing);
        if (result == UtilMath::Intersection::Crossing) return crossing;
    }
    return std::nullopt;
}

// Returns where the impact is shown, or nullopt for a miss. Sweep gives the point where the path
// since the previous position crosses the tower's rectangle; the other kinds give the missile's
// current position.
std::optional<Vec2> findHitPoint(const TowerBase& target, const MissileBase& shot, Vec2 previous) {
    MissileCollisionType collision = shot.getCollisionType();
    if (collision == MissileCollisionType::Scope && contains(kTouchingClasses, shot.getDetailType())) {
        collision = MissileCollisionType::Rect;
    }
    const Vec2 at = shot.getPosition();
    const float x = target.getPositionX();
    // The front half lies to the left of x here and to the right in mirroredBody. With x 100,
    // front half 30 and back half 10, body is 70 to 110 and mirroredBody 90 to 130.
    const Span body{x - target.getWidthHalfFront(), x + target.getWidthHalfBack()};
    const Span mirroredBody{x - target.getWidthHalfBack(), x + target.getWidthHalfFront()};

    bool hit = false;
    switch (collision) {
        case MissileCollisionType::None: break;
        // Covers the stretch from the front edge to the centre; the back half of the tower does
        // not count.
        case MissileCollisionType::XSpan: hit = Util::isInMinMax(at.x, target.getFrontX(), x); break;
        case MissileCollisionType::Rect: hit = Util::isCollisionRect(shot.getRect(), target.getRect()); break;
        case MissileCollisionType::Scope: hit = Span::around(at.x, shot.getScope()).overlaps(body); break;
        case MissileCollisionType::Sweep: return findCrossing(previous, at, target.getRect());
        // The scope extends ahead of the missile, to the right for the human team and to the left
        // otherwise. With the numbers above, an enemy missile at 140 with scope 20 covers 120 to
        // 140 and hits mirroredBody, though it would miss body.
        case MissileCollisionType::ForwardScope:
            hit = shot.isHumanTeam() ? Span{at.x, at.x + shot.getScope()}.overlaps(body)
                                     : Span{at.x - shot.getScope(), at.x}.overlaps(mirroredBody);
            break;
    }
    return hit ? std::optional(at) : std::nullopt;
}

// A spear fades out whatever its type, piercing missiles fly on, and the rest are marked for
// deletion. The caller still reads the missile's power and records the tower on it afterwards, so
// setDelete must not free it at once.
void stopAtTower(MissileBase& shot) {
    if (auto* spear = dynamic_cast<MissileWarlordSpear*>(&shot)) {
        spear->fadeOut();
    } else if (!contains(kPiercingTypes, shot.getType()) && shot.getDetailType() != kPiercingClass) {
        shot.setDelete(true);
    }
    shot.playImpactEffect();
    shot.playImpactSound();
}

// The target is still used after damage(), so a fatal hit may mark the tower as dead but must not
// free it here.
void strike(TowerBase& target, float amount, HitKind kind, Vec2 at) {
    target.damage(amount, kind, at);
    target.playImpactSound();
    target.playImpactEffect();
}

}  // namespace

// Strikes the towers within reach until hitCount, which the caller owns and which carries over
// between calls, gets to the skill's attack count. True means that limit was met; false can still
// mean that towers were hit. With a limit of 3 and hitCount 2 on entry, one more tower ends the
// search.
bool TowerManager::checkDamageByCharacter(CharacterBase* unit, const SkillTemplate* skill, Vec2 position, float reach,
                                          int impactIndex, bool critical, int& hitCount) {
    if (!unit || !skill) return false;
    // The loop goes on after a strike, so it walks its own list and not m_towers, which damage to
    // a tower might change.
    for (TowerBase* target : TowerList(m_towers)) {
        if (!target->canAttackByCharacter(unit, true) || !isReached(*target, *unit, *skill, position.x, reach))
            continue;

        float amount = skill->getAttackPower(unit->getLevel(), 0);
        if (critical) amount *= calculateCriticalDamageRate(*skill, *unit);
        // The height is half the unit's, but no more than the tower's: a unit 60 high strikes a
        // tower 20 high at 20, not 30, above the unit's own y.
        Vec2 hitPoint{target->getPositionX() - target->getWidthHalfFront(),
                      unit->getPositionY() + std::min(unit->getHeight() / 2, target->getHeight())};
        if (impactIndex > 0) hitPoint += kLaterHitOffset;
        // Thor's strikes show as Thunder even when they are critical; the amount has been raised
        // by then all the same.
        strike(*target, amount, unit->row().isThor() ? HitKind::Thunder : hitKindOf(critical), hitPoint);
        if (++hitCount >= skill->m_attackCount) return true;
    }
    return false;
}

// Hits at most one tower per call. A piercing missile that overlaps two towers hits the first now
// and the second on a later call, because towers already recorded on it are skipped.
bool TowerManager::checkDamageByMissile(MissileBase* missile, Vec2 previousPosition) {
    if (!missile || !missile->getMissileTemplate() || missile->row().isGoldGargoyleEgg()) return false;
    // Walking m_towers directly is fine here, since the function returns straight after the strike
    // and does not advance the loop again.
    for (TowerBase* target : m_towers) {
        if (!target->canAttackByMissile(missile) || missile->isDamageTower(target)) continue;
        const std::optional<Vec2> hitPoint = findHitPoint(*target, *missile, previousPosition);
        if (!hitPoint) continue;

        stopAtTower(*missile);
        float amount = missile->getAttackPower();
        if (missile->isCritical()) amount *= calculateCriticalDamageRateMissile(*missile);
        strike(*target, amount, hitKindOf(missile->isCritical()), *hitPoint);
        // Without this record a missile that flies on would hurt the same tower again on the next
        // call.
        missile->addDamageTower(target);
        return true;
    }
    return false;
}
