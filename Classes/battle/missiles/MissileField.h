// The battlefield as a missile's hit tests see it: who can be hit, and the geometry of reaching them.
#pragma once

#include <initializer_list>
#include <optional>
#include <ranges>

#include "battle/Battlefield.h"
#include "battle/units/CharacterBase.h"
#include "foundation/Util.h"

namespace missile {

using battlefield::kGroundY;
using battlefield::kSmallEffectZ;

/// A shot that climbs this high has left the battle.
inline constexpr float kCeilingY = 700;

enum class Side { Human, Undead };

constexpr Side opponentOf(bool humanTeam) {
    return humanTeam ? Side::Undead : Side::Human;
}

/// A stretch of the field. Its ends count, within the shared tolerance.
struct Span {
    float from = 0;
    float to = 0;

    static Span around(float x, float width) { return {x - width / 2, x + width / 2}; }
    bool contains(float x) const { return Util::isAbove(x, from) && Util::isBelow(x, to); }
    /// False for a body that reaches out on both sides.
    bool containsEndOf(Span body) const { return contains(body.from) || contains(body.to); }
    bool overlaps(Span body) const { return containsEndOf(body) || body.containsEndOf(*this); }
};

/// The unit's body as it lies when it faces the way that side does.
Span bodyOf(const CharacterBase* unit, Side side);
/// Whether a level shot has reached the unit's front with its tip while its tail is not yet past the unit's centre.
bool isPiercing(const CharacterBase* unit, Side side, float tipX, float length);
/// The same, but a tail level with the centre has passed it.
bool isEntering(const CharacterBase* unit, Side side, float tipX, float length);
/// Of a grade that stands tall enough to be struck by what flies over the others.
bool isTall(const CharacterBase* unit);
bool isBossOrBigHuman(const CharacterBase* unit);

CharacterList copyGroundUnits(Side side);
CharacterList copyFlyingUnits(Side side);

// The units that can be attacked, each asked when its turn comes. A hit cannot disturb the walk.
inline auto groundUnits(Side side) {
    return copyGroundUnits(side) | std::views::filter(&CharacterBase::canAttackable);
}
inline auto flyingUnits(Side side) {
    return copyFlyingUnits(side) | std::views::filter(&CharacterBase::canAttackable);
}

// Null when it is missing or dead, or when its front edge has not been reached.
HumanTank* livingTank();
HumanTank* tankReachedAt(float x);
UndeadPortal* castleReachedAt(float x);

enum class Edge { Left, Top, Right, Bottom };

bool crossesEdge(engine::Vec2 from, engine::Vec2 to, const engine::Rect& rect, std::initializer_list<Edge> edges);
/// Where a step that ends on or under the ground line passed it.
std::optional<engine::Vec2> groundCrossing(engine::Vec2 from, engine::Vec2 to);
/// A height a little above the ground line. Draws from the shared generator.
float drawLandingY();

/// The rotation of a picture that points along `motion`.
float headingOf(engine::Vec2 motion);
/// `speed` brought nearer to 0 by `amount`, and not past it.
float slowed(float speed, float amount);

}  // namespace missile
