#include "net/platform/DeviceId.h"

#include "foundation/NotBuiltYet.h"

std::string computeSystemUniqueId() {
    NOT_BUILT_YET();
    return {};
}
