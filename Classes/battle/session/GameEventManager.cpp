/*
 * Holds a battle's running events in two lists, waves and global skills. The add calls fill them,
 * update() steps them, and an event leaves when it reports its end or its list is released. Waves
 * stand still once the game is over, while global skills are stepped on.
 */
#include "battle/session/GameEventManager.h"

#include "battle/session/GameEventMissile.h"
#include "battle/session/GameEventWave.h"
#include "battle/session/GameManager.h"

namespace {

template <class Event>
void updateEvents(std::vector<std::shared_ptr<Event>>& events, float dt) {
    // Walks a copy, because an event that adds to the list or clears it would invalidate the loop.
    // An event added meanwhile gets its first step on the next update.
    for (const auto& event : std::vector(events)) event->update(dt);
    std::erase_if(events, [](const auto& event) { return event->isEnd(); });
}

}  // namespace

GameEventManager* GameEventManager::getInstance() {
    static GameEventManager instance;
    return &instance;
}

void GameEventManager::addWave(const EventWave& wave) {
    if (wave.waveId == 0) return;
    auto event = std::make_shared<GameEventWave>();
    event->initWave(wave);
    m_waves.push_back(std::move(event));
}

void GameEventManager::addGlobalSkill(int skillId, float x, int grade) {
    auto event = std::make_shared<GameEventMissile>();
    event->initMissile(skillId, x, grade);
    m_skills.push_back(std::move(event));
}

void GameEventManager::update(float dt) {
    updateWaves(dt);
    updateGlobalSkills(dt);
}

void GameEventManager::updateWaves(float dt) {
    if (!GameManager::sharedGameManager()->isGameOver()) updateEvents(m_waves, dt);
}

void GameEventManager::updateGlobalSkills(float dt) {
    updateEvents(m_skills, dt);
}

void GameEventManager::releaseWaves() {
    m_waves.clear();
}

void GameEventManager::releaseSkills() {
    m_skills.clear();
}

void GameEventManager::releaseManager() {
    releaseWaves();
    releaseSkills();
}
