/*
 * Turns the enabled rows of the shop table into sorted lists, one per kind of offer, and works out
 * what the next purchase costs. A rebuild empties the lists, files each row by its group, sorts,
 * and then marks the first-purchase bonuses as unused. Lookups by position, shop id or template id
 * return pointers into those lists, so a rebuild invalidates them. Acting power prices combine the
 * shop row, the VIP allowance and the remaining daily count held here.
 */
#include "data/shop/ShopItemDataManager.h"

#include <algorithm>
#include <ranges>

#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "data/shop/VipDataManager.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"

namespace {

/// A resource row's "kind".
enum class ResourceOffer { Plain = 0, FirstBuy = 1, Monthly = 2 };

/// Where each tab of the resource store begins in the sorted list.
constexpr std::array kTabStarts{0, 3, 9};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

int shopIdOf(const ShopItemData& item) {
    return item.shopTemplate->id;
}

}  // namespace

ShopItemDataManager* ShopItemDataManager::sharedShopItemDataManager() {
    static ShopItemDataManager instance;
    return &instance;
}

void ShopItemDataManager::reset() {
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    // Counted from the server clock, and replaceable through setPriceResetTimeOfAP. The remaining
    // buy counts are not touched by a rebuild, so those already stored stay in force.
    m_priceResetTime = now + tables().globals().m_dailyResetTime * kHourMs;
    m_selectedFunctionItemId = 0;
    m_selectedFunctionItemClass = 0;
    m_monthlyDiamondEndTime = 0;

    removeAll();
    for (const ShopTemplate* shop : tables().getShopTemplates() | std::views::values) {
        if (shop->enable) add({shop->type, shop->class_, shop->kind, ShopGroup{shop->group_id}, shop});
    }
    sortItem();
    // Reads the first-purchase list, so it has to follow the loop above; run earlier, it would
    // find no products and their bonuses would read as used.
    initFirstBuyDiamondInfo();
}

void ShopItemDataManager::removeAll() {
    m_lists = {};
    m_firstBuyUsed.clear();
}

void ShopItemDataManager::add(const ShopItemData& item) {
    switch (item.group) {
        case ShopGroup::UnitGacha: addUnitGacha(item); break;
        case ShopGroup::ItemGacha: addItemGacha(item); break;
        case ShopGroup::Consume: addConsume(item); break;
        case ShopGroup::Function: addFunction(item); break;
        case ShopGroup::Resource: addResource(item); break;
        case ShopGroup::Package: addPackage(item); break;
        case ShopGroup::MagicShop:
        case ShopGroup::VipMagicShop: addMagicShop(item); break;
    }
}

void ShopItemDataManager::addUnitGacha(const ShopItemData& item) {
    m_lists[kUnitGachas].push_back(item);
}

void ShopItemDataManager::addItemGacha(const ShopItemData& item) {
    m_lists[kItemGachas].push_back(item);
}

void ShopItemDataManager::addConsume(const ShopItemData& item) {
    m_lists[kConsumes].push_back(item);
}

void ShopItemDataManager::addFunction(const ShopItemData& item) {
    m_lists[kFunctions].push_back(item);
}

void ShopItemDataManager::addPackage(const ShopItemData& item) {
    m_lists[kPackages].push_back(item);
}

void ShopItemDataManager::addMagicShop(const ShopItemData& item) {
    m_lists[kMagicShop].push_back(item);
}

void ShopItemDataManager::addResource(const ShopItemData& item) {
    // A row with any other kind is left out of the catalogue. The special offers need their own
    // lists because getResource counts positions among plain rows alone.
    switch (ResourceOffer{item.kind}) {
        case ResourceOffer::Plain: m_lists[kResources].push_back(item); break;
        case ResourceOffer::FirstBuy: m_lists[kFirstBuyResources].push_back(item); break;
        case ResourceOffer::Monthly: m_lists[kMonthlyResources].push_back(item); break;
    }
}

void ShopItemDataManager::sortItem() {
    // Callers ask by position, so the stable sort matters: rows with an equal sort_id keep their
    // table order.
    for (List& list : m_lists) std::ranges::stable_sort(list, compareItem);
}

bool ShopItemDataManager::compareItem(const ShopItemData& a, const ShopItemData& b) {
    return a.shopTemplate->sort_id < b.shopTemplate->sort_id;
}

const ShopItemData* ShopItemDataManager::entry(Shelf shelf, int index) const {
    return elementAt(m_lists[shelf], index);
}

// The tabs are slices of one sorted list: with starts of 0, 3 and 9, index 2 on tab 1 is entry 5.
// This relies on three plain rows for tab 0 and six for tab 1 sorting ahead of the diamonds, so a
// change in those numbers means changing kTabStarts. Callers keep the index inside its tab, as
// index 3 on tab 0 is already the first gold row.
const ShopItemData* ShopItemDataManager::getResource(int tab, int index) const {
    const int* start = elementAt(kTabStarts, tab);
    return start ? entry(kResources, *start + index) : nullptr;
}

const ShopItemData* ShopItemDataManager::getFirstBuyBenefitResource(int tab, int index) const {
    return tab == kDiamondTab ? entry(kFirstBuyResources, index) : nullptr;
}

const ShopItemData* ShopItemDataManager::getMonthlyResource(int tab, int index) const {
    return tab == kDiamondTab ? entry(kMonthlyResources, index) : nullptr;
}

const ShopItemData* ShopItemDataManager::getPackage(int shopId) const {
    return elementWith(m_lists[kPackages], shopIdOf, shopId);
}

const ShopItemData* ShopItemDataManager::getMagicShop(int shopId) const {
    return elementWith(m_lists[kMagicShop], shopIdOf, shopId);
}

// The first match in shelf order wins: if a plain resource and a package share a template_id, the
// resource is returned.
const ShopItemData* ShopItemDataManager::findShopDataByItemId(int templateId) const {
    for (const ShopItemData& item : m_lists | std::views::join) {
        if (item.shopTemplate->template_id == templateId) return &item;
    }
    return nullptr;
}

void ShopItemDataManager::initFirstBuyDiamondInfo() {
    for (const ShopItemData& item : m_lists[kFirstBuyResources]) m_firstBuyUsed[shopIdOf(item)] = false;
}

void ShopItemDataManager::setFirstBuyDiamondState(int shopId) {
    if (bool* used = valueAt(m_firstBuyUsed, shopId)) *used = true;
}

bool ShopItemDataManager::getFirstBuyDiamondState(int shopId) const {
    return valueOr(m_firstBuyUsed, shopId, true);
}

// Identifies the product by its total alone: a row with count 100 and count_2 50 answers to 150,
// not to 100. Without a match the states stay as they are.
void ShopItemDataManager::findRefreshDiamondBuyState(int diamonds) {
    const auto withBonus = [](const ShopItemData& item) {
        return item.shopTemplate->count + item.shopTemplate->count_2;
    };
    if (const ShopItemData* bought = elementWith(m_lists[kFirstBuyResources], withBonus, diamonds)) {
        setFirstBuyDiamondState(shopIdOf(*bought));
    }
}

ActingPowerKind ShopItemDataManager::getActingPowerType(int shopClass) {
    switch (shopClass) {
        case shop_class::kBattlePoint: return ActingPowerKind::BattlePoint;
        case shop_class::kArenaPoint: return ActingPowerKind::ArenaPoint;
        default: return ActingPowerKind::Heart;
    }
}

void ShopItemDataManager::setTodayRemainBuyCountOfAP(ActingPowerKind kind, int count) {
    m_remainBuyCounts[kind] = count;
}

int ShopItemDataManager::getTodayRemainBuyCountOfAP(int shopClass) const {
    return valueOr(m_remainBuyCounts, getActingPowerType(shopClass));
}

int ShopItemDataManager::getActingPowerPrice(const ShopTemplate* shop) const {
    const ConstantTemplate* surcharges = shop ? tables().findConstantTemplate(shop->buy_value_cid) : nullptr;
    if (!surcharges) return 0;

    const int allowance = VipDataManager::sharedVipDataManager()->getBenefitActingPowerBuyCount(shop->class_);
    // Today's purchases are derived from what is left: an allowance of 5 with 3 remaining means 2
    // bought, so value 3 of the constant row is the surcharge. If that is 20 and buy_value is 50,
    // the price is 70. Both counts must belong to the same VIP level, or the difference is not the
    // number bought.
    const int bought = allowance - getTodayRemainBuyCountOfAP(shop->class_);
    // The server charges the whole "buy_value" however a shop discount runs, and the store's tag and the buy box
    // show what it charges.
    return static_cast<int>(surcharges->getValue(bought + 1)) + static_cast<int>(shop->buy_value);
}

int ShopItemDataManager::getChangeResourcePrice(const ShopTemplate* shop) const {
    if (!shop || ShopGroup{shop->group_id} != ShopGroup::Resource) return 0;
    const bool rises = shop->class_ == shop_class::kHeart || shop->class_ == shop_class::kBattlePoint;
    // As for acting power, the server takes the whole "buy_value" of a resource whatever a shop discount names, and
    // the store's tag shows that.
    return rises ? getActingPowerPrice(shop) : static_cast<int>(shop->buy_value);
}
