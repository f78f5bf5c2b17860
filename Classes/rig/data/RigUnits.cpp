#include "rig/data/RigUnits.h"

#include "engine/core/Director.h"

namespace rig {

namespace {
constexpr float kFilePixelsPerPoint = 2;
}  // namespace

float positionScale() {
    return engine::Director::get().getContentScale() / kFilePixelsPerPoint;
}

float pointsPerPixel() {
    return 1 / engine::Director::get().getContentScale();
}

}  // namespace rig
