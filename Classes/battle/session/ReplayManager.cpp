#include "battle/session/ReplayManager.h"

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/tutorial/BattleInputs.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/Lookup.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr float kSnowDropHeight = 320;

void spawnAs(int templateId, const ItemDataUnit& unit) {
    CharacterManager::sharedCharacterManager()->createCharacter(
        {.templateId = templateId, .level = unit.m_level, .record = &unit});
}

/// With the enemy in reach a snow unit falls on them from the sky; otherwise it walks in like any other.
void spawnSnowUnit(const CharacterTemplate& row, const ItemDataUnit& unit) {
    const SkillTemplate* skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(row.skill_appearance);
    if (!skill) return;
    const engine::Vec2 tank = UtilGame::getHumanTankPos();
    if (!Util::isBelow(UtilGame::getDistanceFirstTarget(true, tank), skill->distance)) return spawnAs(row.id, unit);

    CharacterBase* falling =
        CharacterManager::sharedCharacterManager()->createCharacter({.templateId = skill->summon_wave_id});
    if (!falling) return;
    falling->setItemDataUnit(&unit);
    falling->setPosition({std::max(UtilGame::getSkillAutoTargetPosX(skill, true, true), tank.x), kSnowDropHeight});
}

void spawnLeader(const CharacterTemplate& row, const ItemDataUnit& unit) {
    if (row.isSnowSeries()) return spawnSnowUnit(row, unit);
    if (!row.isEinherjarSeries() || !GameManager::sharedGameManager()->isEinherjarBerserkerMode()) {
        return spawnAs(row.id, unit);
    }
    // A hero without a berserker of its own comes as itself, so that its card is not spent on nothing.
    const CharacterTemplate* berserker = TemplateManager::sharedTemplateManager()->findCharacterTemplatebyinfo(
        static_cast<int>(HeroSeries::EinherjarBerserker), row.class_, row.tier);
    spawnAs(berserker ? berserker->id : row.id, unit);
}

}  // namespace

ReplayManager* ReplayManager::sharedInstance() {
    static ReplayManager instance;
    return &instance;
}

void ReplayManager::update(float) {
    std::vector<InputEventData>& inputs = m_record.m_replay.m_events;
    const int step = GameManager::sharedGameManager()->getUpdateCounts();
    // Every input that is due runs now, in the order recorded: two that ran in one step of the siege run in one step
    // of its replay too, or the replay would drift from the battle that it shows.
    while (!inputs.empty() && static_cast<int>(inputs.front().m_updateCount) <= step) {
        const InputEventData input = std::move(inputs.front());
        inputs.erase(inputs.begin());
        if (input.m_type == InputEventType::UseDeckUnit) {
            spawnAttackerUnit(input.m_stringValue);
            if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->processEinherjar(input.m_stringValue);
        } else {
            runCommandInput(input);
        }
    }
}

int ReplayManager::getTankSkillLevel(int slot) const {
    const auto& levels = m_record.m_tank.m_skillLevels;
    return slot >= 0 && slot < std::ssize(levels) ? levels[slot] : 0;
}

const ItemDataUnit* ReplayManager::getAttackerItemDataUnit(const std::string& uniqueId) const {
    return valueAt(m_record.m_attacker.m_units, uniqueId);
}

void ReplayManager::spawnAttackerUnit(const std::string& uniqueId) const {
    const ItemDataUnit* unit = getAttackerItemDataUnit(uniqueId);
    if (!unit) return;
    const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId);
    if (!row) return;

    if (row->spawn_num > 0) spawnLeader(*row, *unit);
    for (int follower = 1; follower < row->spawn_num; ++follower) {
        CharacterManager::sharedCharacterManager()->addSpawnReserve(
            {.delay = row->spawn_per_time * static_cast<float>(follower),
             .templateId = row->id,
             .level = unit->m_level,
             .record = unit});
    }
    UtilGame::playSpawnUnitSound(row);
}
