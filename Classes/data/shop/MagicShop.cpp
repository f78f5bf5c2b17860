/*
 * Holds the state of one shop and applies the server's replies to it. setInfo() takes the refresh
 * time, the refresh count and the goods from a reply, and works out the remaining refreshes, the
 * next price and the free item from them. The shop's type selects the allowance, costs, interval
 * and popup. Goods point to rows of the template table, which the shop does not own.
 */
#include "data/shop/MagicShop.h"

#include <json/value.h>

#include <ranges>

#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "data/shop/VipDataManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/ShopPersonalTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace {

constexpr int kVipRefreshHours = 6;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

}  // namespace

// The refresh time and the counts stay as they are.
void MagicShop::removeAll() {
    m_rows.clear();
    clearSaleItems();
}

void MagicShop::setInfo(const Json::Value& info) {
    if (info.isNull()) return;
    // A moment of another kind says nothing of the next refresh, and the one held stays. The VIP shop takes it always:
    // its replies are refused without it.
    const Json::Value& refreshTime = member(info, "refresh_time");
    if (isVip() || ReplySteps::isOfKind(refreshTime, ReplySteps::Kind::Number)) setRefreshTime(asDouble(refreshTime));
    setRefreshCount(asInt(info, "refresh_count"));
    // Needs the count set just above. With 5 refreshes a day and 2 used, 3 remain, and the setter
    // also updates the price.
    setRefreshRemainCount(getDailyRefreshes() - m_refreshCount);
    // Without a display list, the goods and the free item count stay as they were.
    if (!has(info, "display")) return;

    const Json::Value& display = asArray(info, "display");
    clearSaleItems();
    for (const Json::Value& goods : display) {
        // Vacant slots are skipped, so an index into m_goods can differ from the slot number. The
        // free slot is therefore read from the reply below.
        if (!goods.isNull()) addSaleItem(asInt(goods, "magic_id"), asString(goods, "buy_date"));
    }

    // The first slot is the free one. The VIP shop counts it even when it is vacant.
    const Json::Value& gift = element(display, 0);
    const bool offered = isVip() ? !display.empty() : !gift.isNull();
    setFreeItemCount(offered && asString(gift, "buy_date").empty() ? 1 : 0, true);
}

void MagicShop::addSaleItem(int magicId, const std::string& buyDate) {
    // An id without a row is dropped, so the goods held always have a template.
    if (const ShopPersonalTemplate* row = tables().findShopPersonalTemplate(magicId)) {
        m_goods.push_back({magicId, !buyDate.empty(), row});
    }
}

const SaleMagicShopData* MagicShop::getSaleByIndex(int index) const {
    return elementAt(m_goods, index);
}

const SaleMagicShopData* MagicShop::getSaleById(int magicId) const {
    return elementWith(m_goods, &SaleMagicShopData::magicId, magicId);
}

void MagicShop::setBought(int magicId, bool bought) {
    // Sets the flag only; the free item count has its own setter.
    if (SaleMagicShopData* goods = elementWith(m_goods, &SaleMagicShopData::magicId, magicId)) goods->bought = bought;
}

void MagicShop::setFreeItemCount(int count, bool updateBadges) {
    // Stored before the badges update, so that they can see the new count.
    m_freeItemCount = count;
    if (updateBadges) SceneManager::sharedSceneManager()->UpdateBadge();
}

void MagicShop::setRefreshRemainCount(int count) {
    m_refreshRemainCount = count;
    updateRefreshPrice();
}

void MagicShop::updateRefreshPrice() {
    const GlobalTemplate& globals = tables().globals();
    const ConstantTemplate* surcharges = tables().findConstantTemplate(isVip() ? globals.m_vipMagicShopRefreshCostCid
                                                                               : globals.m_magicShopRefreshCostCid);
    // Without a surcharge row the last price stands.
    if (!surcharges) return;

    const int basePrice = isVip() ? globals.m_vipMagicShopRefreshCost : globals.m_magicShopRefreshCost;
    // The remaining count must have been set against the current allowance, or the number used
    // comes out wrong.
    const int used = getDailyRefreshes() - m_refreshRemainCount;
    // The surcharge is that of the next refresh. With 5 allowed and 3 remaining, 2 are used, so
    // value 3 is read; a base of 10 and a surcharge of 20 give 30.
    m_refreshPrice = basePrice + static_cast<int>(surcharges->getValue(used + 1));
}

int MagicShop::getDailyRefreshes() const {
    const GlobalTemplate& globals = tables().globals();
    const VipDataManager* vip = VipDataManager::sharedVipDataManager();
    return isVip() ? globals.m_vipMagicShopRefreshCount + vip->getBenefitVipMagicShopRefreshCount()
                   : globals.m_magicShopRefreshCount + vip->getBenefitMagicShopRefreshCount();
}

void MagicShop::onRefreshDue() {
    const int hours = isVip() ? kVipRefreshHours : tables().globals().m_magicShopResetTime;
    // Moved on before the request, so the moment that has passed does not stay in place while the
    // reply is awaited. The reply can then replace this estimate through setInfo().
    setRefreshTime(GameDataManager::sharedGameDataManager()->getServerTime() + hours * kHourMs);
    requestInfo();
}

void MagicShop::requestInfo() const {
    NetworkManager::sharedNetworkManager()->requestMagicShopInfo(m_type, false);
}

bool MagicShop::isOpen() const {
    return PopupManager::sharedPopupManager()->isOpenPopup(isVip() ? PopupType::VipMagicShop : PopupType::MagicShop);
}
