// Landing a strike, rolling its damage, and firing missiles.
#include "battle/actions/ActionBase.h"
#include "battle/actions/ActionRules.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/towers/TowerManager.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"

using namespace actions;
using namespace engine;

namespace {

constexpr float kGolemAirReach = 50;
constexpr ItemOptionType kAttackBenefitOption{14};
constexpr ItemOptionType kAttackBarrierOption{17};

// An add-damage buff's "kind" says whom it spares, and its "class" what its value is a share of.
struct Spared {
    bool bosses = false;
    bool buildings = false;
    bool heroes = false;
};
// The buff's kind is the index into this table, so the order of the rows matters: kind 0 spares
// nobody, kind 4 spares bosses and buildings.
constexpr std::array<Spared, 8> kSparedByKind{{
    {},
    {.bosses = true},
    {.buildings = true},
    {.heroes = true},
    {.bosses = true, .buildings = true},
    {.bosses = true, .heroes = true},
    {.buildings = true, .heroes = true},
    {.bosses = true, .buildings = true, .heroes = true},
}};
// The numbers are compared with the class in the buff's row. A class outside 1 to 4 adds no
// damage.
enum class AddDamage { OfMaxHP = 1, OfHP = 2, OfLostHP = 3, Flat = 4 };

// Missile classes that are lobbed in a way of their own.
enum class Lob {
    // These are matched against the missile's detail type in `aimParabola`. A type that is not
    // listed keeps the usual arc.
    Overshoot = 3,
    CatapultStone = 26,
    Flat = 31,
    CatapultIce = 54,
    CatapultBomb = 57,
    CatapultThunder = 58,
    FixedDistance = 60,
    BeyondTarget = 73,
};
constexpr float kUsualArc = 30;
constexpr int kLowMissileClass = 62;
constexpr int kLowMissileZ = 47;

bool skipAddDamage(int kind, const CharacterBase* victim, bool onBuilding) {
    // A kind outside the table spares nobody, so the damage is added.
    if (kind < 0 || kind >= std::ssize(kSparedByKind)) return false;
    const Spared& spared = kSparedByKind[kind];
    if (spared.buildings && onBuilding) return true;
    // A hit on a building comes with a null victim, so the boss and hero columns have no say
    // there.
    return victim && ((spared.bosses && victim->row().isBossType()) || (spared.heroes && victim->row().isHumanType()));
}

float optionRate(const CharacterBase& unit, ItemOptionType type) {
    return unit.getItemOptionValue(type, ItemOptionValueType::Rate);
}

float optionFlat(const CharacterBase& unit, ItemOptionType type) {
    return unit.getItemOptionValue(type, ItemOptionValueType::Flat);
}

void rollItemBuff(CharacterBase& unit, ItemOptionType option, BuffType blockedBy) {
    // The rate is a fraction and the chance a whole percentage: 0.25 becomes 25, and a draw below
    // 25 succeeds. Without a chance nothing is drawn.
    const int chance = static_cast<int>(optionRate(unit, option) * 100);
    if (chance <= 0 || Util::getRandom(100) >= chance) return;
    // The blocking buff is looked up after the draw, so a blocked unit uses up a random number all
    // the same.
    if (!unit.findBuffOnlyType(blockedBy)) unit.addBuff(unit.getOptionBuffId(option));
}

float scopeOf(const SkillTemplate& skill, const CharacterBase& unit) {
    return static_cast<float>(skill.getScope(unit.getLevel()));
}

/// Later impacts of one animation are set off a little, so that their numbers do not cover one another.
Vec2 buildingHitPoint(const CharacterBase& attacker, float frontX, float height, int hitIndex) {
    // The number appears at half the attacker's height, or at the building's top if that is lower:
    // an attacker 80 high hits a building 200 high at 40 above its own y.
    const Vec2 point{frontX, attacker.getPositionY() + std::min(height, attacker.getHeight() / 2)};
    // The shift does not grow with the index: impacts 1 and 2 land on the same point.
    return hitIndex > 0 ? point + Vec2{3 * ahead(attacker), 3} : point;
}

float catapultTargetX(const CharacterBase& unit) {
    const float x = unit.getPositionX();
    // The minimum range cuts off the near end: at x 800 with ranges 500 and 150, humans from 300
    // to 650 qualify. If nobody is there, the shot goes to the war machine.
    const CharacterList inRange =
        units().getHumanCharactersInScope(x - unit.calculateAttackRange(), x - unit.getAttackRangeMin());
    return inRange.empty() ? UtilGame::getHumanTankPosX() : inRange.front()->getPositionX();
}

}  // namespace

// The owner's skill and `m_critical` must be set before this runs, since each part below reads
// them. `m_hitCount` starts again at 0 for each strike and is carried from one part to the next.
void ActionBase::checkDamage(int hitIndex) {
    if (!m_skill) return;
    const Vec2 position = m_owner->getPosition();
    const float extent = m_owner->calculateAttackRange() + m_skill->add_att_range;
    const bool human = m_owner->isHumanTeam();
    // The human team strikes to the right whatever way the unit faces, the other team strikes the
    // way it faces. At x 100 with an extent of 60, that is 160 or 40, plus the slack outwards.
    const float reach =
        human || m_owner->isFaceRight() ? position.x + extent + kStrikeSlack : position.x - extent - kStrikeSlack;
    m_hitCount = 0;

    // Flyers are struck before ground units, and their hits go into the same `m_hitCount`.
    if (human && m_owner->row().isGolem()) {
        checkDamageByUndeadFlyCharacters(position, kGolemAirReach);
    } else if (human && classOf(*m_skill) == SkillClass::AirSweep) {
        // The scope is read at level 1, not at the owner's level.
        checkDamageByUndeadFlyCharacters(position, static_cast<float>(m_skill->getScope(1)));
    }

    const bool full = human ? checkDamageByUndeadCharacter(position, reach, hitIndex)
                            : checkDamageByHumanCharacter(position, reach, hitIndex);
    // The order decides who shields whom: towers are tried when the units have not filled the
    // count, and the castle or the war machine when the towers have not ended the strike either.
    if (full || TowerManager::sharedTowerManager()->checkDamageByCharacter(m_owner, m_skill, position, reach, hitIndex,
                                                                           m_critical, m_hitCount)) {
        return;
    }
    if (human) {
        checkDamageByUndeadPortal(position, reach, hitIndex);
    } else {
        checkDamageByHumanTank(position, reach, hitIndex);
    }
}

// Works on fronts between `start` and `reach`. With a count of 3, the third victim makes it answer
// true, and `checkDamage` then leaves towers and castle alone.
bool ActionBase::checkDamageByUndeadCharacter(Vec2 position, float reach, int hitIndex) {
    if (!m_skill) return false;
    const float scope = scopeOf(*m_skill, *m_owner);
    const bool centered = shapeOf(*m_skill) == StrikeShape::Centered;
    const float start = centered ? position.x - scope / 2 : position.x;
    // A centered strike drops the reach it was given and spans the scope around the unit: at x 100
    // with scope 60 it covers 70 to 130.
    if (centered) reach = position.x + scope / 2;
    if (shapeOf(*m_skill) == StrikeShape::ExtendedLine) reach += scope;

    HitKind kind = hitKindOf(m_critical);
    if (m_critical && m_owner->row().isEinherjarSeries()) kind = HitKind::EinherjarCritical;
    // Thunder comes last and so replaces either critical kind. The critical multiplier is not
    // lost, as `rollDamage` goes by `m_critical` and not by the kind.
    if (m_owner->row().isThor()) kind = HitKind::Thunder;

    // The loop runs over a copy, because a hit can change the live list while it is being walked.
    for (CharacterBase* enemy : CharacterList(units().getUndeadCharacters())) {
        const float front = enemy->getFrontX();
        if (!enemy->canAttackable() || Util::isOver(start, front) || !Util::isInMinMax(front, start, reach)) continue;
        hitGroundUnit(*enemy, hitIndex, kind);
        if (++m_hitCount >= m_skill->m_attackCount) return true;
    }
    return false;
}

bool ActionBase::checkDamageByHumanCharacter(Vec2 position, float reach, int hitIndex) {
    if (!m_skill) return false;
    const float scope = scopeOf(*m_skill, *m_owner);
    const bool spin = m_skill->isJormungandSpin();
    const auto isHit = [&](const CharacterBase& human) {
        const float x = human.getPositionX();
        const float front = human.getFrontX();
        // A unit facing right has passed a human when it is beyond the human's front. One facing
        // left has passed a human when the human's back edge lies beyond it. This also cuts the
        // rear part off a centered strike.
        const bool behind = m_owner->isFaceRight() ? Util::isOver(position.x, front)
                                                   : Util::isOver(x - human.getWidthHalfBack(), position.x);
        if (behind) return false;
        switch (shapeOf(*m_skill)) {
            // The centered shape measures the middle of the human, the two line shapes measure the
            // front.
            case StrikeShape::Centered: return Util::isInMinMax(x, position.x - scope / 2, position.x + scope / 2);
            case StrikeShape::ExtendedLine:
                return Util::isInMinMax(front, position.x, reach + facing(*m_owner) * scope);
            default: return Util::isInMinMax(front, reach, position.x);
        }
    };

    for (CharacterBase* human : CharacterList(units().getHumanCharacters())) {
        // A spin passes over humans for whom `isDamage` already holds, and they take no place in
        // the count.
        if (!human->canAttackable() || (spin && human->isDamage()) || !isHit(*human)) continue;
        // Humans other than bosses are taken off the field without any damage roll. A boss takes
        // an ordinary hit instead, and both count as victims.
        if (classOf(*m_skill) == SkillClass::SoulRemoval && !human->row().isBossType()) {
            unitRules::leaveField(*human);
            playGhostEffect(human->getPosition());
        } else {
            hitGroundUnit(*human, hitIndex, spin ? HitKind::Spin : hitKindOf(m_critical));
        }
        if (++m_hitCount >= m_skill->m_attackCount) return true;
    }
    return false;
}

// Needs `m_critical` to be settled beforehand. Strikes and missiles both come through here, so a
// new damage rate added here reaches both.
DamageData ActionBase::rollDamage(float minimum, float maximum) {
    return {.attackPower = calculateAttackPower(minimum, maximum),
            .bossAddDamageRate = calculateBossAddDamageRate(),
            .humanUnitAddDamageRate = calculateHumanUnitAddDamageRate(),
            .criticalDamageRate = calculateCriticalDamageRate()};
}

// Rolled anew for each victim, while the critical result is shared by the whole strike. The attack
// power is drawn before the add damage, and swapping them would change what each gets from the
// shared generator.
DamageData ActionBase::rollHit(const CharacterBase& victim, int strengthenLevel) {
    const int level = m_owner->getLevel();
    DamageData hit = rollDamage(m_skill->getAttackPowerMin(level, strengthenLevel),
                                m_skill->getAttackPowerMax(level, strengthenLevel));
    // The victim's HP is read before the hit lands, so a share of the lost HP does not include
    // this hit.
    hit.addDamage = calculateAddDamage(m_skill->add_buff_rate, m_skill->add_buff, &victim, false, victim.getHPMax(),
                                       victim.getHP());
    return hit;
}

// Damage goes first, because `doKnockbackAndPush` leaves a victim alone that the hit has killed.
void ActionBase::hitGroundUnit(CharacterBase& victim, int hitIndex, HitKind kind) {
    const SkillTemplate& skill = *m_skill;
    const DamageData hit = rollHit(victim, m_owner->getStrengthenLevel());
    victim.damageByCharacter(hit, m_owner, hitIndex, kind, skill.knockback_big);
    doKnockbackAndPush(&victim, victim.getPosition(), skill.push, kind, static_cast<int>(skill.knockback_rate),
                       skill.knockback_big, skill.knockback_force);

    // The buffs of the dragon defender's appearance are for itself.
    if (skill.isDragonDefenderAppearance() || !rollChance(skill.buff_rate)) return;
    const BuffCasterData caster{static_cast<int>(MissileOwnerType::Character), m_owner->getLevel(),
                                m_owner->getStrengthenLevel()};
    victim.addBuff(skill.buff1, caster);
    victim.addBuff(skill.buff2, caster);
}

// Differs from a hit on the ground: attack power is read at strengthen level 0, the knockback is a
// big one but never forced, and the skill's buffs are not applied.
void ActionBase::hitFlyer(CharacterBase& victim) {
    const SkillTemplate& skill = *m_skill;
    const HitKind kind = m_owner->row().isThor() ? HitKind::Thunder : hitKindOf(m_critical);
    victim.damageByCharacter(rollHit(victim, 0), m_owner, 0, kind, true);
    doKnockbackAndPush(&victim, victim.getPosition(), skill.push, kind, static_cast<int>(skill.knockback_rate), true,
                       false);
}

bool ActionBase::checkDamageByUndeadFlyCharacters(Vec2 position, float extraReach) {
    if (!m_skill) return false;
    // Asked before the loop, since the loop tests the count after a hit and would strike one flyer
    // too many.
    if (m_hitCount >= m_skill->m_attackCount) return true;
    // Added up to the right of the unit: at x 100 with a range of 60, a golem gets 210 plus the
    // slack.
    const float reach = position.x + m_owner->calculateAttackRange() + kStrikeSlack + extraReach;
    for (CharacterBase* flyer : CharacterList(units().getUndeadFlyCharacters())) {
        if (!flyer->canAttackable() || !Util::isInMinMax(flyer->getFrontX(), position.x, reach)) continue;
        hitFlyer(*flyer);
        if (++m_hitCount >= m_skill->m_attackCount) return true;
    }
    return false;
}

bool ActionBase::checkDamageByHumanFlyCharacters(Vec2 position, float extraReach) {
    if (!m_skill) return false;
    const float reach = position.x - m_owner->calculateAttackRange() + kStrikeSlack - extraReach;
    // At most one flyer is hit and `m_hitCount` stays as it was. The list needs no copy because
    // the loop ends with the first hit.
    for (CharacterBase* flyer : units().getHumanFlyCharacters()) {
        if (!flyer->canAttackable() || !Util::isInMinMax(flyer->getFrontX(), reach, position.x)) continue;
        hitFlyer(*flyer);
        return true;
    }
    return false;
}

// The attack power is a fixed value here, with no draw between minimum and maximum and no item,
// buff or critical rate. A critical hit reaches the building as its `HitKind`.
float ActionBase::rollBuildingDamage(double hpMax, double hp) {
    const float power = m_skill->getAttackPower(m_owner->getLevel(), 0);
    return power + calculateAddDamage(m_skill->add_buff_rate, m_skill->add_buff, nullptr, true, hpMax, hp);
}

bool ActionBase::checkDamageByUndeadPortal(Vec2 position, float reach, int hitIndex) {
    UndeadPortal* castle = units().getUndeadPortal();
    if (!m_skill || !castle || castle->isDie()) return false;
    // Buildings take the scope into account for the centered shape alone. An extended line keeps
    // the reach it came with.
    if (shapeOf(*m_skill) == StrikeShape::Centered) reach = position.x + scopeOf(*m_skill, *m_owner) / 2;
    if (!Util::isAbove(reach, castle->getFrontX())) return false;

    const float damage = rollBuildingDamage(castle->getHPMax(), castle->getHP());
    castle->damageByCharacter(m_owner, damage, hitKindOf(m_critical),
                              buildingHitPoint(*m_owner, castle->getFrontX(), castle->getHeight(), hitIndex));
    return true;
}

bool ActionBase::checkDamageByHumanTank(Vec2 position, float reach, int hitIndex) {
    HumanTank* tank = units().getHumanTank();
    if (!m_skill || !tank || tank->isDie()) return false;
    if (shapeOf(*m_skill) == StrikeShape::Centered) reach = position.x - scopeOf(*m_skill, *m_owner) / 2;
    // Both must hold: the attacker has not yet passed the middle of the machine, and its reach
    // gets as far as the machine's front.
    if (!Util::isAbove(position.x, tank->getPositionX()) || !Util::isBelow(reach, tank->getFrontX())) return false;

    const float damage = rollBuildingDamage(tank->getHPMax(), tank->getHP());
    tank->doDamage(damage, hitKindOf(m_critical),
                   buildingHitPoint(*m_owner, tank->getFrontX(), tank->getHeight(), hitIndex));
    return true;
}

// A victim is either knocked back or pushed, not both. The push is tried when the knockback fails.
void ActionBase::doKnockbackAndPush(CharacterBase* victim, Vec2 victimPosition, float pushDistance, HitKind kind,
                                    int knockbackRate, bool big, bool force) {
    if (victim->isDie()) return;
    // The plain critical kind alone is reported as critical here. Thunder, spin and Einherjar hits
    // are not, even when `m_critical` is set.
    if (victim->canKnockback(kind == HitKind::Critical, force, knockbackRate)) {
        victim->playAction(ActionType::Damage, ActionArgument::knockback(big));
        return;
    }
    // The push values come from the skill, so without one there is no push. The chance is drawn
    // last, for victims that can be pushed.
    if (!m_skill || !victim->canPush() || !rollAtMost(m_skill->push_rate)) return;

    // With both a duration and a speed the victim slides. Otherwise it is moved by `pushDistance`
    // at once.
    if (m_skill->push_duration > 0 && m_skill->push_speed > 0) {
        victim->startPush(m_skill->push_duration, m_skill->push_speed);
    } else if (victim->isFaceRight()) {
        victim->setPositionX(victimPosition.x - pushDistance);
    } else if (Util::isUnder(victimPosition.x + pushDistance + victim->getWidthHalfBack(), scrollWidth())) {
        victim->setPositionX(victimPosition.x + pushDistance);
    }
}

float ActionBase::calculateAttackPower(float minimum, float maximum) {
    const float add = optionFlat(*m_owner, ItemOptionType::AttackPower);
    const float rate = optionRate(*m_owner, ItemOptionType::AttackPower);
    const float low = (minimum + add) * rate;
    const float high = (maximum + add) * rate;
    // The added 1 makes the maximum reachable and keeps the bound above 0 when both ends are
    // equal. With 100 to 120, add 10 and rate 1.5, the ends are 165 and 195 and the draw is out of
    // 31.
    const int draw = Util::getRandom(static_cast<int>(high - low) + 1);
    const float power = (low + static_cast<float>(draw)) * m_owner->getBuffAttackPowerRate();

    if (m_owner->isHumanTeam()) {
        // The records take the power before critical and add damage.
        if (m_owner->row().isHumanType()) game().setLogUnitMaxDamage(m_owner->getDetailType(), static_cast<int>(power));
        if (m_owner->row().isBossType()) game().setLogNumenMaxDamage(static_cast<int>(power));
    }
    return power;
}

float ActionBase::calculateBossAddDamageRate() const {
    // Both rates are centered on 1, so their bonuses are added, not multiplied: 1.2 and 1.3 give
    // 1.5, not 1.56.
    return optionRate(*m_owner, ItemOptionType::BossAddDamage) + (m_owner->getBuffBossAddDamageRate() - 1);
}

float ActionBase::calculateHumanUnitAddDamageRate() const {
    return optionRate(*m_owner, ItemOptionType::HumanUnitAddDamage) + (m_owner->getBuffHumanUnitAddDamageRate() - 1);
}

float ActionBase::calculateCriticalDamageRate() const {
    if (!m_critical) return 1;
    const float base = m_skill ? m_skill->getCritical(m_owner->getLevel(), m_owner->getStrengthenLevel()) : 1;
    // Here the rates are multiplied: 2 with 1.5 and 1.1 gives 3.3. Without a skill the base is 1.
    return base * optionRate(*m_owner, ItemOptionType::CriticalDamage) * m_owner->getBuffCriticalDamageRate();
}

float ActionBase::calculateFinalCriticalRate() const {
    const float base = m_skill ? m_skill->getCriticalRate(m_owner->getLevel()) : 0;
    // The result is in percent, and the flat bonus is added before the rates apply: (10 + 5) *
    // 1.25 gives 18.75 with a buff rate of 1.
    return (base + optionFlat(*m_owner, ItemOptionType::CriticalRate)) *
           optionRate(*m_owner, ItemOptionType::CriticalRate) * m_owner->getBuffAddCriticalRate();
}

void ActionBase::rollCritical() {
    // The fraction is cut off, so 18.75 counts as 18 and anything under 1 never succeeds. The rate
    // depends on `m_skill`, which must be chosen first.
    m_critical = Util::getRandom(100) < static_cast<int>(calculateFinalCriticalRate());
    // The tutorial overrides the result after the draw, so the generator advances as usual.
    if (CookieManager::sharedCookieManager()->isFlag() && isTutorial()) m_critical = false;
}

void ActionBase::rollItemBuffs(bool appearance) {
    rollItemBuff(*m_owner, kAttackBenefitOption, BuffType::AttackBenefitChance);
    if (!appearance) rollItemBuff(*m_owner, kAttackBarrierOption, BuffType::AttackBarrierChance);
}

float ActionBase::calculateAddDamage(int rate, int buffId, const CharacterBase* victim, bool onBuilding, double hpMax,
                                     double hp) {
    // A skill without such a buff costs no draw.
    if (buffId == 0 || !rollChance(rate)) return 0;
    const BuffTemplate* buff = tables().findBuffTemplate(buffId);
    if (!buff || skipAddDamage(buff->kind, victim, onBuilding)) return 0;

    // The percentage is read at level 1 and strengthen level 0 whoever strikes, whereas the flat
    // amount below grows with the owner. A value of 5 against 500 of 2000 HP gives 100 of the
    // maximum, 25 of the current or 75 of the lost HP.
    const double share = buff->getValue(1, 0) / 100;
    switch (AddDamage{buff->class_}) {
        case AddDamage::OfMaxHP: return static_cast<float>(hpMax * share);
        case AddDamage::OfHP: return static_cast<float>(hp * share);
        case AddDamage::OfLostHP: return static_cast<float>((hpMax - hp) * share);
        case AddDamage::Flat:
            return static_cast<float>(buff->getValue(m_owner->getLevel(), m_owner->getStrengthenLevel()));
    }
    return 0;
}

MissileBase* ActionBase::createMissile(int missileId, Vec2 position, int volleyIndex, bool reserved) {
    const MissileTemplate* row = m_skill ? tables().findMissileTemplate(missileId) : nullptr;
    if (!row) return nullptr;

    const int level = m_owner->getLevel();
    const int strengthenLevel = m_owner->getStrengthenLevel();
    // Power and critical result are fixed at the moment of firing, so what happens to the shooter
    // later does not alter them. The add damage is not part of this data.
    MissileOwnerData shooter{
        .ownerType = MissileOwnerType::Character,
        .level = level,
        .strengthenLevel = strengthenLevel,
        .grade = m_owner->getGrade(),
        .humanTeam = m_owner->isHumanTeam(),
        .critical = m_critical,
        .volleyIndex = volleyIndex,
        .damage =
            rollDamage(row->getAttackPowerMin(level, strengthenLevel), row->getAttackPowerMax(level, strengthenLevel)),
    };

    int drawOrder = UtilGame::getDrawOrderUnitEffect(m_owner->getLineIndex());
    if (row->class_ == kLowMissileClass) drawOrder = kLowMissileZ;
    // Comes last, so for these two units it wins over the low missile class as well.
    if (m_owner->row().isGargoyle() || m_owner->row().isProtectGod()) drawOrder = battlefield::kMissileZ;

    MissileBase* missile = MissileManager::sharedMissileManager()->createMissile(
        row, shooter, position, m_owner->isFaceRight(), drawOrder, reserved);
    if (missile) aimMissile(*missile, position, volleyIndex);
    return missile;
}

// Expects a current skill, which `createMissile` has already checked. The skill's class goes
// before the missile's type, so a lobbed missile fired as a fan is aimed as a fan.
void ActionBase::aimMissile(MissileBase& missile, Vec2 position, int volleyIndex) const {
    constexpr float kAirShotDrop = 5;
    constexpr float kFanStepDegrees = 10;

    if (classOf(*m_skill) == SkillClass::AirShot) {
        missile.setPositionY(missile.getPositionY() - kAirShotDrop);
        missile.setAirTargetPos(m_target.position);
    } else if (classOf(*m_skill) == SkillClass::MissileFan) {
        // Missile 1 flies level, with 0 and 2 at 10 degrees to either side. The target lies at the
        // missile's own distance, whatever the unit was aiming at.
        const float angle = toRadians(static_cast<float>(volleyIndex - 1) * kFanStepDegrees);
        const Vec2 direction{ahead(*m_owner) * std::cos(angle), std::sin(angle)};
        missile.setAirTargetPos(position + direction * missile.row().att_distance);
    } else if (missile.getType() == MissileType::Parabola) {
        aimParabola(missile);
    }
}

void ActionBase::aimParabola(MissileBase& missile) const {
    const auto& row = m_owner->row();
    const auto offset = static_cast<float>(m_skill->autotarget_x_pos);
    // Works on a copy of the target chosen earlier. Most cases move its x and leave its y.
    Vec2 target = m_target.position;
    float arc = kUsualArc;

    switch (Lob{missile.getDetailType()}) {
        case Lob::Overshoot:
            target.x += ahead(*m_owner) * 30;
            arc = 100;
            break;
        case Lob::CatapultStone:
        case Lob::CatapultIce:
        case Lob::CatapultBomb:
        // The target is looked up again at firing, since the humans may have moved since the
        // attack was chosen.
        case Lob::CatapultThunder: target.x = catapultTargetX(*m_owner); break;
        case Lob::Flat: arc = 0; break;
        // Measured from the unit itself, so the x of the chosen target plays no part.
        case Lob::FixedDistance: target.x = m_owner->getPositionX() + facing(*m_owner) * offset; break;
        case Lob::BeyondTarget: target.x += facing(*m_owner) * m_skill->distance; break;
        default:
            if (row.isCatapultSnowBall() || row.isCatapultSpiderEgg() || row.isCatapultSpore()) {
                // Goes to the left of the unit without regard to its facing.
                target.x = m_owner->getPositionX() - offset;
            }
    }
    missile.setParabola(target, arc);
}
