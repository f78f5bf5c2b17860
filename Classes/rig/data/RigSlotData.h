// A slot as its skeleton file defines it: a place on a bone that shows one attachment at a time.
#pragma once

#include <string>

#include "engine/core/Color.h"

struct RigSlotData {
    std::string name;
    /// The index of its bone.
    int bone = 0;
    engine::Color4F color;
    /// What it shows in the setup pose; empty for nothing.
    std::string attachmentName;
    bool additive = false;
};
