// The tags that float over the team in the lobbies: level, experience and tier.
#pragma once

class ItemDataUnit;
struct CharacterTemplate;
struct TankTemplate;

namespace engine {
class Node;
}

/// `owned` is null for a class that the player has no unit of.
engine::Node* makeUnitTag(const CharacterTemplate& row, const ItemDataUnit* owned, bool withEnchant);
engine::Node* makeTankTag(const TankTemplate& row, int level);
