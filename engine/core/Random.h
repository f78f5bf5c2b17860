// The engine's own random source, for particles and whatever else must not disturb the game's generator.
#pragma once

namespace engine {

/// Both bounds are included.
int randomInt(int low, int high);
float randomFloat(float low = 0, float high = 1);

void seedRandom(unsigned seed);

}  // namespace engine
