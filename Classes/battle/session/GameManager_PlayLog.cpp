/*
 * Counts what the player's fighters do during a battle and turns it into the JSON that goes with
 * the result. The adders and setters update the counters in the battle's log while it runs.
 * getLogInGame then joins them with the units, war machine and numen that are selected at that
 * moment. The counters belong to deck slots and not to units, so the selection must still be the
 * one that fought when the log is read.
 */
#include <json/value.h>

#include <algorithm>

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "data/stage/StageManager.h"

namespace {

// Pairs each JSON key with the getter that fills it. describeUnit walks the table, so another
// float stat needs only a row here.
constexpr std::pair<const char*, float (CharacterBase::*)() const> kUnitStats[] = {
    {"dp", &CharacterBase::getUIDefensivePower},
    {"ap_min", &CharacterBase::getUIAttackPowerMin},
    {"ap_max", &CharacterBase::getUIAttackPowerMax},
    {"cri_rate", &CharacterBase::getUICriticalRate},
    {"cri_ratio", &CharacterBase::getUICriticalDamageRatio},
    {"debuff_duration_reduction_ratio", &CharacterBase::getUIDebuffDurationReductionRatio},
    {"damage_reduction_ratio", &CharacterBase::getUIDamageReductionRatio},
    {"boss_add_damage_ratio", &CharacterBase::getUIBossAddDamageRatio},
    {"speed", &CharacterBase::getUISpeed},
    {"cooltime", &CharacterBase::getUICoolTime},
    {"add_damage_ratio", &CharacterBase::getUIHumanUnitAddDamageRatio},
};

/// Empty when no stat character can be made of the record.
Json::Value describeUnit(const ItemDataUnitPtr& record, int count, int maxDamage) {
    // Made an object from the start, so that the early return gives {} and not a JSON null.
    Json::Value entry(Json::objectValue);
    // The figures are read off a node built here from the record, not off a fighter on the field.
    // A unit that was never summoned is thus described too, with a count of 0.
    CharacterBase* unit = CharacterManager::sharedCharacterManager()->createUnitNode(
        record->m_templateId, record->m_level, record->m_strengthenLevel, true, record);
    if (!unit) return entry;

    entry["hp"] = unit->getUIHpMax();
    for (const auto& [key, stat] : kUnitStats) entry[key] = (unit->*stat)();
    entry["count"] = count;
    entry["max_damage"] = maxDamage;
    unit->hideSpriteScopeEffect();
    return entry;
}

/// Empty when the battle has no war machine.
Json::Value describeTank(int maxDamage) {
    Json::Value entry(Json::objectValue);
    // Unlike the units, the war machine is read as it stands in the battle, not rebuilt from its
    // record.
    const HumanTank* tank = CharacterManager::sharedCharacterManager()->getHumanTank();
    if (!tank) return entry;

    entry["hp"] = tank->getHPMax();
    entry["ap_min"] = tank->getAttackPowerMin();
    entry["ap_max"] = tank->getAttackPowerMax();
    entry["cri_rate"] = tank->getCriticalRate();
    entry["cri_ratio"] = tank->getCriticalRatio();
    entry["max_damage"] = maxDamage;
    return entry;
}

// The counters start at 0, so hits of 120, 300 and 80 leave 300.
void keepLargest(int& largest, int damage) {
    largest = std::max(largest, damage);
}

}  // namespace

Json::Value GameManager::getLogInGame() const {
    const PlayLog& log = m_battle.log;
    const ItemDataManager* owned = ItemDataManager::sharedItemDataManager();

    Json::Value fighters(Json::objectValue);
    for (int slot = 1; slot <= kDeckSlots; ++slot) {
        // Slots count from 1 and the array from 0: slot 7 reads units[6]. A slot without a
        // selected unit gets no entry.
        const FighterLog& counters = log.units[slot - 1];
        if (const ItemDataUnitPtr unit = owned->getSelectedUnitItemData(slot)) {
            fighters[unit->m_uniqueId] = describeUnit(unit, counters.count, counters.maxDamage);
        }
    }
    if (const ItemDataTankPtr tank = owned->getSelectedTankItemData()) {
        fighters[tank->m_uniqueId] = describeTank(log.tankMaxDamage);
    }
    if (const ItemDataUnitPtr numen = owned->getSelectedNumenItemData()) {
        fighters[numen->m_uniqueId] = describeUnit(numen, log.numen.count, log.numen.maxDamage);
    }

    Json::Value summary;
    summary["stage_type"] = static_cast<int>(StageManager::getInstance()->getLogStageType());
    summary["auto_play"] = log.autoBattle;
    summary["high_speed"] = log.fastBattle;
    summary["unit_info"] = std::move(fighters);
    return summary;
}

void GameManager::resetLogInGame() {
    m_battle.log = {};
}

void GameManager::setLogAutoBattle(bool used) {
    // Once true, the flag stays so until the log is reset; a later false does not clear it. The
    // log thus tells whether the mode was used at all.
    m_battle.log.autoBattle |= used;
}

void GameManager::setLogFastBattle(bool used) {
    m_battle.log.fastBattle |= used;
}

void GameManager::addLogUnitCount(int slot) {
    // A slot for which elementAt finds no counter is ignored.
    if (FighterLog* unit = elementAt(m_battle.log.units, slot - 1)) ++unit->count;
}

void GameManager::addLogNumenCount() {
    ++m_battle.log.numen.count;
}

void GameManager::setLogUnitMaxDamage(int slot, int damage) {
    if (FighterLog* unit = elementAt(m_battle.log.units, slot - 1)) keepLargest(unit->maxDamage, damage);
}

void GameManager::setLogTankMaxDamage(int damage) {
    keepLargest(m_battle.log.tankMaxDamage, damage);
}

void GameManager::setLogNumenMaxDamage(int damage) {
    keepLargest(m_battle.log.numen.maxDamage, damage);
}
