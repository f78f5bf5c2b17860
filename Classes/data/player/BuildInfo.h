// One building of the player's base.
#pragma once

#include <string>

struct BuildInfo {
    int templateId = 0;
    int position = 0;
    int buildState = 0;
    int buildStartTime = 0;
    int buildTime = 0;
    std::string uniqueId;
    int type = 0;
    int classType = 0;
    int level = 0;
};
