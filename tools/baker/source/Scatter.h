// Irregularity for grain, stones and noise that comes out the same on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace baker {

class Scatter {
public:
    explicit Scatter(uint32_t seed) : m_engine(seed) {}

    // Draw once per statement: the order of a call's arguments differs between compilers.
    double between(double low, double high) { return low + (high - low) * m_engine() / std::mt19937::max(); }

private:
    std::mt19937 m_engine;
};

}  // namespace baker
