/*
 * Prices a battle's start by asking the event manager anew on each call, so no answer is kept
 * here.
 */
#include "popups/stages/StageEntry.h"

#include "data/rewards/EventManager.h"
#include "templates/StageTemplate.h"

namespace stageEntry {

bool isFree() {
    return EventManager::sharedEventManager()->isPlayingEvent(EventType::FreeEnergy);
}

int cost(const StageTemplate& stage) {
    return isFree() ? 0 : stage.use_value;
}

}  // namespace stageEntry
