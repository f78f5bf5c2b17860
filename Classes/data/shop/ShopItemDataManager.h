// The catalogue of the shops, sorted for display, and what the server reports of the player's purchases. "Acting power"
// is hearts, battle points and arena points, whose price rises with each purchase of the day.
#pragma once

#include <array>
#include <map>
#include <vector>

struct ShopTemplate;

/// A shop row's "group_id".
enum class ShopGroup {
    UnitGacha = 1,
    ItemGacha = 2,
    Consume = 3,
    Function = 4,
    Resource = 5,
    Package = 6,
    MagicShop = 7,
    VipMagicShop = 8,
};

enum class ActingPowerKind { Heart = 0, BattlePoint = 1, ArenaPoint = 2 };

/// The "class" of the resource rows: acting power, gold and diamonds.
namespace shop_class {
inline constexpr int kHeart = 1;
inline constexpr int kBattlePoint = 2;
inline constexpr int kGold = 3;
inline constexpr int kDiamond = 4;
inline constexpr int kArenaPoint = 5;
}  // namespace shop_class

struct ShopItemData {
    int type = 0;
    int classType = 0;
    int kind = 0;
    ShopGroup group{};
    const ShopTemplate* shopTemplate = nullptr;
};

class ShopItemDataManager {
public:
    using List = std::vector<ShopItemData>;

    /// The resource store's tabs are 0 acting power, 1 gold and 2 diamonds.
    static constexpr int kDiamondTab = 2;

    static ShopItemDataManager* sharedShopItemDataManager();

    void init() { reset(); }
    void release() { removeAll(); }
    /// Rebuilds the catalogue from the shop table.
    void reset();
    void removeAll();

    // The catalogue. A lookup answers null when nothing matches; its answer lasts until the next login.
    const List& getUnitGachas() const { return m_lists[kUnitGachas]; }
    const List& getItemGachas() const { return m_lists[kItemGachas]; }
    const List& getConsumes() const { return m_lists[kConsumes]; }
    const List& getFunctions() const { return m_lists[kFunctions]; }
    const ShopItemData* getUnitGacha(int index) const { return entry(kUnitGachas, index); }
    const ShopItemData* getItemGacha(int index) const { return entry(kItemGachas, index); }
    const ShopItemData* getConsume(int index) const { return entry(kConsumes, index); }
    const ShopItemData* getFunction(int index) const { return entry(kFunctions, index); }
    int getUnitGachaCount() const { return count(kUnitGachas); }
    int getItemGachaCount() const { return count(kItemGachas); }
    int getConsumeCount() const { return count(kConsumes); }
    int getFunctionCount() const { return count(kFunctions); }
    int getResourceCount() const { return count(kResources); }
    const ShopItemData* getResource(int tab, int index) const;
    const ShopItemData* getFirstBuyBenefitResource(int tab, int index) const;
    const ShopItemData* getMonthlyResource(int tab, int index) const;
    const ShopItemData* getPackage(int shopId) const;
    const ShopItemData* getMagicShop(int shopId) const;
    const ShopItemData* findShopDataByItemId(int templateId) const;
    static bool compareItem(const ShopItemData& a, const ShopItemData& b);

    // The bonus on the first purchase of each diamond product
    void initFirstBuyDiamondInfo();
    void setFirstBuyDiamondState(int shopId);
    /// True when the bonus is used, or the product has none.
    bool getFirstBuyDiamondState(int shopId) const;
    /// Marks as used the bonus of the product that gives this many diamonds.
    void findRefreshDiamondBuyState(int diamonds);

    // Acting power
    static ActingPowerKind getActingPowerType(int shopClass);
    void setTodayRemainBuyCountOfAP(ActingPowerKind kind, int count);
    int getTodayRemainBuyCountOfAP(int shopClass) const;
    void setPriceResetTimeOfAP(double time) { m_priceResetTime = time; }
    double getPriceResetTimeOfAP() const { return m_priceResetTime; }
    int getActingPowerPrice(const ShopTemplate* shop) const;
    int getChangeResourcePrice(const ShopTemplate* shop) const;

    void setMonthlyDiamondEndTime(double time) { m_monthlyDiamondEndTime = time; }
    double getMonthlyDiamondEndTime() const { return m_monthlyDiamondEndTime; }
    void setSelectedFunctionItemID(int id) { m_selectedFunctionItemId = id; }
    int getSelectedFunctionItemID() const { return m_selectedFunctionItemId; }
    void setSelectedFunctionItemClass(int itemClass) { m_selectedFunctionItemClass = itemClass; }
    int getSelectedFunctionItemClass() const { return m_selectedFunctionItemClass; }

private:
    /// In the order in which they are searched.
    enum Shelf {
        kResources,
        kUnitGachas,
        kItemGachas,
        kConsumes,
        kFunctions,
        kFirstBuyResources,
        kMonthlyResources,
        kPackages,
        kMagicShop,
        kShelfCount,
    };

    /// Files the entry on the shelf of its shop group; a group without a shelf keeps nothing.
    void add(const ShopItemData& item);
    void addUnitGacha(const ShopItemData& item);
    void addItemGacha(const ShopItemData& item);
    void addConsume(const ShopItemData& item);
    void addFunction(const ShopItemData& item);
    /// By the kind of offer: plain, first purchase or monthly.
    void addResource(const ShopItemData& item);
    void addPackage(const ShopItemData& item);
    void addMagicShop(const ShopItemData& item);
    void sortItem();
    const ShopItemData* entry(Shelf shelf, int index) const;
    int count(Shelf shelf) const { return static_cast<int>(m_lists[shelf].size()); }

    std::array<List, kShelfCount> m_lists;
    std::map<int, bool> m_firstBuyUsed;  // By shop id.
    std::map<ActingPowerKind, int> m_remainBuyCounts;
    double m_priceResetTime = 0;
    double m_monthlyDiamondEndTime = 0;
    int m_selectedFunctionItemId = 0;
    int m_selectedFunctionItemClass = 0;
};
