// A building of the village, drawn as an animated skeleton.
#pragma once

#include <string_view>

#include "battle/towers/TowerBase.h"

class TowerVillageBuilding : public TowerBase {
public:
    void playAni(std::string_view name, bool loop);
};
