/*
 * Reads the system's clock until a time is set by hand; two atomics let other threads read
 * meanwhile.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

std::atomic<bool> s_byHand = false;
std::atomic<double> s_handTime = 0;

}  // namespace

double nowMilliseconds() {
    if (s_byHand) return s_handTime;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now).count();
}

void setByHand(double milliseconds) {
    // The time goes first, so a thread that sees the flag finds it set.
    s_handTime = milliseconds;
    s_byHand = true;
}

void advanceByHand(double milliseconds) {
    setByHand(nowMilliseconds() + milliseconds);
}

}  // namespace engine::clock
