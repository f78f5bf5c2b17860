// Skeleton files measure in HD pixels. A skeleton in memory measures in pixels of the art that is in use, and what it
// tells the game is in design points.
#pragma once

#include <numbers>

namespace rig {

/// From a length in a file to one in memory: 1 with HD art, 0.5 with SD art.
float positionScale();
/// From a bone's position in memory to design points: 0.5 with HD art, 1 with SD art.
float bonePositionScale();
/// The scale of an attachment's picture, whose pixels are those of the art in use.
float pictureScale();

/// Computed in double precision: bone positions decide where missiles start, so replays depend on the rounding.
constexpr float toRadians(float degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180);
}

}  // namespace rig
