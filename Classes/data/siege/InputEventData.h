// One input of the player in a battle, with the simulation step at which it took effect.
#pragma once

#include <string>

enum class InputEventType {
    None = 0,
    UseDeckUnit = 1,  // The string is the unit's unique id.
    TankActiveSkill = 2,
    TopSkill1 = 3,  // The float is the x position aimed at.
    TopSkill2 = 4,
    GiveUp = 5,
};

struct InputEventData {
    float m_updateCount = 0;  // A whole step number, 0 while the input waits.
    InputEventType m_type = InputEventType::None;
    int m_intValue = 0;
    float m_floatValue = 0;
    std::string m_stringValue;
};
