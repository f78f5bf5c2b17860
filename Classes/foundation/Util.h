// What the whole game shares: the one random generator, the tolerant comparisons behind every timer and range test,
// the wall clock, and a few texts, colours and digests.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "foundation/vocabulary/ResourceType.h"
#include "foundation/vocabulary/TextId.h"

namespace Util {

// A battle is replayed from its seed, so the sequence of draws is part of its state. Main thread only.

/// Also starts the count of draws again.
void setRandomSeed(int seed);
/// A number in 0..count-1. A count below 1 answers 0 and draws nothing; a count of 1 still draws.
int getRandom(int count);
/// The draws since the last seeding: two runs of a battle that agree in it have drawn alike.
long long getRandomCallCount();
/// -1.000 to 0.999 in steps of 0.001.
float getRandomFloatMinus1_1();

/// Values no further apart than this are equal.
inline constexpr float kTolerance = 0.001f;

inline bool isEqual(float a, float b) {
    return std::abs(a - b) <= kTolerance;
}
/// a <= b, or nearly so.
inline bool isBelow(float a, float b) {
    return a <= b || isEqual(a, b);
}
/// a >= b, or nearly so.
inline bool isAbove(float a, float b) {
    return a >= b || isEqual(a, b);
}
/// a < b by more than the tolerance.
inline bool isUnder(float a, float b) {
    return a < b && !isEqual(a, b);
}
/// a > b by more than the tolerance.
inline bool isOver(float a, float b) {
    return a > b && !isEqual(a, b);
}

inline bool isEqual(double a, double b) {
    return std::abs(a - b) <= kTolerance;
}
inline bool isBelow(double a, double b) {
    return a <= b || isEqual(a, b);
}
inline bool isAbove(double a, double b) {
    return a >= b || isEqual(a, b);
}
inline bool isUnder(double a, double b) {
    return a < b && !isEqual(a, b);
}
inline bool isOver(double a, double b) {
    return a > b && !isEqual(a, b);
}

/// Of two nearly equal values, `min` answers the first and `max` the second.
inline float min(float a, float b) {
    return isOver(a, b) ? b : a;
}
inline float max(float a, float b) {
    return isOver(a, b) ? a : b;
}
inline float min(double a, double b) {
    return static_cast<float>(isOver(a, b) ? b : a);
}
inline float max(double a, double b) {
    return static_cast<float>(isOver(a, b) ? a : b);
}

/// The bounds may come in either order.
bool isInMinMax(float value, float bound1, float bound2);
/// Edges that touch within the tolerance collide.
bool isCollisionRect(const engine::Rect& a, const engine::Rect& b);

/// Rounds to two decimals.
float roundUpNearest(float value);
engine::Vec2 roundUpNearest(engine::Vec2 point);

// Times are milliseconds since the Unix epoch.

double getMillisecondNow();
double getMilliCount();
double getMilliSpan(double since);
bool hasContainTime(double time, double start, double end);

/// The two largest units of a duration.
std::string getTimeString(double milliseconds);
/// How long ago `then` was.
std::string getLastPlayTimeString(double now, double then);
std::string getLastLoginTimeString(double now, double then);
/// The whole days of a duration.
std::string getDdayString(double milliseconds);
/// The local date and time as one run of digits.
std::string timeDescription();

/// The colour of a price in that currency.
engine::Color3 getBuyTypeColor(ResourceType buyType);

/// A short stable name for a text, such as the cache file of a picture's address.
std::string getHashString(std::string_view text);
std::string getMD5(std::string_view text);

TextId getChapterTextId(int chapter);
int getZone();

}  // namespace Util
