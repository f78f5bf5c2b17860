/*
 * Passes an input on to the war machine or ends the battle. A skill that is asked for while there
 * is no tank is dropped, and a type without a case here has no effect.
 */
#include "battle/tutorial/BattleInputs.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterManager.h"

void runCommandInput(const InputEventData& input) {
    CharacterManager* units = CharacterManager::sharedCharacterManager();
    HumanTank* tank = units->getHumanTank();
    switch (input.m_type) {
        case InputEventType::TankActiveSkill:
            if (tank) tank->onActiveSkill();
            break;
        case InputEventType::TopSkill1:
            if (tank) tank->onTopSkill1(input.m_floatValue);
            break;
        case InputEventType::TopSkill2:
            if (tank) tank->onTopSkill2(input.m_floatValue);
            break;
        case InputEventType::GiveUp:
            // Giving up is settled as a defeat before the units begin their closing animations.
            GameManager::sharedGameManager()->gameOver(false);
            units->playAllVictoryAni(false);
            units->playAllDieAction(false);
            break;
        default: break;
    }
}
