#include "net/platform/PlatformManager.h"

#include "foundation/NotBuiltYet.h"

PlatformManager* PlatformManager::getInstance() {
    static PlatformManager instance;
    return &instance;
}

void PlatformManager::requestScore(Leaderboard, int) {
    NOT_BUILT_YET();
}

void PlatformManager::requestAchievement(const std::string&) {
    NOT_BUILT_YET();
}
