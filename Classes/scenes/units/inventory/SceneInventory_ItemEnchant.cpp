// The item enchant mode: a target, up to five materials, their rates and cost, and the reply.
#include "foundation/NotBuiltYet.h"
#include "scenes/units/inventory/SceneInventory.h"

void SceneInventory::__InitLeftEnchantItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshLeftEnchantItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__InitRightEnchantItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshRightEnchantItemLayer() {
    NOT_BUILT_YET();
}

void SceneInventory::__RefreshEnchantItemCost() {
    NOT_BUILT_YET();
}

void SceneInventory::__ResponseEnchantItem(RefreshData*) {
    NOT_BUILT_YET();
}

bool SceneInventory::compareItemInEnchantItem(const ItemDataItemPtr&, const ItemDataItemPtr&) {
    NOT_BUILT_YET();
    return false;
}
