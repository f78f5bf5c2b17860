#include "net/platform/PurchaseManager.h"

#include "foundation/NotBuiltYet.h"

PurchaseManager* PurchaseManager::sharedPurchaseManager() {
    static PurchaseManager instance;
    return &instance;
}

void PurchaseManager::requestInappPurchaseReady(int) {
    NOT_BUILT_YET();
}
