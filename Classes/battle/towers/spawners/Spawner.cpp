/*
 * Rolls waves and releases their units one at a time. startWave makes one roll for the whole wave
 * and fills up to three slots; updateWave runs them down and hands each unit to the subclass's
 * createUndeadUnit. A row without a wave template never spawns.
 */
#include "battle/towers/spawners/Spawner.h"

#include "battle/towers/TowerField.h"
#include "battle/towers/TowerInitData.h"
#include "data/player/GameDataManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "templates/TemplateManager.h"
#include "templates/battle/TowerWaveTemplate.h"

namespace {
constexpr int kRollsOnTimer = 1;
}  // namespace

bool Spawner::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    m_wave = tower::templates().findTowerWaveTemplate(row().wave_id);
    if (m_wave) m_waveTimer = m_wave->wave_cooltime;
    return true;
}

void Spawner::startWave() {
    if (!m_wave || Util::getRandom(100) > m_wave->spawn_rate) return;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const auto& unit = m_wave->characters[i];
        // A new wave replaces what the slot had left; an id of 0 or less leaves the slot alone.
        if (unit.id > 0) m_slots[i] = {tower::drawBetween(unit.min, unit.max), m_wave->spawn_cooltime};
    }
}

void Spawner::updateWave(float dt) {
    if (m_die || !m_wave || !battlefield::isBattleScene() || GameDataManager::sharedGameDataManager()->isTutorial())
        return;
    if (row().wave_type == kRollsOnTimer && timers::countDownToZero(m_waveTimer, dt)) {
        m_waveTimer = m_wave->wave_cooltime;
        startWave();
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // A count of 3 with a spawn_cooltime of 2 releases units at about 2, 4 and 6.
        if (slot.countLeft <= 0 || !timers::countDownToZero(slot.timer, dt)) continue;
        slot = {slot.countLeft - 1, m_wave->spawn_cooltime};
        createUndeadUnit(m_wave->characters[i].id, m_wave->characters[i].level);
    }
}
