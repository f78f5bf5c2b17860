// The names of the things on a battlefield, for headers that only pass them on.
#pragma once

#include <vector>

class ActionBase;
class CharacterBase;
class GameUILayer;
class HumanTank;
class MissileBase;
class RigAniNode;
class SceneGame;
class TowerBase;
class UndeadPortal;

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// These hold nothing. Their pointers, also those of a copy, are good until the manager next removes its dead.
using CharacterList = std::vector<CharacterBase*>;
using MissileList = std::vector<MissileBase*>;
using TowerList = std::vector<TowerBase*>;
