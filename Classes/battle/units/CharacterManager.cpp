#include "battle/units/CharacterManager.h"

#include "foundation/NotBuiltYet.h"

CharacterManager* CharacterManager::sharedCharacterManager() {
    static CharacterManager instance;
    return &instance;
}

CharacterBase* CharacterManager::getFirstUndeadCharacter() const {
    NOT_BUILT_YET();
    return nullptr;
}

CharacterBase* CharacterManager::getFirstUndeadFlyCharacter() const {
    NOT_BUILT_YET();
    return nullptr;
}

CharacterBase* CharacterManager::getFirstUndeadCharacterUseCamera() const {
    NOT_BUILT_YET();
    return nullptr;
}
