#include "battle/session/WaveManager.h"

WaveManager* WaveManager::sharedWaveManager() {
    static WaveManager instance;
    return &instance;
}
