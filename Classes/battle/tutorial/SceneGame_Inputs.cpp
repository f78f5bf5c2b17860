// The queue through which the player's inputs reach the simulation, and the record of a siege.
#include <algorithm>
#include <utility>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/tutorial/BattleInputs.h"

void SceneGame::addInputEventData(InputEventType type, float x, const std::string& unitId) {
    InputEventData& input = m_inputs.emplace_back();
    input.m_type = type;
    if (type == InputEventType::TopSkill1 || type == InputEventType::TopSkill2) input.m_floatValue = x;
    if (type == InputEventType::UseDeckUnit) input.m_stringValue = unitId;
}

bool SceneGame::hasInputEventData(InputEventType type) const {
    return std::ranges::find(m_inputs, type, &InputEventData::m_type) != m_inputs.end();
}

void SceneGame::updateInputDatas(float) {
    for (InputEventData& input : std::exchange(m_inputs, {})) {
        input.m_updateCount = GameManager::sharedGameManager()->getUpdateCounts();
        // Recorded first, since giving up sends the record.
        ReplayManager::sharedInstance()->addEventData(input);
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
