/*
 * Answers the missiles' questions about reach: which units, tank or castle are there, and whether
 * a point, a level shot or a step touches them. Units, tank and castle are fetched from the
 * CharacterManager at each call, and nothing is cached. The geometry rests on two conventions: the
 * human side faces right and the undead side left, and a step is the segment between two
 * positions.
 */
#include "battle/missiles/MissileField.h"

#include <algorithm>

#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/units/CharacterManager.h"
#include "foundation/UtilMath.h"

using namespace engine;

namespace missile {

namespace {

constexpr int kHighestSmallGrade = 5;
constexpr int kLandingDepth = 15;

CharacterManager& units() {
    return *CharacterManager::sharedCharacterManager();
}

// Any result other than a plain Crossing counts as no crossing, and the point is then discarded.
std::optional<Vec2> crossingOf(Vec2 from, Vec2 to, std::pair<Vec2, Vec2> line) {
    Vec2 crossing;
    const auto result = UtilMath::lineIntersection(from, to, line.first, line.second, crossing);
    if (result != UtilMath::Intersection::Crossing) return std::nullopt;
    return crossing;
}

std::pair<Vec2, Vec2> endsOf(const Rect& rect, Edge edge) {
    const Vec2 topLeft{rect.minX(), rect.maxY()};
    const Vec2 topRight{rect.maxX(), rect.maxY()};
    const Vec2 bottomRight{rect.maxX(), rect.minY()};
    if (edge == Edge::Left) return {rect.origin(), topLeft};
    if (edge == Edge::Top) return {topLeft, topRight};
    if (edge == Edge::Right) return {bottomRight, topRight};
    return {rect.origin(), bottomRight};
}

}  // namespace

// The front lies to the right for the human side and to the left for the undead. With x 200, a
// front half of 30 and a back half of 10, the body is 190 to 230 for Human and 170 to 210 for
// Undead.
Span bodyOf(const CharacterBase* unit, Side side) {
    const float x = unit->getPositionX();
    if (side == Side::Human) return {x - unit->getWidthHalfBack(), x + unit->getWidthHalfFront()};
    return {x - unit->getWidthHalfFront(), x + unit->getWidthHalfBack()};
}

// `side` is the unit's, so the shot flies the other way and its tail trails behind the tip. For a
// human unit with its centre at 200 and its front at 230, a shot of length 40 pierces while its
// tip is between 230 and 160.
bool isPiercing(const CharacterBase* unit, Side side, float tipX, float length) {
    const float centre = unit->getPositionX();
    const Span body = bodyOf(unit, side);
    if (side == Side::Human) return Util::isAbove(tipX + length, centre) && Util::isBelow(tipX, body.to);
    return Util::isBelow(tipX - length, centre) && Util::isAbove(tipX, body.from);
}

// In the example of isPiercing, a tip at 160 puts the tail on the centre at 200, and this returns
// false.
bool isEntering(const CharacterBase* unit, Side side, float tipX, float length) {
    const float tailX = side == Side::Human ? tipX + length : tipX - length;
    return isPiercing(unit, side, tipX, length) && !Util::isEqual(tailX, unit->getPositionX());
}

bool isTall(const CharacterBase* unit) {
    return unit->getGrade() > kHighestSmallGrade;
}

bool isBossOrBigHuman(const CharacterBase* unit) {
    return unit->row().isBossType() || unit->isHumanBigUnit();
}

CharacterList copyGroundUnits(Side side) {
    return units().getCharacters(side == Side::Human);
}

CharacterList copyFlyingUnits(Side side) {
    return units().getFlyCharacters(side == Side::Human);
}

HumanTank* livingTank() {
    HumanTank* tank = units().getHumanTank();
    return tank && !tank->isDie() ? tank : nullptr;
}

// The tank's front is reached from the right and the castle's from the left, so the two
// comparisons are mirrored. With the tank's front at 150, x 140 has reached it and x 160 has not.
HumanTank* tankReachedAt(float x) {
    HumanTank* tank = livingTank();
    return tank && Util::isBelow(x, tank->getFrontX()) ? tank : nullptr;
}

UndeadPortal* castleReachedAt(float x) {
    UndeadPortal* castle = units().getUndeadPortal();
    return castle && !castle->isDie() && Util::isAbove(x, castle->getFrontX()) ? castle : nullptr;
}

// A segment that lies wholly inside the rect crosses no edge and gives false, as does an empty
// list of edges.
bool crossesEdge(Vec2 from, Vec2 to, const Rect& rect, std::initializer_list<Edge> edges) {
    return std::ranges::any_of(edges, [&](Edge edge) { return crossingOf(from, to, endsOf(rect, edge)).has_value(); });
}

std::optional<Vec2> groundCrossing(Vec2 from, Vec2 to) {
    if (Util::isOver(to.y, kGroundY)) return std::nullopt;
    if (const auto crossing = crossingOf(from, to, {{from.x, kGroundY}, {to.x, kGroundY}})) return crossing;
    // A plumb fall has no stretch of ground under it to cross, and must land all the same.
    if (from.x == to.x && from.y >= kGroundY) return Vec2{to.x, kGroundY};
    // A step that began under the ground line ends up here, for example, so the landing is
    // reported for the step that passes the line and not again for later ones.
    return std::nullopt;
}

// A call advances the shared generator even if the height goes unused, so adding or dropping one
// shifts the random numbers that follow.
float drawLandingY() {
    return kGroundY + static_cast<float>(Util::getRandom(kLandingDepth));
}

// The angle is negated because it grows counter-clockwise while the picture's rotation grows
// clockwise: a motion of (1, 1) gives -45, and (0, -1) gives 90.
float headingOf(Vec2 motion) {
    return -toDegrees(motion.angle());
}

// `amount` must not be negative. With an amount of 3, a speed of 10 becomes 7, -10 becomes -7, and
// 2 stops at 0.
float slowed(float speed, float amount) {
    if (speed > 0) return std::max(speed - amount, 0.0f);
    if (speed < 0) return std::min(speed + amount, 0.0f);
    return 0;
}

}  // namespace missile
