// Everything that the player owns, filed by kind; the party that is selected for battle (the "bucket"); and the units
// of a player who is being visited. A lookup answers null when nothing matches. ItemDataFwd.h says how to hold a
// record.
#pragma once

#include <json/forwards.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/items/ItemDataBuildTower.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"

struct BuildInfo;

class ItemDataManager {
public:
    using UnitList = std::vector<ItemDataUnitPtr>;
    using TankList = std::vector<ItemDataTankPtr>;
    using TowerList = std::vector<ItemDataTowerPtr>;
    using ItemList = std::vector<ItemDataItemPtr>;
    using PlacedTowers = std::map<std::string, ItemDataBuildTowerPtr>;

    static ItemDataManager* sharedItemDataManager();

    void init() { resetAll(); }
    void release() { removeAll(); }
    /// Warns the current scene, then removes everything.
    void resetAll();
    /// The selections and the visited player's things stay.
    void removeAll();

    // Creation. A new record replaces one that has the same unique id.
    void createItemDataUnit(ItemCategory category, int unitClass, const std::string& uniqueId, int templateId,
                            int level, int exp, int strengthenLevel, double enchantPoint, int transcendenceLevel,
                            const ItemDataUnit::Equipment& items);
    void createItemDataTank(ItemCategory category, int tankClass, const std::string& uniqueId, int templateId,
                            int level, const ItemDataTank::SkillLevels& skillLevels);
    /// A stackable item of which some are owned already only adds to their count.
    void createItemDataItem(ItemCategory category, int itemClass, const std::string& uniqueId, int templateId,
                            int strengthenLevel, double enchantPoint, bool stackable, int count);
    void createItemDataTower(ItemCategory category, int towerType, const std::string& uniqueId, int templateId,
                             int level);
    /// False, and logged, when no list takes the record.
    bool addItemData(const ItemDataPtr& record);

    // Removal
    bool remove(const std::string& uniqueId);
    bool remove(const ItemDataPtr& record);
    /// Empties a category that the server is about to send again. The class counts for units and towers only.
    void remove(ItemCategory category, int itemClass);

    // Lookups
    ItemDataPtr getItemData(const std::string& uniqueId) const;
    /// The same, but null for a record of another kind: `find<ItemDataUnit>(id)`.
    template <class Kind>
    std::shared_ptr<Kind> find(const std::string& uniqueId) const {
        return std::dynamic_pointer_cast<Kind>(getItemData(uniqueId));
    }
    ItemDataPtr getItemDataByTemplateID(int templateId) const;
    ItemDataUnitPtr getItemDataUnit(int unitClass, const std::string& uniqueId) const;
    ItemDataUnitPtr getItemDataNumen(const std::string& uniqueId) const;
    ItemDataUnitPtr getItemDataNumenByNumenType(int numenType) const;
    ItemDataTankPtr getItemDataTank(const std::string& uniqueId) const;
    ItemDataTankPtr getItemDataTank(int templateId) const;
    ItemDataTowerPtr getItemDataTower(int towerType, const std::string& uniqueId) const;
    ItemDataItemPtr getItemDataEquipItem(const std::string& uniqueId) const;
    ItemDataItemPtr getItemDataImmediatelyItem(const std::string& uniqueId) const;
    ItemDataItemPtr getItemDataEtcItem(const std::string& uniqueId) const;
    ItemDataItemPtr getItemDataConsumeItem(const std::string& uniqueId) const;
    ItemDataItemPtr getItemDataConsumeItem(int templateId) const;
    /// The item that summons a numen; every numen takes the same.
    ItemDataItemPtr getItemDataConsumeItemSummonNumen() const;
    ItemDataItemPtr getItemDataConsumeItemBySelectedNumen() const { return getItemDataConsumeItemSummonNumen(); }
    void subSelectedNumenItemDataConsumeItem(int count);

    // Lists, as copies that a reply cannot change under their reader. They are in the order of arrival, but for the
    // inventory and the other items, which are sorted.
    UnitList getUnitItemDataList(int unitClass) const;
    /// The heroes of all seven classes, class by class.
    UnitList getHeroItemDataList() const;
    UnitList getNumenItemDataList() const { return m_numina; }
    TankList getTankItemDataList() const { return m_tanks; }
    TowerList getTowerItemDataList(int towerType) const;
    /// All that takes a slot of the item inventory.
    ItemList getInvenItemDataList() const { return m_inventory; }
    ItemList getEquipItemDataList() const { return m_equipment; }
    ItemList getImmediatelyItemDataList() const { return m_immediateItems; }
    ItemList getConsumeItemDataList() const { return m_consumables; }
    ItemList getEtcItemDataList() const { return m_etcItems; }
    ItemList getClassOptionItemDataList(int optionClass) const;

    // Counts
    bool HasClassOptionItem(int optionClass, int itemClass) const;
    int getUsingUnitSlotCount() const;
    int getUsingItemSlotCount() const { return static_cast<int>(m_inventory.size()); }
    int getItemCount(int templateId) const;
    int getManufactureMaterialItemCount(int templateId) const;
    /// How many inventory slots hold the item.
    int getSameItemCount(int templateId) const;
    /// How many heroes of a tier the owned pieces would make.
    int getCombinePossibleCount(int tier) const;

    // The party. Selecting something that is not owned changes nothing.
    void setSelectedUnitItemData(int unitClass, const std::string& uniqueId);
    void setSelectedNumenItemData(const std::string& uniqueId);
    void setSelectedNumenItemData(bool selected, const std::string& uniqueId);
    void setSelectedTankItemData(const std::string& uniqueId);
    ItemDataUnitPtr getSelectedUnitItemData(int unitClass) const;
    ItemDataUnitPtr getSelectedNumenItemData() const { return getItemDataNumen(m_bucket.numen); }
    ItemDataTankPtr getSelectedTankItemData() const { return getItemDataTank(m_bucket.tank); }
    bool HasUnitBucket(int unitClass) const;
    bool HasNumenBucket() const { return !m_bucket.numen.empty(); }
    bool isUnitUnlock(int unitClass) const { return HasUnitBucket(unitClass); }
    bool isNumenUnlock(int numenType) const { return getItemDataNumenByNumenType(numenType) != nullptr; }
    void resetBucketData() { m_bucket = m_sentBucket = {}; }
    /// Takes the party from the server's array of unique ids.
    void setBucketData(const Json::Value& uniqueIds);
    /// The war machine, the seven classes and, when one is selected, the numen.
    Json::Value getBucketData() const;
    /// The party differs from the one that the server knows.
    bool isChangeBucket() const { return m_bucket != m_sentBucket; }
    void updateBucket() { m_sentBucket = m_bucket; }

    // Whether a guide has something to show. The two for units also point the unit screens at the unit they found.
    bool isEnableGuideUnitPromotion() const;
    bool isEnableGuideUnitEnchant() const;
    bool isEnableGuideTankUpgrade() const;
    bool isEnableGuideTankSkillLevelUp() const;
    bool HasLevelUpItem(int tier) const;

    // The visited player's things. Their stats are not computed.
    void createVisiterItemDataUnit(ItemCategory category, int unitClass, const std::string& uniqueId, int templateId,
                                   int level, int exp, int strengthenLevel, double enchantPoint, int transcendenceLevel,
                                   const ItemDataUnit::Equipment& items);
    void createVisiterItemDataTank(ItemCategory category, int tankClass, const std::string& uniqueId, int templateId,
                                   int level, const ItemDataTank::SkillLevels& skillLevels);
    int getVisiterUnitCount() const { return static_cast<int>(m_visitedUnits.size()); }
    ItemDataUnitPtr getVisiterItemDataUnit(int index) const;
    ItemDataUnitPtr findVisiterItemDataUnit(const std::string& uniqueId) const;
    ItemDataTankPtr getVisiterItemDataTank() const;
    void sortingVisiterUnit();
    void clearVisiterInfo();

    // Towers that stand in the village
    void addPlaceTower(const ItemDataBuildTowerPtr& tower);
    void removePlaceTower(const std::string& uniqueId) { m_placedTowers.erase(uniqueId); }
    ItemDataBuildTowerPtr getItemDataPlaceTower(const std::string& uniqueId) const;
    ItemDataBuildTowerPtr getItemDataBuildTower(const std::string& id) const { return getItemDataPlaceTower(id); }
    PlacedTowers getBuildTowerItemDataList() const { return m_placedTowers; }
    void setTowerInvenToBuild(const ItemDataTowerPtr& tower, const ItemDataBuildTower::Placement& placement);
    void setTowerInvenToBuild(const BuildInfo& building);
    void setTowerBuildToInven(const BuildInfo& building);

    // Display order
    static bool compareItemData(const ItemDataItemPtr& a, const ItemDataItemPtr& b);
    static bool compareByUnitClass(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b);
    static void sortItemList(ItemList& items);

private:
    struct Bucket {
        std::string tank;
        std::array<std::string, 8> units;  // By hero class.
        std::string numen;

        bool operator==(const Bucket&) const = default;
    };

    // Filing in the lists of a kind; each answers whether it took the record.
    bool addCategory(ItemCategory category, int itemClass, const ItemDataPtr& record);
    bool addUnit(const ItemDataUnitPtr& unit);
    bool addTank(const ItemDataTankPtr& tank);
    bool addTower(int towerType, const ItemDataTowerPtr& tower);
    bool addEquipItem(const ItemDataItemPtr& item);
    bool addImmediatelyItem(const ItemDataItemPtr& item);
    bool addConsumeItem(const ItemDataItemPtr& item);
    // These two keep their lists in display order.
    void addEtcItem(const ItemDataItemPtr& item);
    void addInvenItem(const ItemDataItemPtr& item);
    void addClassOptionItem(const ItemDataItemPtr& item);

    // Taking out of the lists; each answers whether the record was in the list, for a kind its main one.
    bool removeCategory(ItemCategory category, int itemClass, const ItemData& record);
    bool removeUnit(const ItemData& unit);
    bool removeTank(const ItemData& tank);
    bool removeTower(int towerType, const ItemData& tower);
    void removeTower(int towerType, const std::string& uniqueId);
    bool removeEquipItem(const ItemData& item);
    bool removeImmediatelyItem(const ItemData& item);
    bool removeConsumeItem(const ItemData& item);
    bool removeEtcItem(const ItemData& item);
    bool removeInvenItem(const ItemData& item);
    bool removeClassOptionItem(const ItemData& item);
    /// Forgets every record of the list, and empties it.
    template <class List>
    void removeItemList(List& records);
    /// The records stay.
    void removeInvenItemList(ItemCategory category);
    void removeClassOptionItemList();

    bool __IsTeamUnit(const ItemDataUnit& unit) const;
    bool __hasGuideUnitPromotionMaterial(int tier) const;
    bool __hasGuideUnitEnchantMaterial(int tier) const;
    int countUnitCards(int tier) const;

    std::map<std::string, ItemDataPtr> m_owned;
    std::map<int, UnitList> m_units;  // By class.
    UnitList m_numina;
    TankList m_tanks;
    std::map<int, TowerList> m_towers;  // By type.
    ItemList m_equipment;
    ItemList m_immediateItems;
    ItemList m_consumables;
    ItemList m_etcItems;
    ItemList m_inventory;
    std::map<int, ItemList> m_classOptionItems;  // Equipment, by the class that its option is for.
    PlacedTowers m_placedTowers;

    Bucket m_bucket;
    Bucket m_sentBucket;

    UnitList m_visitedUnits;
    TankList m_visitedTanks;
};
