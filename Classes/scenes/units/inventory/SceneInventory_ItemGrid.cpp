// The item inventory grid with its capacity and expansion entries, and the detail of one item.
#include "foundation/NotBuiltYet.h"
#include "scenes/units/inventory/SceneInventory.h"

void SceneInventory::__InitRightInvenLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshRightInvenLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__InitRightItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshRightItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__OnUnitInvenCapacity() {
    NOT_BUILT_YET();
}

bool SceneInventory::compareItemInventory(const ItemDataItemPtr&, const ItemDataItemPtr&) {
    NOT_BUILT_YET();
    return false;
}
