#include "modes/bosses/SceneDayboss.h"

#include "foundation/NotBuiltYet.h"

void SceneDayboss::responseDayBossStart(const StageTemplate*, int) {
    NOT_BUILT_YET();
}
