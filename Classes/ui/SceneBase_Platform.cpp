// The game services' menu and the platform log.
#include "foundation/NotBuiltYet.h"
#include "ui/SceneBase.h"

void SceneBase::updatePlatformLog() {
    NOT_BUILT_YET();
}
