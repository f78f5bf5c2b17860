// The picture of a magic-shop offer, in the shop's cells and in their purchase confirmation: an item on its tier plate
// with its class mark and stars, or a hero on the plate of its tier, and the amount beneath.
#pragma once

#include "engine/scene/Node.h"

struct CharacterTemplate;
struct ItemTemplate;

namespace goods_icon {

/// The plate of an item of "type" 4 answers its template id as its tag, and is named "icon" when `named`. The class
/// mark lies under the item's picture in the shop's cells, and over it in the confirmation, where it is `named`.
void item(engine::Node* parent, const ItemTemplate& item, engine::Vec2 at, bool named);
/// Its plate is tagged with the unit's template id, and named "icon" when `named`.
void unit(engine::Node* parent, const CharacterTemplate& unit, engine::Vec2 at, bool named);
/// "x3", white with a dark outline.
void amount(engine::Node* parent, int count, engine::Vec2 at, engine::Vec2 anchor);

}  // namespace goods_icon
