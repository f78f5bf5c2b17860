#include "net/platform/PushManager.h"

#include "engine/java/JavaBridge.h"

using namespace engine;

PushManager* PushManager::getInstance() {
    static PushManager instance;
    return &instance;
}

void PushManager::registerNotification() {
    callJava(kEngineActivityClass, "setIsNotification", {true});
}
