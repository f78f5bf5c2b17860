// What the summon hall, the resource store and their purchase popups draw alike: the event marks on a price, the
// panel of goods, and the extras that come with a diamond pack.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "foundation/vocabulary/ResourceType.h"

struct ShopTemplate;

namespace shop_look {

/// A summon row of "kind" 2 is an event's, with a line of its own on its stone.
inline constexpr int kEventRow = 2;

/// Paid with real money at the platform's store.
bool isRealMoney(const ShopTemplate& row);
std::string buyButtonImage(ResourceType buyType);

/// "20% off" on a ribbon, while the shop-discount event lowers the row's price; nothing otherwise.
void discountFlag(engine::Node* parent, int shopId, engine::Vec2 at);
/// The row's "text3_id" on its ribbon.
void eventText(engine::Node* parent, const ShopTemplate& row, engine::Vec2 at);
/// The paper behind the list of goods of a confirmation.
void goodsPanel(engine::Node* parent, engine::Vec2 at);

struct DiamondExtras {
    bool firstBuyOpen = false;
    int eventBonus = 0;
    /// "count", with the first-purchase and event bonuses that apply.
    int total = 0;
};
DiamondExtras diamondExtras(const ShopTemplate& row);

}  // namespace shop_look
