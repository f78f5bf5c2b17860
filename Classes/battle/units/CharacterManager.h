// Keeps the units of a battle, each side ordered from its front, with the war machine, the enemy portal and the boss.
#pragma once

#include <vector>

class CharacterBase;
class HumanTank;
class UndeadPortal;

class CharacterManager {
public:
    static CharacterManager* sharedCharacterManager();

    const std::vector<CharacterBase*>& getHumanCharacters() const;
    const std::vector<CharacterBase*>& getUndeadCharacters() const;

    // Each is null when there is none.
    CharacterBase* getFirstHumanCharacter() const;
    CharacterBase* getFirstHumanFlyCharacter() const;
    CharacterBase* getFirstUndeadCharacter() const;
    CharacterBase* getFirstUndeadFlyCharacter() const;
    CharacterBase* getFirstUndeadCharacterUseCamera() const;
    CharacterBase* getBossCharacter() const;
    HumanTank* getHumanTank() const;
    UndeadPortal* getUndeadPortal() const;
};
