// An alarm that waits in the scene manager's queue to be shown.
#pragma once

#include <array>
#include <string>

#include "foundation/vocabulary/TextId.h"

struct EventAlarmSet {
    int alarmId = 0;
    std::string icon;
    std::array<TextId, 3> textIds{};
    int kind = 1;
    bool isEvent = false;
};
