#include "battle/units/DropItemManager.h"

DropItemManager* DropItemManager::sharedDropItemManager() {
    static DropItemManager instance;
    return &instance;
}
