/*
 * Holds the buffs of one unit and turns them into rates, icons and a tint. A buff enters through
 * the queue, which update drains, or at once through addBuff; either way it is created or changes
 * the live buff of the same key. An ended buff stays in the list until update erases it as its
 * last act, so lookups go through findLive, which skips it, while the rates choose for themselves.
 */
#include "battle/units/BuffManager.h"

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/UnitRules.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace {

using Row = BuffTemplate;

constexpr float kIconSpacing = 16;
constexpr float kIconLift = 15;

float percentOf(const Buff& buff) {
    return static_cast<float>(buff.row().getValue(1, 0));
}

}  // namespace

template <class Visit>
void BuffManager::forEach(Visit visit) {
    // Goes by index and reads the size again on each turn, because a visit may add a buff and make
    // the vector move its storage.
    for (std::size_t i = 0; i < m_buffs.size(); ++i) visit(*m_buffs[i]);
}

template <class Test>
Buff* BuffManager::findLive(Test test) const {
    for (const auto& buff : m_buffs) {
        if (!buff->isDelete() && std::invoke(test, buff->row())) return buff.get();
    }
    return nullptr;
}

void BuffManager::update(float dt) {
    if (!GameManager::sharedGameManager()->isPlaying()) return;
    while (!m_reserved.empty()) {
        const auto [row, caster] = m_reserved.front();
        m_reserved.pop_front();
        // A weaker row is dropped: with grade 3 held, a waiting grade 2 is lost, while grade 3 or
        // 4 renews the held buff.
        Buff* held = findBuffSameType(BuffKey::of(*row));
        if (!held) {
            create(row, caster);
        } else if (row->grade >= held->row().grade) {
            held->renew(row);
        }
    }
    forEach([dt](Buff& buff) { buff.update(dt); });
    // Erased only after the walk, since a buff that ends inside its own update must not be
    // destroyed while that code still runs.
    std::erase_if(m_buffs, [](const auto& buff) { return buff->isDelete(); });
}

// Compares no grades: a poison stack gains a stack, and another live buff of the same key takes
// the new row, even a lower one, and restarts its duration. An unknown id is ignored.
void BuffManager::addBuff(int buffId, BuffCasterData caster) {
    const Row* row = unitRules::findBuff(buffId);
    if (!row) return;
    Buff* held = findBuffSameType(BuffKey::of(*row));
    if (!held) {
        create(row, caster);
    } else if (row->isPoisonStack()) {
        held->addStack();
    } else {
        held->setBuffTemplate(row);
        held->refreshDuration();
    }
}

void BuffManager::create(const Row* row, BuffCasterData caster) {
    // Listed first, so that its start already sees the rates that it changes.
    m_buffs.emplace_back(std::make_unique<Buff>())->init(this, &m_owner, row, caster);
}

void BuffManager::delBuff(BuffKey key) {
    forEach([key](Buff& buff) {
        if (BuffKey::of(buff.row()) == key) buff.endBuff(false);
    });
}

void BuffManager::setAllDelete(bool force) {
    engine::log("[BuffManager::setAllDelete]");
    forEach([force](Buff& buff) { buff.endBuff(force); });
}

void BuffManager::setAllDebuffDelete() {
    forEach([](Buff& buff) {
        if (buff.isDebuff()) buff.endBuff(false);
    });
}

// The queue goes first, so a waiting buff cannot start on the body later. A full stack and the
// passives for rebirth and transformation are spared.
void BuffManager::endAtDeath() {
    m_reserved.clear();
    forEach([](Buff& buff) {
        const Row& row = buff.row();
        if (!buff.isFullStack() && !row.isPassiveRebirth() && !row.isPassiveDieTransform()) buff.endBuff(false);
    });
}

void BuffManager::delAll() {
    // Clearing the list bypasses endBuff, so the icons have to be released by hand first.
    for (const auto& buff : m_buffs) buff->releaseSpriteState();
    m_buffs.clear();
    m_reserved.clear();
    m_stateCount = 0;
}

Buff* BuffManager::find(Kind kind) const {
    return findLive(kind);
}

Buff* BuffManager::findBuffSameType(BuffKey key) const {
    return findLive([key](const Row& row) { return BuffKey::of(row) == key; });
}

Buff* BuffManager::findBuffOnlyType(BuffType type) const {
    return findLive([type](const Row& row) { return row.is(type); });
}

// Adds percentages instead of multiplying factors: +30 and -10 make 120, so 1.2. The sign comes
// from the row, and a row that passes both tests counts once.
float BuffManager::sumRate(Kind raising, Kind lowering) const {
    float percent = 100;
    for (const auto& buff : m_buffs) {
        if ((buff->row().*raising)() || (lowering && (buff->row().*lowering)())) percent += percentOf(*buff);
    }
    return percent * 0.01f;
}

// The first match alone counts, ended or not: +20 followed by +50 gives 1.2.
float BuffManager::firstRate(Kind kind) const {
    for (const auto& buff : m_buffs) {
        if ((buff->row().*kind)()) return (100 + percentOf(*buff)) * 0.01f;
    }
    return 1;
}

float BuffManager::getAttackPowerRate() const {
    return sumRate(&Row::isBuffAddAttackPowerRate, &Row::isDebuffMinusAttackPowerRate);
}

float BuffManager::getDamageRate() const {
    return sumRate(&Row::isDebuffAddDamage, &Row::isBuffMinusDamage);
}

float BuffManager::getDefensivePowerRate() const {
    return sumRate(&Row::isBuffAddDefensivePowerRate, &Row::isDebuffMinusDefensivePowerRate);
}

float BuffManager::getCritialDamageRate() const {
    return sumRate(&Row::isBuffAddCriticalDamageRate);
}

float BuffManager::getBossAddDamageRate() const {
    return sumRate(&Row::isBuffAddBossAddDamageRate);
}

float BuffManager::getHumanUnitAddDamageRate() const {
    return sumRate(&Row::isBuffAddHumanUnitAddDamageRate);
}

float BuffManager::getSkillRate() const {
    return firstRate(&Row::isBuffAddSkillRate);
}

float BuffManager::getAddCriticalRate() const {
    return firstRate(&Row::isBuffAddCriticalRate);
}

float BuffManager::getAttackDelayRate() const {
    int percent = 0;
    for (const auto& buff : m_buffs) {
        if (buff->row().isBuffAttackDelayDown() || buff->row().isDebuffAttackDelayUp()) {
            // Cut to a whole number after each buff, not at the end: two values of 12.5 would go
            // to 12, then 24, and give 1.24.
            percent = static_cast<int>(static_cast<float>(percent) + percentOf(*buff));
        }
    }
    return static_cast<float>(100 + percent) * 0.01f;
}

float BuffManager::getMoveSpeedRate() const {
    float percent = 100;
    for (const auto& buff : m_buffs) {
        // An ended buff stops counting at once here, without waiting to be erased.
        if (buff->isDelete()) continue;
        if (buff->row().isBuffAddMoveSpeedRate() || buff->row().isSlow()) percent += percentOf(*buff);
    }
    return percent * 0.01f;
}

float BuffManager::getAttackAniSpeedRate() const {
    float percent = 100;
    for (const auto& buff : m_buffs) {
        if (buff->isDelete()) continue;
        const Row& row = buff->row();
        if (row.isBuffAttackAniSpeedUpPerAttack() || row.isBuffRusalkAttackAniSpeedUp()) {
            percent += buff->getFinalValue();
        } else if (row.isBuffAttackAniSpeedUp() || row.isAttackSlow()) {
            percent += percentOf(*buff);
        }
    }
    return percent * 0.01f;
}

void BuffManager::refreshStateSprite() {
    // An odd row has its middle icon over the unit, an even one its middle gap.
    const int half = m_stateCount / 2;
    // Three icons start at -16 and stand at -16, 0 and 16; four start at -32 + 8 and stand at -24,
    // -8, 8 and 24.
    float x = -kIconSpacing * static_cast<float>(half);
    if (m_stateCount % 2 == 0) x += kIconSpacing / 2;
    for (const auto& buff : m_buffs) {
        if (buff->isDelete() || !buff->getSpriteState()) continue;
        buff->getSpriteState()->setPosition(x, m_owner.getHeight() + kIconLift);
        x += kIconSpacing;
    }
}

void BuffManager::addStateCount() {
    ++m_stateCount;
    refreshStateSprite();
}

void BuffManager::subStateCount() {
    // Held at 0, so a late call after delAll has reset the count cannot make it negative.
    m_stateCount = std::max(m_stateCount - 1, 0);
    refreshStateSprite();
}

bool BuffManager::setBuffColor() {
    const Buff* buff = findLive(&Row::color_enable);
    if (buff) m_owner.setColor(buff->row().color, buff->row().color_forced);
    return buff != nullptr;
}

bool BuffManager::hasColorForced() const {
    return findLive(&Row::color_forced) != nullptr;
}
