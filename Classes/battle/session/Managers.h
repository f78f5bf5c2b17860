// Short names for the managers that every source file of the battle scene talks to. Not for headers.
#pragma once

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/StageManager.h"
#include "templates/TemplateManager.h"

namespace session {

// These accessors look the manager up afresh at each call and keep nothing themselves. They
// dereference the pointer untested, so the manager's own accessor must return an object. Being
// inline, they can be defined in a header that many source files include.
inline GameManager& game() {
    return *GameManager::sharedGameManager();
}
// This is the one whose short name differs most: a siege's opponent, score change and unit draws
// are kept by MultiGameManager.
inline MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
inline TowerManager& towers() {
    return *TowerManager::sharedTowerManager();
}
inline CharacterManager& characters() {
    return *CharacterManager::sharedCharacterManager();
}
inline ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}
inline GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
inline GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}
inline StageManager& stage() {
    return *StageManager::getInstance();
}
inline TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

}  // namespace session
