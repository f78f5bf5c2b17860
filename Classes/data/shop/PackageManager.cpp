/*
 * Keeps the packages on sale, counts the player's purchases and decides when to offer one. init()
 * files the templates by id and kind, and must come before setPackagePurchaseInfo(), which looks
 * packages up. Gaining or promoting a unit only notes an event type; checkShowPackage() later
 * turns it into an offer through requestPackageInfo(). The package on offer is held in m_current,
 * which the reply handling and the popup calls share.
 */
#include "data/shop/PackageManager.h"

#include <json/value.h>

#include <algorithm>
#include <ranges>

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace {

constexpr int kPromotionEvent = 201;
constexpr int kRareUnitEvent = 206;
constexpr int kFirstRareTier = 4;
// Returned for a package without a counter. It is high enough to fail a purchase limit such as 3,
// so such a package is not offered by event unless its limit is 0.
constexpr int kUncountedPurchases = 99999;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

const CharacterTemplate* unitOf(const Json::Value& entry) {
    return tables().findCharacterTemplate(asInt(entry, "template_id"));
}

// The scene alone picks the threshold, and sales open on reaching that stage exactly.
bool hasReachedSales(SceneType scene) {
    const GlobalTemplate& globals = tables().globals();
    const int stage =
        scene == SceneType::WorldMap ? globals.m_limitedPackageOpenStage : globals.m_specialPackageOpenStage;
    return GameDataManager::sharedGameDataManager()->getMaxStage() >= stage;
}

}  // namespace

PackageManager* PackageManager::sharedPackageManager() {
    static PackageManager instance;
    return &instance;
}

void PackageManager::init() {
    removeAll();
    for (const auto& [id, package] : tables().getPackageTemplates()) addData(id, package);
    // Stable, so packages of equal order keep the sequence in which they were added.
    std::ranges::stable_sort(m_recommended, sortByOrder);
}

void PackageManager::removeAll() {
    // Everything returns to its default except the popup waiting to open, which must survive a
    // reload. A new member is reset too unless it is copied here.
    PackageManager fresh;
    fresh.m_popupPending = m_popupPending;
    fresh.m_pendingPopup = m_pendingPopup;
    *this = fresh;
}

void PackageManager::addData(int id, const PackageTemplate* package) {
    // Filed by id whatever its kind, so a package that matches no case below can still be found.
    m_packages[id] = package;
    switch (PackageKind{package->kind}) {
        case PackageKind::Premium: m_premium.push_back(package); break;
        case PackageKind::LimitedSale: m_limitedSales.push_back(package); break;
        case PackageKind::Recommended:
            m_recommended.push_back(package);
            // The counter has to exist from the start: setPackagePurchaseInfo() raises only
            // counters that are present.
            m_recommendedBuyCounts[id] = 0;
            break;
    }
}

const PackageTemplate* PackageManager::findPackageTemplate(int id) const {
    return valueOr(m_packages, id);
}

// The first match in the map's order wins if several packages share an event type.
const PackageTemplate* PackageManager::getPackageDataByEventType(int eventType) const {
    for (const PackageTemplate* package : m_packages | std::views::values) {
        if (package->event_type == eventType) return package;
    }
    return nullptr;
}

const PackageTemplate* PackageManager::getPremiumPackageByGrade(int grade) const {
    const auto found = std::ranges::find(m_premium, grade, &PackageTemplate::grade);
    return found == m_premium.end() ? nullptr : *found;
}

bool PackageManager::sortByOrder(const PackageTemplate* a, const PackageTemplate* b) {
    return a && b && a->order < b->order;
}

void PackageManager::setPackagePurchaseInfo(const Json::Value& reply) {
    const Json::Value& purchases = asArray(reply, "package_info");
    // An empty list keeps the earlier counts. Any other is counted from zero, so it must hold all
    // purchases and not just new ones.
    if (purchases.empty()) return;

    clearPackagePurchaseInfo();
    for (const Json::Value& purchase : purchases) {
        const PackageTemplate* package = findPackageTemplate(asInt(purchase, "package_id"));
        if (!package || !package->visible) continue;
        // The kind comes from the reply, not from the template. Two records of one recommended
        // package bring its counter to 2.
        switch (PackageKind{asInt(purchase, "package_kind")}) {
            case PackageKind::Premium: ++m_premiumBuyCount; break;
            case PackageKind::LimitedSale: m_limitedPurchased = true; break;
            case PackageKind::Recommended:
                if (int* count = valueAt(m_recommendedBuyCounts, package->id)) ++*count;
                break;
        }
    }
}

void PackageManager::clearPackagePurchaseInfo() {
    m_premiumBuyCount = 0;
    m_limitedPurchased = false;
    // Zeroes the values but keeps the keys; without a key, getBuyCountRecommendPackageByID() would
    // answer 99999.
    for (int& count : m_recommendedBuyCounts | std::views::values) count = 0;
}

int PackageManager::getBuyCountRecommendPackageByID(int id) const {
    return valueOr(m_recommendedBuyCounts, id, kUncountedPurchases);
}

void PackageManager::checkGetRareUnit(const Json::Value& acquired) {
    const CharacterTemplate* unit = unitOf(acquired);
    // A unit of a lower tier leaves an event already noted in place.
    if (unit && unit->tier >= kFirstRareTier) setCurShowEventType(kRareUnitEvent);
}

void PackageManager::checkUnitPromotion(const Json::Value& promoted) {
    const CharacterTemplate* unit = unitOf(promoted);
    // Tier 3 notes event 201 and tier 4 notes 206, replacing what was noted before.
    if (unit) setCurShowEventType(unit->tier >= kFirstRareTier ? kRareUnitEvent : kPromotionEvent);
}

void PackageManager::checkShowPackage() {
    if (m_showEventType == 0) return;
    requestPackageInfo(m_showEventType);
    // Reset whatever the outcome, so an event gets one try even if the roll refuses it.
    resetCurShowEventType();
}

void PackageManager::requestPackageInfo(int eventType) {
    // Cleared first, so that a refusal below leaves no package on offer and checkEventEffect()
    // then does nothing.
    clearCurPackage();
    const PackageTemplate* package = getPackageDataByEventType(eventType);
    if (!package) return;

    const int roll = Util::getRandom(100);
    // A rate of 30 accepts a roll of 30 and refuses 31. Rate 0 needs its own test, because a roll
    // of 0 would pass the comparison.
    if (package->event_value_rate == 0 || package->event_value_rate < roll || !package->visible) return;
    // The level must be exceeded: a value of 10 admits players from level 11.
    if (GameDataManager::sharedGameDataManager()->getLevel() <= package->event_value_level) return;
    // A limit of 0 means no limit. With a limit of 3, the third purchase ends the offers.
    if (package->buy_count != 0 && getBuyCountRecommendPackageByID(package->id) >= package->buy_count) return;

    setCurPackage(package);
    // A package with an effect opens at once; one without asks the server first.
    if (package->event_effect != 0) {
        PopupManager::sharedPopupManager()->showPopup(PopupType::PackageShop);
    } else {
        NetworkManager::sharedNetworkManager()->requestPackageShopInfo(package->id);
    }
}

void PackageManager::checkEventEffect(const Json::Value& reply) {
    if (reply.isNull() || !m_current) return;
    // Without an effect, the popup opens only if the package is absent from the reply's list: with
    // package 12 on offer, a list holding 12 opens nothing.
    if (m_current->event_effect != 0 || !isOpenPackage(member(reply, "show"))) showPopupPackageByID(m_current->id);
}

bool PackageManager::isOpenPackage(const Json::Value& shownPackages) const {
    if (!m_current) return false;
    for (const Json::Value& shown : asArray(shownPackages)) {
        if (asInt(shown, "package_id") == m_current->id) return true;
    }
    return false;
}

void PackageManager::showPopupPackageByID(int id) {
    // An unknown id leaves no package on offer, and nothing opens.
    setCurPackage(findPackageTemplate(id));
    if (m_current) PopupManager::sharedPopupManager()->showPopup(PopupType::PackageShop);
}

void PackageManager::openPopupPackage() {
    PopupManager* popups = PopupManager::sharedPopupManager();
    if (m_pendingPopup == PackagePopup::SpecialSale) popups->showPopup(PopupType::SpecialSaleShop);
    if (m_pendingPopup == PackagePopup::LimitedSale) popups->showPopup(PopupType::LimitedSaleShop);
    // Both resets follow the checks, which still need the pending value, and keep the popup from
    // opening again on the next call.
    resetOpenPopupPackage();
    resetOpenPopupType();
}

bool PackageManager::isUnlockPackagePopup_special(SceneType scene) const {
    return tables().globals().m_enableSpecialPackage && hasReachedSales(scene);
}

bool PackageManager::isUnlockPackagePopup_limited(SceneType scene) const {
    return tables().globals().m_enableLimitedPackage && hasReachedSales(scene);
}

void PackageManager::checkAutoOutput() {
    const SceneType scene = SceneManager::sharedSceneManager()->getCurrentSceneType();
    PopupManager* popups = PopupManager::sharedPopupManager();
    // The limited sale comes first. Once it is bought, or when its value is 0, the special sale
    // gets its turn, so at most one popup opens per call.
    if (isUnlockPackagePopup_limited(scene) && tables().globals().m_limitedPackageValue != 0 && !m_limitedPurchased) {
        popups->showPopup(PopupType::LimitedSaleShop);
    } else if (isUnlockPackagePopup_special(scene)) {
        popups->showPopup(PopupType::SpecialSaleShop);
    }
}
