// The formulas behind flight paths and hit tests. A trajectory is counted in simulation steps of `dt` seconds.
#pragma once

#include "engine/core/Geometry.h"

namespace UtilMath {

enum class Intersection { Parallel = 0, Coincident = 1, NotCrossing = 2, Crossing = 3 };

engine::Vec2 getTrajectoryPoint(float dt, engine::Vec2 start, engine::Vec2 velocity, float steps);
float getTimestepsToTop(float dt, engine::Vec2 velocity);
float getMaxHeight(float dt, engine::Vec2 start, engine::Vec2 velocity);
float calculateVerticalVelocityForHeight(float dt, float height);

/// Anticlockwise.
engine::Vec2 rotateBy(engine::Vec2 point, double radians, engine::Vec2 pivot = {});
engine::Vec2 rotateByDegree(engine::Vec2 point, double degrees, engine::Vec2 pivot = {});

bool isCollisionPointInCircle(engine::Vec2 point, engine::Vec2 centre, float radius);
/// True when a corner lies in the circle.
bool isCollisionRectInCircle(const engine::Rect& rect, engine::Vec2 centre, float radius);

/// Tests the segment p1-p2 against p3-p4, and sets `crossing` only where they cross.
Intersection lineIntersection(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4,
                              engine::Vec2& crossing);

/// Rounds to that many decimals, halves upwards.
double round(double value, int digits);

}  // namespace UtilMath
