/*
 * Draws from one Mersenne Twister, seeded from the system on first use; seeding it again makes the
 * draws that follow repeatable.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(std::random_device{}());
    return instance;
}

}  // namespace

int randomInt(int low, int high) {
    // The distribution requires low <= high, so equal or reversed bounds give low without a draw.
    return high > low ? std::uniform_int_distribution(low, high)(generator()) : low;
}

float randomFloat(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

}  // namespace engine
