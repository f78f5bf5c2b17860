#include "net/platform/GooglePlayIAB.h"

#include <utility>

#include "net/platform/NativeUtils.h"
#include "net/platform/PushManager.h"

GooglePlayIAB* GooglePlayIAB::sharedInstance() {
    static GooglePlayIAB instance;
    return &instance;
}

void GooglePlayIAB::requestIAB(const std::string& productId, const std::string& tid) {
    if (std::exchange(m_paying, true)) return;
    // Without a store no answer would ever come.
    if (!engine::callJava(kAppActivityClass, "requestIAB", {productId, tid})) responseIAB("", "");
}

void GooglePlayIAB::responseIAB(const std::string& receipt, const std::string& signature) {
    m_paying = false;
    PushManager::getInstance()->responseIAB(receipt, signature);
}
