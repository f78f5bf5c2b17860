// Selling items: several at once from the grid, one from its detail, or the equipped one.
#include "foundation/NotBuiltYet.h"
#include "scenes/units/inventory/SceneInventory.h"

void SceneInventory::__RequestSelectedSellItem() {
    NOT_BUILT_YET();
}

void SceneInventory::__RequestSellItem() {
    NOT_BUILT_YET();
}

void SceneInventory::__RequestSellEquiedItem() {
    NOT_BUILT_YET();
}

void SceneInventory::__ResponseSell(int) {
    NOT_BUILT_YET();
}
