// One key of an event. Its values are a sound's id, its cool-down in seconds and its file.
#pragma once

#include <string>

struct RigEventData;

struct RigEvent {
    const RigEventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};
