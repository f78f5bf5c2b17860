// The bundles sold for real money: which there are, which the player has bought, and when one is offered in a popup.
#pragma once

#include <json/forwards.h>

#include <map>
#include <vector>

#include "foundation/vocabulary/SceneType.h"

struct PackageTemplate;

enum class PackageKind { Recommended = 0, Premium = 1, LimitedSale = 2 };

enum class PackagePopup { None = 0, SpecialSale = 1, LimitedSale = 2 };

class PackageManager {
public:
    using List = std::vector<const PackageTemplate*>;

    static PackageManager* sharedPackageManager();

    void init();
    void removeAll();

    // The packages. A lookup answers null when nothing matches.
    const PackageTemplate* findPackageTemplate(int id) const;
    const PackageTemplate* getPackageDataByEventType(int eventType) const;
    const PackageTemplate* getPremiumPackageByGrade(int grade) const;
    const List& getRecommendPackageDatas() const { return m_recommended; }
    const List& getLimitedSalePackageDatas() const { return m_limitedSales; }
    static bool sortByOrder(const PackageTemplate* a, const PackageTemplate* b);

    // Purchases
    void setPackagePurchaseInfo(const Json::Value& reply);
    void clearPackagePurchaseInfo();
    /// More than any limit for a package that is not a recommended one.
    int getBuyCountRecommendPackageByID(int id) const;
    int getCurGradePremiumPackage() const { return m_premiumBuyCount; }
    bool isPurchageLimitedPackage() const { return m_limitedPurchased; }

    // Offers. Screens note an event as it happens, and the next lobby decides whether to make its offer.
    void setCurShowEventType(int eventType) { m_showEventType = eventType; }
    void resetCurShowEventType() { m_showEventType = 0; }
    void checkGetRareUnit(const Json::Value& acquired);
    void checkUnitPromotion(const Json::Value& promoted);
    void checkShowPackage();
    /// Draws from the shared generator.
    void requestPackageInfo(int eventType);
    /// Takes the server's answer to whether the current package has been offered before.
    void checkEventEffect(const Json::Value& reply);
    bool isOpenPackage(const Json::Value& shownPackages) const;
    void showPopupPackageByID(int id);
    void setCurPackage(const PackageTemplate* package) { m_current = package; }
    const PackageTemplate* getCurPackage() const { return m_current; }
    void clearCurPackage() { m_current = nullptr; }

    // The sale popup that waits for a lobby
    void setOpenPopupPackage(bool pending) { m_popupPending = pending; }
    void resetOpenPopupPackage() { m_popupPending = false; }
    bool isOpenPopupPackage() const { return m_popupPending; }
    void setOpenPopupType(PackagePopup popup) { m_pendingPopup = popup; }
    void resetOpenPopupType() { m_pendingPopup = PackagePopup::None; }
    PackagePopup getOpenPopupType() const { return m_pendingPopup; }
    void openPopupPackage();
    /// Whether the popup may open over that scene yet.
    bool isUnlockPackagePopup_special(SceneType scene) const;
    bool isUnlockPackagePopup_limited(SceneType scene) const;
    /// Offers a sale over the current scene: the limited one while it can still be bought, else the special one.
    void checkAutoOutput();

    // What the lobbies and shops remember
    void setSelectedPackageItemID(int id) { m_selectedItemId = id; }
    int getSelectedPackageItemID() const { return m_selectedItemId; }
    void setFirstExecuteState(int state) { m_firstExecuteState = state; }
    int getFirstExecuteState() const { return m_firstExecuteState; }
    void addEnterCountSummonHero() { ++m_summonShopEntries; }
    int getEnterCountSummonHero() const { return m_summonShopEntries; }
    void addEnterCountRechargeShop() { ++m_rechargeShopEntries; }
    int getEnterCountRechargeShop() const { return m_rechargeShopEntries; }

private:
    void addData(int id, const PackageTemplate* package);

    std::map<int, const PackageTemplate*> m_packages;
    List m_premium;
    List m_recommended;
    List m_limitedSales;

    std::map<int, int> m_recommendedBuyCounts;
    int m_premiumBuyCount = 0;
    bool m_limitedPurchased = false;

    const PackageTemplate* m_current = nullptr;
    int m_showEventType = 0;
    bool m_popupPending = false;
    PackagePopup m_pendingPopup = PackagePopup::None;

    int m_selectedItemId = 0;
    int m_firstExecuteState = 0;
    int m_summonShopEntries = 0;
    int m_rechargeShopEntries = 0;
};
