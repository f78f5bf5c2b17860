// Damage to whoever is near: the blasts of towers and of dying units, and the hit tests that missiles share.
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Util.h"
#include "foundation/UtilMath.h"
#include "templates/SkillTemplate.h"

using namespace engine;

namespace {

constexpr float kDefaultMissileScope = 50;  // Of a missile that has no scope of its own.
// Classes of missile
constexpr int kSparesWarMachine = 31;
constexpr int kPiercesFlyers = 59;
constexpr int kEinherjarShot = 67;

struct Span {
    // `width` is the whole width, half to each side of `x`: around 300 with a width of 100 the
    // span runs from 250 to 350.
    static Span around(float x, float width) { return {x - width / 2, x + width / 2}; }
    static Span bodyOf(const CharacterBase& unit) {
        return {unit.getPositionX() - unit.getWidthHalfFront(), unit.getPositionX() + unit.getWidthHalfBack()};
    }

    bool contains(float x) const { return Util::isInMinMax(x, from, to); }
    bool containsEndOf(Span other) const { return contains(other.from) || contains(other.to); }
    // Asking in both directions catches a span that encloses the other. A window of 90 to 110
    // inside a body of 50 to 200 contains neither end of the body, but the body contains the ends
    // of the window.
    bool overlaps(Span other) const { return containsEndOf(other) || other.containsEndOf(*this); }

    float from = 0;
    float to = 0;
};

// The lists are copies, since a death may bring new units.
bool blastByTower(CharacterList units, TowerBase* tower, bool againstHumans) {
    // The count of victims is kept on the tower and carries over from call to call. With
    // `att_count` 3 and two victims so far, the call that finds the third answers true, and every
    // later one answers false here without harming anyone, unless the count is set back.
    if (!tower || tower->getDamageCount() >= tower->row().att_count) return false;
    const TowerTemplate& row = tower->row();
    const Span window = Span::around(tower->getPositionX(), row.getAttackScope(tower->getLevel()));

    for (CharacterBase* unit : units) {
        const Span body = Span::bodyOf(*unit);
        // Human units are hit on any overlap, but enemy units only when an end of their body lies
        // within the window, so an enemy wide enough to enclose the window is passed over.
        if (!unit->canAttackable() || !(againstHumans ? window.overlaps(body) : window.containsEndOf(body))) continue;
        // Rolled once for each victim, so that the attack power, the kind of hit and the knockback
        // all agree on whether it was critical.
        const bool critical = Util::getRandom(100) <= row.critical_rate;
        unit->damageByTower(tower->getAttackPower(critical), tower, hitKindOf(critical), row.knockback_big, false);
        if (row.buff1 > 0) unit->addBuff(row.buff1);
        if (row.buff2 > 0) unit->addBuff(row.buff2);
        if (unit->canKnockback(critical, row.knockback_force, row.knockback_rate)) {
            unit->playAction(ActionType::Damage, ActionArgument::knockback(row.knockback_big));
        }
        tower->setDamageCount(tower->getDamageCount() + 1);
        if (tower->getDamageCount() >= row.att_count) return true;
    }
    return false;
}

bool blastBySkill(CharacterList units, const SkillTemplate* skill, CharacterBase* caster, bool againstHumans) {
    if (!skill || !caster) return false;
    const Span window = Span::around(caster->getPositionX(), static_cast<float>(skill->getScope(1)));

    // This count is local, so each call may hit up to `m_attackCount` units again, whatever
    // earlier blasts of the same caster did.
    int hits = 0;
    for (CharacterBase* unit : units) {
        if (!unit->canAttackable() || !window.overlaps(Span::bodyOf(*unit))) continue;
        // The roll is in hundredths of a percent: 1250 becomes 12.5, which is critical at a rate
        // of 12.5 or more.
        const bool critical = static_cast<float>(Util::getRandom(10000)) * 0.01f <= skill->getCriticalRate(1);
        const DamageData hit{.attackPower = skill->getAttackPower(caster->getLevel(), 0),
                             .criticalDamageRate = critical ? skill->getCritical(1, 0) : 1};
        const bool taken = unit->damageByCharacter(hit, caster, 0, hitKindOf(critical), false);

        // For a human victim `canKnockback` decides alone. An enemy is thrown only if it took the
        // damage and outlived it, and then by any critical hit or by a skill with
        // `knockback_force`.
        const bool thrown = againstHumans ? unit->canKnockback(critical, skill->knockback_force,
                                                               static_cast<int>(skill->knockback_rate))
                                          : taken && !unit->isDie() && (critical || skill->knockback_force);
        if (thrown)
            unit->playAction(ActionType::Damage, ActionArgument::knockback(againstHumans && skill->knockback_big));
        // A victim counts even when `damageByCharacter` answers false. As the count is tested
        // after the hit, an `m_attackCount` of 0 still lets one unit be hit, whereas a tower with
        // a count of 0 hits none.
        if (++hits >= skill->m_attackCount) return true;
    }
    return false;
}

bool canHit(const MissileBase* missile) {
    // The template is tested before `row()` is asked for, so callers may use both the missile and
    // its row once this answers true.
    return missile && missile->getMissileTemplate() && !missile->row().isGoldGargoyleEgg();
}

/// Whether the missile has come to the front of a base, which lies in `direction` from the field. If so, it is spent.
bool strikesBase(MissileBase& missile, float frontX, float direction) {
    const float scope = Util::isBelow(missile.getScope(), 0.0f) ? kDefaultMissileScope : missile.getScope();
    // Multiplying both sides by `direction` lets one comparison serve both bases. With -1, a
    // missile at 90 has passed a front at 100, since -90 is above -100; with 1 it would have to be
    // beyond 100.
    const bool arrived = missile.getCollisionType() == MissileCollisionType::Scope
                             ? Span::around(missile.getPositionX(), scope).contains(frontX)
                             : Util::isAbove(missile.getPositionX() * direction, frontX * direction);
    constexpr std::array kLingering{MissileType::DropThunder, MissileType::DropIceBolt, MissileType::DropMeteor,
                                    MissileType::FreyjaLure};
    // The lingering types still count as arrived, but are not marked for deletion.
    if (arrived && std::ranges::count(kLingering, missile.getType()) == 0) missile.setDelete(true);
    return arrived;
}

bool sweepsInto(Vec2 from, Vec2 to, const Rect& body) {
    const auto crosses = [&](Vec2 a, Vec2 b) {
        Vec2 crossing;
        return UtilMath::lineIntersection(from, to, a, b, crossing) == UtilMath::Intersection::Crossing;
    };
    const Vec2 topLeft{body.minX(), body.maxY()};
    // Only the left and the top edge are tested. For a body from 100 to 140 across and 50 to 90
    // up, a step from (90, 70) to (110, 70) crosses the left edge, while a step that stays wholly
    // inside the body crosses neither and is no hit.
    return crosses(body.origin(), topLeft) || crosses(topLeft, {body.maxX(), body.maxY()});
}

bool touches(const MissileBase& missile, Vec2 previousPosition, const CharacterBase& flyer) {
    // Only `Sweep` needs the previous position, as it tests the path of the last step; the others
    // look at where the missile is now. A type not named here never touches a flyer.
    switch (missile.getCollisionType()) {
        case MissileCollisionType::XSpan:
            return Util::isInMinMax(missile.getPositionX(), flyer.getPositionX(), flyer.getFrontX());
        case MissileCollisionType::Rect: return Util::isCollisionRect(missile.getRect(), flyer.getRect());
        case MissileCollisionType::Scope:
            return Span::around(missile.getPositionX(), missile.getScope()).overlaps(Span::bodyOf(flyer));
        case MissileCollisionType::Sweep: return sweepsInto(previousPosition, missile.getPosition(), flyer.getRect());
        default: return false;
    }
}

bool hitFirstFlyer(const CharacterList& flyers, MissileBase* missile, Vec2 previousPosition, bool againstUndead) {
    if (!canHit(missile)) return false;
    // At most one flyer is hit in a call, the first match in list order, which is the one nearest
    // the front as of the last sort.
    const auto found = std::ranges::find_if(flyers, [&](const CharacterBase* flyer) {
        return flyer->canAttackable() && touches(*missile, previousPosition, *flyer);
    });
    if (found == flyers.end()) return false;

    // The pointer is taken out before the damage is dealt, since a unit added to the list by a
    // death could leave `found` dangling.
    CharacterBase* flyer = *found;
    const MissileTemplate& row = missile->row();
    const bool einherjar = againstUndead && missile->isCritical() && row.class_ == kEinherjarShot;
    flyer->damageByMissile(missile->getDamageData(), missile,
                           einherjar ? HitKind::EinherjarCritical : hitKindOf(missile->isCritical()), false);
    if (row.buff_rate > 0 && Util::getRandom(100) <= row.buff_rate) {
        flyer->addBuff(row.buff1);
        flyer->addBuff(row.buff2);
    }
    // A missile of the piercing class is not marked, so it can hit again on a later call.
    if (row.class_ != kPiercesFlyers) missile->setDelete(true);
    return true;
}

}  // namespace

bool CharacterManager::checkDamageHumanCharactersByTower(TowerBase* tower) {
    return blastByTower(m_humans, tower, true);
}

bool CharacterManager::checkDamageUndeadCharactersByTower(TowerBase* tower) {
    return blastByTower(m_undead, tower, false);
}

bool CharacterManager::checkDamageHumanCharactersBySkill(const SkillTemplate* skill, CharacterBase* caster) {
    return blastBySkill(m_humans, skill, caster, true);
}

bool CharacterManager::checkDamageUndeadCharactersBySkill(const SkillTemplate* skill, CharacterBase* caster) {
    return blastBySkill(m_undead, skill, caster, false);
}

bool CharacterManager::checkDamageUndeadPortalByMissile(MissileBase* missile) {
    if (!canHit(missile) || !m_castle || m_castle->isDie()) return false;
    const Vec2 point{m_castle->getFrontX(), missile->getPositionY()};
    // This comes after the other tests because it may mark the missile as spent: one that meets a
    // fallen castle is left as it was.
    if (!strikesBase(*missile, point.x, 1)) return false;
    // Worked out from the castle's health before this hit, so it must precede `damageByMissile`.
    const float damage = missile->calculateAttackPowerPlusAddBuffDamage(missile->getAttackPower(), m_castle->getHPMax(),
                                                                        m_castle->getHP());
    m_castle->damageByMissile(missile, damage, hitKindOf(missile->isCritical()), point);
    missile->playImpactEffect();
    return true;
}

bool CharacterManager::checkDamageHumanTankByMissile(MissileBase* missile) {
    if (!canHit(missile) || !m_tank || m_tank->isDie() || missile->getDetailType() == kSparesWarMachine) return false;
    const Vec2 point{m_tank->getFrontX(), missile->getPositionY()};
    // The war machine is reached by missiles flying towards smaller x, hence -1.
    if (!strikesBase(*missile, point.x, -1)) return false;
    const float damage =
        missile->calculateAttackPowerPlusAddBuffDamage(missile->getAttackPower(), m_tank->getHPMax(), m_tank->getHP());
    m_tank->doDamage(damage, hitKindOf(missile->isCritical()), point);
    missile->playImpactEffectSky(point);
    return true;
}

bool CharacterManager::checkDamageUndeadFlyCharactersByMissile(MissileBase* missile, Vec2 previousPosition) {
    return hitFirstFlyer(m_flyingUndead, missile, previousPosition, true);
}

bool CharacterManager::checkDamageHumanFlyCharactersByMissile(MissileBase* missile, Vec2 previousPosition) {
    return hitFirstFlyer(m_flyingHumans, missile, previousPosition, false);
}
