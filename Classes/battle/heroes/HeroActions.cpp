#include "battle/heroes/HeroActions.h"

#include "battle/actions/ActionBase.h"

// No kind has an action of its own yet, so all of them move, drop and attack in the usual way.

namespace heroActions {

std::unique_ptr<ActionBase> createMove(const CharacterTemplate&) {
    return nullptr;
}

std::unique_ptr<ActionBase> createDrop(const CharacterTemplate&) {
    return nullptr;
}

std::unique_ptr<ActionBase> createAttack(const CharacterTemplate&) {
    return nullptr;
}

void dieEagle(ActionBase*) {}

void hideEagle(ActionBase*) {}

}  // namespace heroActions
