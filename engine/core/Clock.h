// The calendar clock. It follows the system's until it is taken over, and from then on moves only by hand.
#pragma once

namespace engine::clock {

/// Milliseconds since 1970. Any thread may ask.
double nowMilliseconds();

/// Stops the clock at the given time.
void setByHand(double milliseconds);

/// Moves the clock on, stopping it first if it still runs.
void advanceByHand(double milliseconds);

}  // namespace engine::clock
