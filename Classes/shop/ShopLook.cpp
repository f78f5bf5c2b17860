/*
 * Draws the price marks and the goods panel that several shop screens share, and works out what a
 * diamond pack gives. The functions keep no state: they read the row and the managers when called,
 * so a mark already drawn does not follow an event that starts or ends later.
 */
#include "shop/ShopLook.h"

#include "data/player/ResourceManager.h"
#include "data/rewards/EventManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "foundation/Text.h"
#include "templates/ShopTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

namespace shop_look {
namespace {

constexpr TextId kOff{710000205};

constexpr int kResourceGoods = 6;
constexpr float kPanelScale = 0.85f;  // The paper is drawn for wider windows.

}  // namespace

bool isRealMoney(const ShopTemplate& row) {
    return row.type == kResourceGoods && row.buy_type == ResourceType::Cash;
}

std::string buyButtonImage(ResourceType buyType) {
    return ResourceManager::getBuyButtonImageName(buyType);
}

void discountFlag(engine::Node* parent, int shopId, engine::Vec2 at) {
    const int rate = EventManager::sharedEventManager()->getShopDiscountRate(shopId);
    // A rate of 0 means no discount, and the parent then gets no child at all.
    if (rate == 0) return;
    auto* flag = kit::image(parent, "ui_nonpack/common_eventflag_b.png", at);
    kit::label(flag, formatPattern("%d%s", rate, formatText(kOff)),
               {.at = {36, 16}, .size = 8, .color = palette::kBrown, .fit = 48});  // Between the ribbon's tails.
}

void eventText(engine::Node* parent, const ShopTemplate& row, engine::Vec2 at) {
    auto* ribbon = kit::image(parent, "ui_nonpack/shop_eventtext_bg.png", {.at = at, .z = 2});
    kit::label(ribbon, row.text3_id, {.at = ribbon->getContentSize().center(), .size = 7, .fit = 80});
}

void goodsPanel(engine::Node* parent, engine::Vec2 at) {
    auto* panel = kit::image(parent, "ui_nonpack/common_popup_iteminfo_bg.png", {.at = at, .scale = kPanelScale});
    // The plus sign inherits the panel's 0.85 scale, so its own 1 / 0.85, about 1.18, brings it
    // back to full size.
    kit::image(panel, "ui_nonpack/common_sys_plus.png",
               {.at = panel->getContentSize().center(), .scale = 1 / kPanelScale});
}

DiamondExtras diamondExtras(const ShopTemplate& row) {
    const EventManager& events = *EventManager::sharedEventManager();
    DiamondExtras extras;
    // A pack without a first-purchase bonus has no line for it.
    extras.firstBuyOpen =
        row.count_2 > 0 && !ShopItemDataManager::sharedShopItemDataManager()->getFirstBuyDiamondState(row.id);
    // The count is stored as it comes, even if negative; the sum below takes a negative one as 0.
    extras.eventBonus = events.isEndEvent(EventType::BonusDiamond) ? 0 : events.getCountBonusRechargeDiamond(row.id);
    // With count 100, count_2 50, an open first purchase and an event bonus of 20 this gives 170;
    // once the first purchase is used, 120.
    extras.total = row.count + (extras.firstBuyOpen ? row.count_2 : 0) + std::max(extras.eventBonus, 0);
    return extras;
}

}  // namespace shop_look
