// An event as its skeleton file defines it. Every key of the event carries values of its own.
#pragma once

#include <string>

struct RigEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};
