// What every kind of tower asks of the field around it: timers, blasts, buffs and shots.
#pragma once

#include <initializer_list>
#include <iterator>

#include "battle/BattleFwd.h"
#include "battle/Battlefield.h"
#include "battle/missiles/MissileOwnerData.h"
#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

class BattleEffects;
class CharacterManager;
class GameManager;
class TemplateManager;

namespace tower {

/// The top edge of the field, from which ceiling traps hang.
inline constexpr float kCeilingY = 320;

CharacterManager& units();
GameManager& game();
TemplateManager& templates();

/// From `least` to `most`, both included. Draws from the shared generator.
int drawBetween(int least, int most);

/// The entry of a row's kind in a table whose first entry stands for every unknown kind.
constexpr const auto& entryOf(const auto& table, int kind) {
    return table[kind > 0 && kind < std::ssize(table) ? kind : 0];
}

using Explosion = void (BattleEffects::*)(engine::Vec2 at, float scale, int z);
/// One explosion at each offset from `centre`. Null is none.
void explode(Explosion explosion, engine::Vec2 centre, std::initializer_list<engine::Vec2> offsets,
             int z = battlefield::kSmallEffectZ);
/// The three explosions with which a spawner falls: nests and the spirit's golden egg.
void explodeSpawner(Explosion explosion, engine::Vec2 centre);
/// The same with the burst of a shell.
void burst(engine::Vec2 centre, std::initializer_list<engine::Vec2> offsets = {{0, 0}});

/// For the ground units of one side within `width` around `x`. Id 0 is none.
void addBuffs(bool humanTeam, float x, float width, int buff1, int buff2 = 0);

/// An enemy tower that shoots with the missile's own power. Draws the critical hit, then the power.
MissileOwnerData rollOwner(const MissileTemplate& missile, int level);
/// Sends a missile off to the left. Null when it has no class.
MissileBase* shoot(const MissileTemplate& missile, MissileOwnerData owner, engine::Vec2 from);
/// The row's missile, with the power that the tower rolls and never critical.
void spit(const TowerBase& shooter, engine::Vec2 from);

/// Passes over a missing picture.
void setShown(engine::Node* picture, bool shown);
/// How a hidden trap shows itself.
void pop(engine::Node& picture);
/// How a plant gives under a blow.
void squash(engine::Node& picture);

}  // namespace tower
