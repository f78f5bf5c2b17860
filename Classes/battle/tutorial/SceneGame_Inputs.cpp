// The queue through which the player's inputs reach the simulation, and the record of a siege.
#include <algorithm>
#include <utility>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/tutorial/BattleInputs.h"

// Only queues the input; it takes effect, and is recorded, at the next updateInputDatas, in the
// order of arrival.
void SceneGame::addInputEventData(InputEventType type, int intValue, float floatValue, const std::string& stringValue) {
    m_inputs.push_back(
        {.m_type = type, .m_intValue = intValue, .m_floatValue = floatValue, .m_stringValue = stringValue});
}

// Sees only what still waits in the queue. An input that updateInputDatas has already taken out is
// no longer found, even while it is being carried out.
bool SceneGame::hasInputEventData(InputEventType type) const {
    return std::ranges::find(m_inputs, type, &InputEventData::m_type) != m_inputs.end();
}

void SceneGame::updateInputDatas(float) {
    const int step = GameManager::sharedGameManager()->getUpdateCounts();
    // The queue is swapped for an empty one before the loop, so an input added while these are
    // carried out cannot disturb the iteration; it waits for the next call.
    for (const InputEventData& input : std::exchange(m_inputs, {})) {
        // The float is recorded for the two top skills and the string for a deck unit; other types
        // are recorded with 0 and an empty string.
        const bool aims = input.m_type == InputEventType::TopSkill1 || input.m_type == InputEventType::TopSkill2;
        const bool names = input.m_type == InputEventType::UseDeckUnit;
        // Recorded first, since giving up sends the record.
        ReplayManager::sharedInstance()->addEventData(step, input.m_type, 0, aims ? input.m_floatValue : 0,
                                                      names ? input.m_stringValue : std::string());
        if (input.m_type != InputEventType::UseDeckUnit) {
            runCommandInput(input);
        } else if (m_hud) {
            m_hud->useMultiUnit(input.m_stringValue);
        }
    }
}

void SceneGame::updateReplay(float dt) {
    ReplayManager::sharedInstance()->update(dt);
}
