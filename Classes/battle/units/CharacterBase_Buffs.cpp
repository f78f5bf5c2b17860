// What a unit lets happen to it: buffs, knock-backs and pushes, and its resistance to them.
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/CharacterParts.h"
#include "battle/units/UnitRules.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/TemplateManager.h"

namespace {

// Decides which buffs, knock-backs and pushes take hold of a unit, and answers questions about the
// buffs it holds. An incoming buff passes a chain of refusals in addBuff(), where resistance and
// equipment wards are rolled, and then reaches the unit's buff manager or, for a stun, its
// actions. Knock-backs and pushes use the same resistance roll, which also shows the text of a
// resisted effect. The buffs live in m_parts->buffs, and many queries here only forward to it.
constexpr TextId kKnockbackResisted{85024};
constexpr TextId kPushResisted{85025};

// The number of the Resist value is the index, so this list has to keep the order of that enum.
int getResistValue(const CharacterTemplate& row, Resist resist) {
    const std::array values{row.poison_resist,    row.fire_resist,   row.charmed_resist, row.fetter_resist,
                            row.stun_resist,      row.freeze_resist, row.slow_resist,    row.att_slow_resist,
                            row.knockback_resist, row.push_resist};
    return values[static_cast<std::size_t>(resist)];
}

// True means resisted, and by then the text is already on show, so this is no mere query. Below 1
// percent it never resists and from 100 up it always does, both without a roll; at 30 a roll of 12
// resists and one of 75 does not.
bool isStateResist(CharacterBase& unit, Resist resist, TextId text) {
    const int percent = getResistValue(unit.row(), resist);
    if (percent < 1 || (percent < 100 && Util::getRandom(100) > percent)) return false;
    unit.texts().playResistText(resist, text);
    return true;
}

// A range test on the enum: a type inserted between these two would count as equipment as well and
// get past isSuper() in addBuff().
bool isFromEquipment(const BuffTemplate& buff) {
    return buff.buffType() >= BuffType::AttackAniSpeedUp && buff.buffType() <= BuffType::EnterBenefitChance;
}

/// Falling, changing shape, rooted or invincible.
bool isImmovable(const CharacterBase& unit) {
    const ActionType action = unit.getNowActionType();
    return action == ActionType::Drop || action == ActionType::Transform || unit.isSuper() ||
           Util::isBelow(unit.getSpeed(), 0.0f);
}

}  // namespace

BuffManager& CharacterBase::getBuffManager() const {
    return m_parts->buffs;
}

// The order of the refusals matters, as some of them roll, show text or add a ward. skipResist
// leaves out only checkBuffResist(); death, invincibility and wards still refuse the buff.
void CharacterBase::addBuff(int buffId, BuffCasterData caster, bool skipResist) {
    // An id of 0 stands for no buff, so callers may pass a condition value on without testing it.
    if (buffId == 0 || !m_template || isDie() || row().isSnowSpore()) return;
    const BuffTemplate* buff = unitRules::findBuff(buffId);
    if (!engine::check(buff, "buff template 없으면 절대 안된다.!")) return;
    const bool debuff = buff->is(BuffType::Debuff);

    if (isSuper() && !isFromEquipment(*buff) && !GameDataManager::sharedGameDataManager()->isTutorial()) return;
    if (row().isBossType() && isGroggy()) return;
    if (debuff && !IsEndAniRigSet()) return;
    if (!skipResist && checkBuffResist(buff)) return;
    // A successful roll swallows this debuff and adds the ward through a nested addBuff(). While a
    // ward is held the roll fails, and the next line refuses the debuff instead.
    if (debuff && rollOptionBuff(optionChance::kAgainstDebuff, buffs::kDebuffWardType)) return;
    if (debuff && findBuffOnlyType(buffs::kDebuffWardType)) return;
    // A stun is never stored as a buff: it goes straight to the actions, and bosses and flyers
    // ignore it.
    if (buff->isStun()) {
        if (!row().isBossType() && !row().isFlyType() && m_parts->actions) m_parts->actions->stun(buff->getDuration(1));
        return;
    }
    if (debuff && m_parts->buffs.hasBuffProtectDebuff()) return;

    // A type already held is not added again. With grade 3 held, an incoming grade 3 or 4 renews
    // it and a grade 2 is lost; a poison stack grows whatever the grade. The caster is handed on
    // only with a new buff.
    Buff* held = findBuffSameType(BuffKey::of(*buff));
    if (!held) {
        m_parts->buffs.addReservedBuff(buff, caster);
    } else if (buff->isPoisonStack()) {
        held->addStack();
    } else if (buff->grade >= held->row().grade) {
        held->renew(buff);
    }
}

// The rate is a fraction, cut to whole percent: 0.25 gives 25, and a roll below 25 succeeds. True
// reports the roll, not that addBuff() accepted the buff.
bool CharacterBase::rollOptionBuff(ItemOptionType option, BuffType unlessHeld) {
    const int chance = static_cast<int>(m_parts->options.rate(option) * 100);
    if (chance <= 0 || Util::getRandom(100) >= chance || findBuffOnlyType(unlessHeld)) return false;
    addBuff(getOptionBuffId(option));
    return true;
}

// True means the buff is refused. The first kind that matches decides. For fetter, stun and freeze
// the unit's own immunity comes before the roll, so it shows no resist text.
bool CharacterBase::checkBuffResist(const BuffTemplate* buff) {
    if (!buff || !m_template) return false;
    const auto rolls = [&](Resist resist) { return isStateResist(*this, resist, buff->text1_id); };
    const bool onWave = isCreatedRusalkaWave();

    if (buff->isFetter() || buff->isWaterBall()) return row().isBossType() || onWave || rolls(Resist::Fetter);
    if (buff->isStun()) return row().isBeastDefender() || onWave || rolls(Resist::Stun);
    if (buff->isFreeze()) return isDamage() || onWave || rolls(Resist::Freeze);
    if (buff->isPoison() || buff->isPoisonStack()) return rolls(Resist::Poison);
    if (buff->isFire()) return rolls(Resist::Fire);
    if (buff->isSlow()) return rolls(Resist::Slow);
    if (buff->isAttackSlow()) return rolls(Resist::AttackSlow);
    // A kind not named so far has no resistance and passes.
    if (!buff->isCharmed()) return false;

    // When the roll or canTemptation() stops a charm, the change list type goes back to None as
    // well.
    if (!rolls(Resist::Charm) && canTemptation()) return onWave;
    setChangeListType(ChangeListType::None);
    return true;
}

// force skips invincibility, protection, rate and resistance, but a unit without HP or without the
// animation still stays put. Resistance is rolled last, so its text appears only for a blow that
// would have worked.
bool CharacterBase::canKnockback(bool byAttack, bool bySkill, int rate, bool force) {
    if (m_hp <= 0 || !hasKnockbackAni()) return false;
    if (force) return true;
    if (isImmovable(*this) || m_parts->buffs.hasBuffProtectKnockback() || (!byAttack && !bySkill)) return false;
    if (rate < Util::getRandom(100)) return false;
    return !isStateResist(*this, Resist::Knockback, kKnockbackResisted);
}

bool CharacterBase::canPush() {
    return m_hp > 0 && !isDie() && !isImmovable(*this) && !isStateResist(*this, Resist::Push, kPushResisted);
}

void CharacterBase::delBuff(BuffKey key) {
    m_parts->buffs.delBuff(key);
}

void CharacterBase::delAllBuff() {
    m_parts->buffs.setAllDelete(true);
}

void CharacterBase::delAllDebuff() {
    m_parts->buffs.setAllDebuffDelete();
}

Buff* CharacterBase::findBuffSameType(BuffKey key) const {
    return m_parts->buffs.findBuffSameType(key);
}

Buff* CharacterBase::findBuffOnlyType(BuffType type) const {
    return m_parts->buffs.findBuffOnlyType(type);
}

Buff* CharacterBase::findBuffAttackAniSpeedUpPerAttack() const {
    return m_parts->buffs.findBuffAttackAniSpeedPerAttack();
}

bool CharacterBase::hasPassiveAttraction() const {
    return m_parts->buffs.hasCharmed();
}

// The death worm is hidden by moving and needs no buff for it; canAttackable() treats both ways
// alike.
bool CharacterBase::hasPassiveHide() const {
    return (row().isDeathWorm() && getNowActionType() == ActionType::Move) || hasBuff(buffs::kHide);
}

bool CharacterBase::hasPoisonStackFull() const {
    const Buff* stack = findBuffSameType(buffs::kPoisonStack);
    return stack && stack->isFullStack();
}

// The second lookup can rely on a result, since hasPoisonStackFull() has just found the same buff.
int CharacterBase::getPoisonStackConditonVaule() const {
    return hasPoisonStackFull() ? findBuffSameType(buffs::kPoisonStack)->getConditionValue(0) : 0;
}

bool CharacterBase::isDefending() const {
    return isDefenseType() && hasPassiveDefense();
}

bool CharacterBase::isEinherjarDefending() const {
    return (row().isEinherjarDefender() || row().isEinherjarBerserkerDefender()) && hasPassiveDefense();
}

bool CharacterBase::canTemptation() const {
    return !row().isBossType() && !row().isCatapult() && !m_parts->buffs.hasBuffImmunityAll();
}

// The reservation ends even if addBuff() refuses the buff, for instance because the unit is dead.
void CharacterBase::addFranticPassive() {
    m_reservedFrantic = false;
    addBuff(TemplateManager::sharedTemplateManager()->getBuffFranticID());
}

// The unit table names no fever skill, so a fever changes a unit's animation and nothing else.
void CharacterBase::addFeverBuff() {}
void CharacterBase::delFeverBuff() {}

void CharacterBase::startPassiveSkill() {
    if (m_inGame) m_parts->passives.startPassiveSkill();
}

// The id only has to be positive; the answer is whether a target stands within attack range. At x
// 500 with a range of 120, a unit looking right scans 500 to 620 and one looking left 380 to 500,
// so from never exceeds to.
bool CharacterBase::HasNextSkill(int nextSkillId) const {
    if (nextSkillId < 1) return false;
    const auto* units = CharacterManager::sharedCharacterManager();
    const auto* towers = TowerManager::sharedTowerManager();
    // An eagle's x is relative to its parent, so the parent's is added before comparing it with
    // other units.
    const float x = getPositionX() + (row().isBeastEagle() ? getParentPos().x : 0);
    const bool looksRight = m_humanTeam || (row().isGargoyle() && isFaceRight());
    const float from = looksRight ? x : x - calculateAttackRange();
    const float to = looksRight ? x + calculateAttackRange() : x;

    if (m_humanTeam) {
        return units->isUndeadCharacterInScope(from, to) ||
               (canAttackAir() && units->isFlyUndeadCharacterInScope(from, to)) ||
               towers->isUndeadTowerInScope(this, from, to) || units->IsUndeadCastleInScope(to);
    }
    return units->isHumanCharacterInScope(from, to) ||
           (canAttackAir() && units->isFlyHumanCharacterInScope(from, to)) ||
           towers->isHumanTowerInScope(this, from, to) || units->IsHumanTankInScope(from, to);
}
