/*
 * Prices an offer by taking the event discount for its id off buy_value.
 */
#include "templates/ShopTemplate.h"

#include "data/rewards/EventManager.h"
#include "foundation/UtilMath.h"

int ShopTemplate::getBuyValue() const {
    const int percent = EventManager::sharedEventManager()->getShopDiscountRate(id);
    // A price of 200 at 15 percent loses 30 and costs 170.
    return truncateToInt(buy_value - UtilMath::round(buy_value * percent * 0.01, 0));
}
