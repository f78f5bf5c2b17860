// The chosen item beside the one that the displayed unit wears in its slot.
#include "foundation/NotBuiltYet.h"
#include "scenes/units/inventory/SceneInventory.h"

void SceneInventory::__InitLeftItemDiffLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshLeftItemDiffLayer() {
    NOT_BUILT_YET();
}
