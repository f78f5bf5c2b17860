#include "battle/units/DamageManager.h"

DamageManager* DamageManager::sharedInstance() {
    static DamageManager instance;
    return &instance;
}
