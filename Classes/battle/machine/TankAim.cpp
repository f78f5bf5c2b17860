/*
 * Works out the flight of a shot before it is fired, as a row of points that become dots on the
 * screen. Each refreshDotLine follows the points down to the ground and keeps where the arc lands,
 * and for steep shots also where it falls through the flyers' height. The cannon steers by these
 * two values, so they are only as fresh as the last refresh. The landing mark lives on another
 * layer and must be moved, hidden and released along with the node.
 */
#include "battle/machine/TankAim.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "foundation/Util.h"
#include "foundation/UtilMath.h"

using namespace engine;

namespace {

constexpr float kFlightStep = 0.03333f;
// Ten steps of 0.03333 put the dots a third of a second of flight apart.
constexpr int kStepsPerDot = 10;
constexpr float kGroundLine = 70;
constexpr float kFlyerLine = 195;
constexpr float kLineLength = 4000;

constexpr int kScopeMarkZ = 48;
constexpr float kScopeOfUnscaledMark = 58;
constexpr float kScopeOfPointBlast = 20;

std::optional<Vec2> crossingAtHeight(Vec2 from, Vec2 to, float y) {
    Vec2 crossing;
    const auto result = UtilMath::lineIntersection(from, to, {0, y}, {kLineLength, y}, crossing);
    return result == UtilMath::Intersection::Crossing ? std::optional(crossing) : std::nullopt;
}

float highArcLanding(Vec2 from, Vec2 to) {
    // The earlier point may already lie under the flyers' line. Lifting it just above makes the
    // stretch cross the line.
    if (Util::isBelow(from.y, kFlyerLine)) from.y = kFlyerLine + 1;
    return std::max(crossingAtHeight(from, to, kFlyerLine).value_or(Vec2{}).x, TankAim::kHighArcMinX);
}

}  // namespace

void TankAim::initDotLine() {
    auto* batch = addChild(SpriteBatchNode::create("ui_nonpack/tank_point.png"));
    if (!batch) return;
    for (Sprite*& dot : m_dots) dot = batch->addSprite();
}

void TankAim::initScope(Node* layer) {
    if (layer) m_scopeMark = layer->addChild(Sprite::create("ui_nonpack/tank_spot_new.png"), kScopeMarkZ);
}

void TankAim::releaseScope() {
    removeAndClear(m_scopeMark);
}

void TankAim::refreshDotLine(const Shot& shot) {
    bool seeksHighArc = Util::isBelow(shot.angle, kHighArcAngle);
    // A flat shot has no high arc, so the nearest possible landing stands in for it.
    if (!seeksHighArc) m_highArcLandingX = kHighArcMinX;

    Vec2 previous;
    Vec2 point;
    int shown = 0;
    for (;; ++shown) {
        const auto steps = static_cast<float>(kStepsPerDot * (shown + 1));
        previous = point;
        point = UtilMath::getTrajectoryPoint(kFlightStep, shot.muzzle, shot.velocity, steps) + shot.offset;
        const float height = point.y + shot.baseHeight;
        if (Util::isUnder(height, kGroundLine)) break;

        if (seeksHighArc && Util::isOver(point.x, kHighArcMinX) && Util::isUnder(height, kFlyerLine)) {
            seeksHighArc = false;
            m_highArcLandingX = highArcLanding(shot.origin + previous, shot.origin + point);
        }
        if (shown == kDotCount - 1) break;
        if (m_dots[shown]) m_dots[shown]->setPosition(point);
    }
    for (int i = 0; i < kDotCount; ++i) {
        if (m_dots[i]) m_dots[i]->setVisible(i < shown);
    }
    // Without a crossing, the last landing point and mark stay.
    if (const auto landing = crossingAtHeight(shot.origin + previous, shot.origin + point, kGroundLine)) {
        landAt(*landing, shot.scope);
    }
}

void TankAim::landAt(Vec2 point, float scope) {
    m_landingX = point.x;
    if (!m_scopeMark) return;
    m_scopeMark->setPosition(point);
    // A scope of 116 doubles the mark; a scope of 0 shows it at 20/58, about a third.
    m_scopeMark->setScale((scope > 0 ? scope : kScopeOfPointBlast) / kScopeOfUnscaledMark);
}

void TankAim::addScopePos(float dx) {
    m_landingX += dx;
    if (m_scopeMark) m_scopeMark->setPositionX(m_scopeMark->getPositionX() + dx);
}

void TankAim::setVisible(bool visible) {
    Node::setVisible(visible);
    if (m_scopeMark) m_scopeMark->setVisible(visible);
}
