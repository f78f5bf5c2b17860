// The actions that bosses, flyers, villagers and a few other kinds have in place of the usual ones.
#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "templates/TemplateFwd.h"

namespace heroActions {

// Each is null for a kind that has the usual action.
std::unique_ptr<ActionBase> createMove(const CharacterTemplate& row);
std::unique_ptr<ActionBase> createDrop(const CharacterTemplate& row);
std::unique_ptr<ActionBase> createAttack(const CharacterTemplate& row);

// These do nothing unless the action is an eagle's flight.
void dieEagle(ActionBase* action);
void hideEagle(ActionBase* action);

}  // namespace heroActions
