// How a unit enters the field: most walk on, some drop, stand or open with their appearance skill.
#pragma once

#include "battle/BattleFwd.h"

void playFirstAction(CharacterBase& unit);
