#include "battle/units/CharacterManager.h"

#include "foundation/NotBuiltYet.h"

CharacterManager* CharacterManager::sharedCharacterManager() {
    static CharacterManager instance;
    return &instance;
}

const std::vector<CharacterBase*>& CharacterManager::getHumanCharacters() const {
    NOT_BUILT_YET();
    static const std::vector<CharacterBase*> none;
    return none;
}

const std::vector<CharacterBase*>& CharacterManager::getUndeadCharacters() const {
    NOT_BUILT_YET();
    static const std::vector<CharacterBase*> none;
    return none;
}

CharacterBase* CharacterManager::getFirstHumanCharacter() const {
    NOT_BUILT_YET();
    return nullptr;
}

CharacterBase* CharacterManager::getFirstHumanFlyCharacter() const {
    NOT_BUILT_YET();
    return nullptr;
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

CharacterBase* CharacterManager::getBossCharacter() const {
    NOT_BUILT_YET();
    return nullptr;
}

HumanTank* CharacterManager::getHumanTank() const {
    NOT_BUILT_YET();
    return nullptr;
}

UndeadPortal* CharacterManager::getUndeadPortal() const {
    NOT_BUILT_YET();
    return nullptr;
}
