#include "battle/missiles/MissileManager.h"

MissileManager* MissileManager::sharedMissileManager() {
    static MissileManager instance;
    return &instance;
}
