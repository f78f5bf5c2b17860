/*
 * Derives the scales afresh at each call.
 */
#include "rig/data/RigUnits.h"

#include "battle/session/GameManager.h"
#include "engine/core/Director.h"

namespace rig {

namespace {

constexpr float kHdScale = 1;
constexpr float kSdScale = 0.5f;

bool isHD() {
    return GameManager::sharedGameManager()->isHD();
}

}  // namespace

float positionScale() {
    return isHD() ? kHdScale : kSdScale;
}

// The opposite choice to positionScale, so their product is 0.5 with either art: 100 in a file
// ends as 50 design points.
float bonePositionScale() {
    return isHD() ? kSdScale : kHdScale;
}

float pictureScale() {
    return 1 / engine::Director::get().getContentScale();
}

}  // namespace rig
