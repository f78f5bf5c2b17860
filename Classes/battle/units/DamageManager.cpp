/*
 * Gives each displayed node an id and a lifetime: addData files it, and update or delAll takes it
 * off its parent and drops the entry.
 */
#include "battle/units/DamageManager.h"

#include "engine/scene/Node.h"
#include "foundation/Timers.h"

namespace {
constexpr float kNumberLife = 1;
}

DamageManager* DamageManager::sharedInstance() {
    static DamageManager instance;
    return &instance;
}

int DamageManager::addData(engine::Node* number) {
    const int id = generateUniqueID();
    m_numbers[id] = {kNumberLife, number};
    return id;
}

bool DamageManager::isData(int id) const {
    return m_numbers.contains(id);
}

void DamageManager::update(float dt) {
    for (auto entry = m_numbers.begin(); entry != m_numbers.end();) {
        DamageNumberData& number = entry->second;
        const bool expired = timers::countDown(number.life, dt);
        if (expired && number.node) number.node->removeFromParent();
        entry = expired ? m_numbers.erase(entry) : std::next(entry);
    }
}

void DamageManager::delAll() {
    // The map is emptied before the first node is removed, so anything that calls back into this
    // manager meanwhile cannot disturb the loop.
    for (const auto& [id, number] : std::exchange(m_numbers, {})) {
        if (number.node) number.node->removeFromParent();
    }
}

void DamageManager::reset() {
    clearUniqueID();
    delAll();
}
