// The displayed unit's six equipment slots, the equipped item's panel, the equipment list, and equipping.
#include "foundation/NotBuiltYet.h"
#include "scenes/units/inventory/SceneInventory.h"

void SceneInventory::__InitEquipSlotLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshEquipSlotLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__InitLeftEquipItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshLeftEquipItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__InitRightEquipmentLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshRightEquipmentLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::_onEquipOffAll() {
    NOT_BUILT_YET();
}
