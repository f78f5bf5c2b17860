#include "battle/towers/TowerVillageBuilding.h"

#include "foundation/NotBuiltYet.h"

void TowerVillageBuilding::playAni(std::string_view, bool) {
    NOT_BUILT_YET();
}
