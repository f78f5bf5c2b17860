/*
 * Turns the damage totals and respawn time of a server reply into the hit points and state of one
 * boss. setTemplateData() has to come first, because full hit points come from the template's
 * character; without them setData() updates the respawn time and nothing else.
 */
#include "data/modes/DayBossData.h"

#include <algorithm>

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"

namespace {
constexpr std::string_view kNoTemplate = "a day boss must have its template";
}

void DayBossData::setTemplateData(const DayBossTemplate* row) {
    if (!row) return;
    m_template = row;
    m_bossTemplateId = row->id;
}

void DayBossData::setData(int bossType, int bossId, double damage, double respawnTime, double serverTime) {
    setRespawnTime(respawnTime, serverTime);
    const std::optional<double> fullHp = findFullHp();
    if (!fullHp) return;
    m_maxHp = *fullHp;
    m_bossTemplateId = bossId;
    m_bossType = bossType;
    // A boss waiting to respawn counts as fully damaged, whatever damage was passed in. With 1000
    // hit points and 300 damage, a living boss is left with 700 and a dead one with 0.
    m_totalDamage = m_respawnTime > 0 ? m_maxHp : damage;
    m_curHp = m_startHp = m_maxHp - m_totalDamage;
}

// Uses the m_maxHp stored by the other overload, which must have run before.
void DayBossData::setData(double fightDamage, double totalDamage, double respawnTime, double serverTime) {
    setRespawnTime(respawnTime, serverTime);
    if (!findFullHp()) return;
    m_totalDamage = m_respawnTime > 0 ? m_maxHp : totalDamage;
    // Adds the fight's own damage back to get the hit points before it: of 1000, with 700 total
    // and 200 from this fight, it started at 500 and ends at 300.
    m_startHp = m_maxHp - m_totalDamage + fightDamage;
    m_curHp = std::max(m_maxHp - m_totalDamage, 0.0);
}

DayBossState DayBossData::getState() const {
    // The player must be past the unlock stage, not just on it: an unlock stage of 10 needs a
    // maximum stage of 11.
    if (!engine::check(m_template, kNoTemplate) ||
        m_template->boss_unlock_stage >= GameDataManager::sharedGameDataManager()->getMaxStage()) {
        return DayBossState::Locked;
    }
    return getRemainTime() > 0 && m_totalDamage >= m_maxHp ? DayBossState::Dead : DayBossState::Available;
}

std::int64_t DayBossData::getRemainTime() const {
    // The cast drops fractions, so less than one whole unit left already counts as 0 and the boss
    // is no longer Dead.
    return static_cast<std::int64_t>(m_respawnTime - GameDataManager::sharedGameDataManager()->getServerTime());
}

int DayBossData::getCurrentHp() const {
    const std::optional<double> fullHp = findFullHp();
    return fullHp ? static_cast<int>(*fullHp - m_totalDamage) : 0;
}

std::optional<double> DayBossData::findFullHp() const {
    if (!engine::check(m_template, kNoTemplate)) return std::nullopt;
    const auto* boss = TemplateManager::sharedTemplateManager()->findCharacterTemplate(m_template->boss_id);
    return boss ? std::optional(boss->getHP(1, 0)) : std::nullopt;
}

void DayBossData::setRespawnTime(double respawnTime, double serverTime) {
    // A respawn time already reached is stored as 0, which lets setData() read any value above 0
    // as still dead.
    m_respawnTime = respawnTime > serverTime ? respawnTime : 0;
}
