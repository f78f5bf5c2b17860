/*
 * Files owned records by kind and answers lookups, counts and list requests from those files. A
 * record made by a create method goes through addItemData, which puts it in the lists of its kind
 * and then in m_owned, the index by unique id. The lists and the index share the same record, so a
 * changed count or level shows in all of them, and removal has to clear both sides. Towers that
 * stand in the village and the units of a visited player have containers of their own, outside
 * that path. Sorting relies on the item templates, so the tables must be loaded before items are
 * filed.
 */
#include "data/items/ItemDataManager.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/growth/CharacterCombineTemplate.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

// Tower types run from 1 to this number; 0 is not a type.
constexpr int kTowerTypeCount = 3;
constexpr int kNumenSummonItemClass = 1;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// Guards the m_towers map: filing and removal both ask here first, so operator[] does not create
// lists for types outside 1 to 3.
bool isTowerType(int type) {
    return type >= 1 && type <= kTowerTypeCount;
}

// Hands the test a plain record, so the list must hold no null pointers; the add methods refuse
// them. The result is a copy of the shared pointer and stays valid even when the list was a
// temporary.
template <class List, class Test>
typename List::value_type firstThat(const List& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return test(*record); });
    return found == records.end() ? nullptr : *found;
}

template <class List>
typename List::value_type withId(const List& records, const std::string& uniqueId) {
    return firstThat(records, [&](const ItemData& record) { return record.m_uniqueId == uniqueId; });
}

// Adds up the counts of separate records: two stacks of 4 and 6 with the same template give 10. An
// item that is not owned gives 0.
int sumCounts(const ItemDataManager::ItemList& items, int templateId) {
    int sum = 0;
    for (const ItemDataItemPtr& item : items) {
        if (item->m_templateId == templateId) sum += item->m_itemCount;
    }
    return sum;
}

// Fills in the fields that all kinds share. m_itemCount stays 0 unless the caller sets it, as
// createItemDataItem does.
template <class Record>
std::shared_ptr<Record> makeRecord(ItemCategory category, int itemClass, const std::string& uniqueId, int templateId) {
    auto record = std::make_shared<Record>();
    record->m_category = category;
    record->m_class = itemClass;
    record->m_uniqueId = uniqueId;
    record->m_templateId = templateId;
    return record;
}

// Only copies values into a record. It computes no stats and files nothing, which lets owned and
// visited units share it.
ItemDataUnitPtr makeUnit(ItemCategory category, int unitClass, const std::string& uniqueId, int templateId, int level,
                         int exp, int strengthenLevel, double enchantPoint, int transcendenceLevel,
                         const ItemDataUnit::Equipment& items) {
    auto unit = makeRecord<ItemDataUnit>(category, unitClass, uniqueId, templateId);
    unit->m_level = level;
    unit->m_exp = exp;
    unit->m_strengthenLevel = strengthenLevel;
    unit->m_enchantPoint = enchantPoint;
    unit->m_transcendenceLevel = transcendenceLevel;
    unit->m_items = items;
    return unit;
}

ItemDataTankPtr makeTank(ItemCategory category, int tankClass, const std::string& uniqueId, int templateId, int level,
                         const ItemDataTank::SkillLevels& skillLevels) {
    auto tank = makeRecord<ItemDataTank>(category, tankClass, uniqueId, templateId);
    tank->m_level = level;
    tank->m_skillLevels = skillLevels;
    return tank;
}

ItemDataTowerPtr makeTower(ItemCategory category, int type, const std::string& uniqueId, int templateId, int level) {
    auto tower = makeRecord<ItemDataTower>(category, type, uniqueId, templateId);
    tower->m_level = level;
    return tower;
}

/// An item without a template goes last.
auto displayOrder(const ItemDataItem& item) {
    static const ItemTemplate kUnknown;
    const ItemTemplate* found = tables().findItemTemplate(item.m_templateId);
    const ItemTemplate& row = check(found, "ItemTemplate does not exist") ? *found : kUnknown;
    // Tuples compare from left to right, and false sorts before true, so items with a template
    // come first. Tier and strengthen level are negated to put the higher one first: with equal
    // order01, tier 5 becomes -5 and precedes tier 3 at -3. The template id settles what is still
    // equal.
    return std::tuple(!found, row.order01, -row.tier, -item.m_strengthenLevel, row.class_, row.order02,
                      item.m_templateId);
}

// Sorts the whole list again, so an item whose strengthen level changed since the last insertion
// also moves to its right place. A newcomer that ties with others goes after them, because the
// sort is stable.
void insertSorted(ItemDataManager::ItemList& items, const ItemDataItemPtr& item) {
    items.push_back(item);
    ItemDataManager::sortItemList(items);
}

/// Whether the record was in the list.
template <class List>
bool removeFrom(List& records, const ItemData& record) {
    // Compares addresses, not unique ids. While addItemData replaces a record, the old and the new
    // one share an id in the same list, and only the old one may go.
    return std::erase_if(records, [&](const auto& entry) { return entry.get() == &record; }) > 0;
}

}  // namespace

ItemDataManager* ItemDataManager::sharedItemDataManager() {
    static ItemDataManager instance;
    return &instance;
}

void ItemDataManager::resetAll() {
    // The scene is told first, while the records are still filed; after removeAll a lookup finds
    // nothing.
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::OwnedThingsReset);
    removeAll();
}

// Drops only the manager's own pointers; a record that somebody else still holds lives on. A new
// container of owned records must be cleared here too, or it would keep things that m_owned no
// longer knows.
void ItemDataManager::removeAll() {
    m_owned.clear();
    m_units.clear();
    m_numina.clear();
    m_tanks.clear();
    m_towers.clear();
    m_equipment.clear();
    m_immediateItems.clear();
    m_consumables.clear();
    m_etcItems.clear();
    m_inventory.clear();
    m_classOptionItems.clear();
    m_placedTowers.clear();
}

void ItemDataManager::createItemDataUnit(ItemCategory category, int unitClass, const std::string& uniqueId,
                                         int templateId, int level, int exp, int strengthenLevel, double enchantPoint,
                                         int transcendenceLevel, const ItemDataUnit::Equipment& items) {
    const ItemDataUnitPtr unit = makeUnit(category, unitClass, uniqueId, templateId, level, exp, strengthenLevel,
                                          enchantPoint, transcendenceLevel, items);
    // The stats are worked out before the unit is filed, so a lookup does not meet an owned unit
    // without them. The record's level, equipment and other values must be set by then, which
    // makeUnit has done.
    unit->InitUnitStat();
    unit->InitFullStat();
    unit->setCompensationLevel();
    addItemData(unit);
}

void ItemDataManager::createItemDataTank(ItemCategory category, int tankClass, const std::string& uniqueId,
                                         int templateId, int level, const ItemDataTank::SkillLevels& skillLevels) {
    addItemData(makeTank(category, tankClass, uniqueId, templateId, level, skillLevels));
}

void ItemDataManager::createItemDataItem(ItemCategory category, int itemClass, const std::string& uniqueId,
                                         int templateId, int strengthenLevel, double enchantPoint, bool stackable,
                                         int count) {
    // An owned stack of 5 that receives 3 more becomes 8, and the new unique id, strengthen level
    // and enchant points are dropped. When nothing with this template is owned, even a stackable
    // item gets a record of its own.
    if (const ItemDataPtr stack = stackable ? getItemDataByTemplateID(templateId) : nullptr) {
        stack->m_itemCount += count;
        return;
    }
    const auto item = makeRecord<ItemDataItem>(category, itemClass, uniqueId, templateId);
    item->m_strengthenLevel = strengthenLevel;
    item->m_enchantPoint = enchantPoint;
    item->m_itemCount = count;
    addItemData(item);
}

void ItemDataManager::createItemDataTower(ItemCategory category, int towerType, const std::string& uniqueId,
                                          int templateId, int level) {
    addItemData(makeTower(category, towerType, uniqueId, templateId, level));
}

bool ItemDataManager::addItemData(const ItemDataPtr& record) {
    // The very same record is already filed; going on would list it twice. A different record with
    // the same id passes on to the replacement below.
    if (record && getItemData(record->m_uniqueId) == record) return true;
    // Filing comes before the old record is touched, so when no list accepts the new one, the old
    // one stays owned and listed.
    if (!record || !addCategory(record->m_category, record->m_class, record)) {
        logError("[ItemDataManager::add] itemData add Failed");
        return false;
    }
    // For a new id, operator[] makes an empty slot, which the next line skips. Otherwise the slot
    // still holds the old record, which leaves its lists under its own category and class, since
    // these may differ from the new one's.
    ItemDataPtr& owned = m_owned[record->m_uniqueId];
    if (owned) removeCategory(owned->m_category, owned->m_class, *owned);
    owned = record;
    return true;
}

// Chooses lists by category, then checks through the cast that the record really is of that kind;
// a mismatch gives a null pointer and the answer false. The class matters for towers only.
// Whatever is filed here must be taken out again by removeCategory.
bool ItemDataManager::addCategory(ItemCategory category, int itemClass, const ItemDataPtr& record) {
    if (!record) return false;
    switch (category) {
        case ItemCategory::Unit: return addUnit(std::dynamic_pointer_cast<ItemDataUnit>(record));
        case ItemCategory::Tank: return addTank(std::dynamic_pointer_cast<ItemDataTank>(record));
        case ItemCategory::Tower: return addTower(itemClass, std::dynamic_pointer_cast<ItemDataTower>(record));
        default: break;
    }
    // The remaining categories all use ItemDataItem. Since a null item is turned away here, the
    // add methods below can ignore that case, and addClassOptionItem depends on it.
    const ItemDataItemPtr item = std::dynamic_pointer_cast<ItemDataItem>(record);
    if (!item) return false;
    switch (category) {
        case ItemCategory::Equipment:
            addEquipItem(item);
            addInvenItem(item);
            addClassOptionItem(item);
            return true;
        case ItemCategory::Misc:
        // Misc and Etc share m_etcItems; only m_category still tells them apart.
        case ItemCategory::Etc:
            addEtcItem(item);
            addInvenItem(item);
            return true;
        case ItemCategory::Consumable: return addConsumeItem(item);  // Takes no inventory slot.
        case ItemCategory::Immediate:
            addImmediatelyItem(item);
            addInvenItem(item);
            return true;
        default: return false;
    }
}

// The template decides the list, not the m_class of the record: a boss type is a numen, and other
// units go under the template's class. An NPC is accepted without being listed, so it can be found
// only through m_owned. Without a template the unit is refused.
bool ItemDataManager::addUnit(const ItemDataUnitPtr& unit) {
    const CharacterTemplate* row = unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
    if (!row) return false;

    if (row->isBossType()) {
        m_numina.push_back(unit);
    } else if (!row->isNpc()) {
        m_units[row->class_].push_back(unit);
    }
    return true;
}

bool ItemDataManager::addTank(const ItemDataTankPtr& tank) {
    if (!tank) return false;
    m_tanks.push_back(tank);
    return true;
}

bool ItemDataManager::addTower(int towerType, const ItemDataTowerPtr& tower) {
    if (!tower || !isTowerType(towerType)) return false;
    m_towers[towerType].push_back(tower);
    return true;
}

bool ItemDataManager::addEquipItem(const ItemDataItemPtr& item) {
    if (!item) return false;
    m_equipment.push_back(item);
    return true;
}

bool ItemDataManager::addImmediatelyItem(const ItemDataItemPtr& item) {
    if (!item) return false;
    m_immediateItems.push_back(item);
    return true;
}

bool ItemDataManager::addConsumeItem(const ItemDataItemPtr& item) {
    if (!item) return false;
    m_consumables.push_back(item);
    return true;
}

void ItemDataManager::addEtcItem(const ItemDataItemPtr& item) {
    if (item) insertSorted(m_etcItems, item);
}

void ItemDataManager::addInvenItem(const ItemDataItemPtr& item) {
    if (item) insertSorted(m_inventory, item);
}

// Needs a record that is not null. Equipment without a template joins no class list, though it is
// still in the equipment and the inventory.
void ItemDataManager::addClassOptionItem(const ItemDataItemPtr& item) {
    if (item->m_category != ItemCategory::Equipment) return;
    if (const ItemTemplate* row = tables().findItemTemplate(item->m_templateId)) {
        m_classOptionItems[row->option_class].push_back(item);
    }
}

bool ItemDataManager::remove(const std::string& uniqueId) {
    // This pointer keeps the record alive to the end. The uniqueId argument may be a reference
    // into the record itself, as in the overload below, and the lists and m_owned are about to let
    // go of it.
    const ItemDataPtr record = getItemData(uniqueId);
    // When the main list did not hold the record, the answer is false and m_owned stays as it is.
    if (!record || !removeCategory(record->m_category, record->m_class, *record)) return false;
    m_owned.erase(record->m_uniqueId);
    return true;
}

bool ItemDataManager::remove(const ItemDataPtr& record) {
    return record && remove(record->m_uniqueId);
}

// Secondary lists are emptied along with the main one, and removeItemList also clears the ids from
// m_owned. Placed towers are not touched.
void ItemDataManager::remove(ItemCategory category, int itemClass) {
    switch (category) {
        case ItemCategory::Unit:
            removeItemList(m_units[itemClass]);
            // Numina go with whichever unit class is emptied, so they have to be filed again after
            // a call for any class.
            removeItemList(m_numina);
            break;
        case ItemCategory::Tank: removeItemList(m_tanks); break;
        case ItemCategory::Tower:
            if (isTowerType(itemClass)) removeItemList(m_towers[itemClass]);
            break;
        case ItemCategory::Equipment:
            removeInvenItemList(ItemCategory::Equipment);
            removeClassOptionItemList();
            removeItemList(m_equipment);
            break;
        case ItemCategory::Consumable: removeItemList(m_consumables); break;
        case ItemCategory::Immediate:
            removeInvenItemList(ItemCategory::Immediate);
            removeItemList(m_immediateItems);
            break;
        case ItemCategory::Etc:
            // Both categories have to leave the inventory, because the list emptied below holds
            // both.
            removeInvenItemList(ItemCategory::Misc);
            removeInvenItemList(ItemCategory::Etc);
            removeItemList(m_etcItems);
            break;
        default: break;
    }
}

template <class List>
void ItemDataManager::removeItemList(List& records) {
    // The ids are read from the records, so m_owned has to be cleared before the list is.
    for (const auto& record : records) m_owned.erase(record->m_uniqueId);
    records.clear();
}

// Takes the category out of the inventory only; the caller must also empty the main list, or the
// records stay owned without a slot.
void ItemDataManager::removeInvenItemList(ItemCategory category) {
    std::erase_if(m_inventory, [category](const ItemDataItemPtr& item) { return item->m_category == category; });
    sortItemList(m_inventory);
}

// Every class's list, that of option class 0 too, so that no list keeps a record that the refresh deletes.
void ItemDataManager::removeClassOptionItemList() {
    m_classOptionItems.clear();
}

// Mirrors addCategory. The answer comes from the main list, but the other lists are searched
// whatever it says, so a record does not linger in one of them.
bool ItemDataManager::removeCategory(ItemCategory category, int itemClass, const ItemData& record) {
    switch (category) {
        case ItemCategory::Unit: return removeUnit(record);
        case ItemCategory::Tank: return removeTank(record);
        case ItemCategory::Tower: return removeTower(itemClass, record);
        case ItemCategory::Equipment: {
            const bool removed = removeEquipItem(record);
            removeInvenItem(record);
            removeClassOptionItem(record);
            return removed;
        }
        case ItemCategory::Misc:
        case ItemCategory::Etc: {
            const bool removed = removeEtcItem(record);
            removeInvenItem(record);
            return removed;
        }
        case ItemCategory::Consumable: {
            const bool removed = removeConsumeItem(record);
            removeInvenItem(record);
            return removed;
        }
        case ItemCategory::Immediate: {
            const bool removed = removeImmediatelyItem(record);
            removeInvenItem(record);
            return removed;
        }
        default: return false;
    }
}

// Finds the list by the same template rule as addUnit. Changing the rule in one place only would
// leave units behind in their lists.
bool ItemDataManager::removeUnit(const ItemData& unit) {
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    if (!row || row->isNpc()) return false;
    return removeFrom(row->isBossType() ? m_numina : m_units[row->class_], unit);
}

bool ItemDataManager::removeTank(const ItemData& tank) {
    return removeFrom(m_tanks, tank);
}

bool ItemDataManager::removeTower(int towerType, const ItemData& tower) {
    return isTowerType(towerType) && removeFrom(m_towers[towerType], tower);
}

bool ItemDataManager::removeEquipItem(const ItemData& item) {
    return removeFrom(m_equipment, item);
}

bool ItemDataManager::removeImmediatelyItem(const ItemData& item) {
    return removeFrom(m_immediateItems, item);
}

bool ItemDataManager::removeConsumeItem(const ItemData& item) {
    return removeFrom(m_consumables, item);
}

bool ItemDataManager::removeEtcItem(const ItemData& item) {
    return removeFrom(m_etcItems, item);
}

bool ItemDataManager::removeInvenItem(const ItemData& item) {
    return removeFrom(m_inventory, item);
}

// Without a template the item was not filed by option class either, so there is nothing to take
// out.
bool ItemDataManager::removeClassOptionItem(const ItemData& item) {
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    return row && removeFrom(m_classOptionItems[row->option_class], item);
}

ItemDataPtr ItemDataManager::getItemData(const std::string& uniqueId) const {
    return valueOr(m_owned, uniqueId);
}

// Walks the owned records in order of unique id and takes the first match, whatever its kind. The
// cost grows with everything owned, unlike a lookup by id.
ItemDataPtr ItemDataManager::getItemDataByTemplateID(int templateId) const {
    for (const ItemDataPtr& record : m_owned | std::views::values) {
        if (record->m_templateId == templateId) return record;
    }
    return nullptr;
}

ItemDataUnitPtr ItemDataManager::getItemDataUnit(int unitClass, const std::string& uniqueId) const {
    const UnitList* units = valueAt(m_units, unitClass);
    return units ? withId(*units, uniqueId) : nullptr;
}

ItemDataUnitPtr ItemDataManager::getItemDataNumen(const std::string& uniqueId) const {
    // An empty id stands for "no numen selected" in the party, so it is answered without a search.
    return uniqueId.empty() ? nullptr : withId(m_numina, uniqueId);
}

// The numen type is first translated to a boss class, which is then compared with the class in
// each numen's template. A numen whose template is gone is passed over.
ItemDataUnitPtr ItemDataManager::getItemDataNumenByNumenType(int numenType) const {
    const int bossClass = UtilGame::convertNumenTypeToBossType(numenType);
    return firstThat(m_numina, [&](const ItemDataUnit& numen) {
        const CharacterTemplate* row = tables().findCharacterTemplate(numen.m_templateId);
        return row && row->class_ == bossClass;
    });
}

ItemDataTankPtr ItemDataManager::getItemDataTank(const std::string& uniqueId) const {
    return withId(m_tanks, uniqueId);
}

// Goes by the template that the tables give for the tank's class, not by the record's own
// m_templateId. Pass the id of that template.
ItemDataTankPtr ItemDataManager::getItemDataTank(int templateId) const {
    return firstThat(m_tanks, [&](const ItemDataTank& tank) {
        const TankTemplate* row = tables().findTankTemplateByClass(tank.m_class);
        return row && row->id == templateId;
    });
}

ItemDataTowerPtr ItemDataManager::getItemDataTower(int towerType, const std::string& uniqueId) const {
    return withId(valueOr(m_towers, towerType), uniqueId);
}

ItemDataItemPtr ItemDataManager::getItemDataEquipItem(const std::string& uniqueId) const {
    return withId(m_equipment, uniqueId);
}

ItemDataItemPtr ItemDataManager::getItemDataImmediatelyItem(const std::string& uniqueId) const {
    return withId(m_immediateItems, uniqueId);
}

ItemDataItemPtr ItemDataManager::getItemDataEtcItem(const std::string& uniqueId) const {
    return withId(m_etcItems, uniqueId);
}

ItemDataItemPtr ItemDataManager::getItemDataConsumeItem(const std::string& uniqueId) const {
    return withId(m_consumables, uniqueId);
}

ItemDataItemPtr ItemDataManager::getItemDataConsumeItem(int templateId) const {
    return firstThat(m_consumables, [&](const ItemData& item) { return item.m_templateId == templateId; });
}

ItemDataItemPtr ItemDataManager::getItemDataConsumeItemSummonNumen() const {
    return firstThat(m_consumables, [](const ItemData& item) { return item.m_class == kNumenSummonItemClass; });
}

void ItemDataManager::subSelectedNumenItemDataConsumeItem(int count) {
    if (const ItemDataItemPtr item = getItemDataConsumeItemBySelectedNumen()) {
        // Stops at zero: taking 5 from a stack of 2 leaves 0. The emptied record stays in its
        // list, so a caller that needs the item must look at the count, not just for null.
        item->m_itemCount = std::max(item->m_itemCount - count, 0);
    }
}

ItemDataManager::UnitList ItemDataManager::getUnitItemDataList(int unitClass) const {
    return valueOr(m_units, unitClass);
}

// Numina are not included, as they have a list of their own. Classes without units simply add
// nothing.
ItemDataManager::UnitList ItemDataManager::getHeroItemDataList() const {
    UnitList heroes;
    for (int heroClass = 1; heroClass <= kHeroClassCount; ++heroClass) {
        std::ranges::copy(getUnitItemDataList(heroClass), std::back_inserter(heroes));
    }
    return heroes;
}

ItemDataManager::TowerList ItemDataManager::getTowerItemDataList(int towerType) const {
    // A wrong type is only logged. The lookup still runs, and finds no list, since towers are
    // filed under valid types alone.
    if (!isTowerType(towerType)) logError("[ItemDataManager::getTowerItemDataList] - get towerlist is failed");
    return valueOr(m_towers, towerType);
}

ItemDataManager::ItemList ItemDataManager::getClassOptionItemDataList(int optionClass) const {
    return valueOr(m_classOptionItems, optionClass);
}

bool ItemDataManager::HasClassOptionItem(int optionClass, int itemClass) const {
    const ItemList* items = valueAt(m_classOptionItems, optionClass);
    return items && elementWith(*items, &ItemData::m_class, itemClass);
}

// Numina do not count towards the slots, because the hero list leaves them out.
int ItemDataManager::getUsingUnitSlotCount() const {
    return static_cast<int>(getHeroItemDataList().size());
}

int ItemDataManager::getItemCount(int templateId) const {
    const ItemTemplate* row = tables().findItemTemplate(templateId);
    if (!row) return 0;
    // The template's type picks the one list to add up, so the item need not be owned for this to
    // work. An unknown template or a type without a case counts as 0.
    switch (ItemCategory{row->type}) {
        case ItemCategory::Equipment: return sumCounts(m_equipment, templateId);
        case ItemCategory::Consumable: return sumCounts(m_consumables, templateId);
        case ItemCategory::Immediate: return sumCounts(m_immediateItems, templateId);
        case ItemCategory::Etc: return sumCounts(m_etcItems, templateId);
        default: return 0;
    }
}

int ItemDataManager::getManufactureMaterialItemCount(int templateId) const {
    return sumCounts(m_consumables, templateId);
}

// Counts records and not their m_itemCount: one stack of 20 counts as 1. Consumables give 0, since
// they are not in the inventory.
int ItemDataManager::getSameItemCount(int templateId) const {
    return static_cast<int>(std::ranges::count(m_inventory, templateId, &ItemData::m_templateId));
}

int ItemDataManager::getCombinePossibleCount(int tier) const {
    int heroes = 0;
    for (const CharacterCombineTemplate* recipe : tables().getCharacterCombineTemplates(tier)) {
        // Each recipe is divided on its own and rounded down: 25 pieces at 10 per hero make 2, and
        // the 5 left over do not help another recipe. The test also keeps a recipe that needs 0
        // pieces from dividing by zero.
        if (recipe->need_item_count > 0) heroes += getItemCount(recipe->need_item_id) / recipe->need_item_count;
    }
    return heroes;
}

// Goes into the visited list only, not into m_owned, so another player's units do not turn up in
// lookups or counts of owned things. Nothing is replaced here: the same id twice gives two
// entries.
void ItemDataManager::createVisiterItemDataUnit(ItemCategory category, int unitClass, const std::string& uniqueId,
                                                int templateId, int level, int exp, int strengthenLevel,
                                                double enchantPoint, int transcendenceLevel,
                                                const ItemDataUnit::Equipment& items) {
    m_visitedUnits.push_back(makeUnit(category, unitClass, uniqueId, templateId, level, exp, strengthenLevel,
                                      enchantPoint, transcendenceLevel, items));
}

void ItemDataManager::createVisiterItemDataTank(ItemCategory category, int tankClass, const std::string& uniqueId,
                                                int templateId, int level,
                                                const ItemDataTank::SkillLevels& skillLevels) {
    m_visitedTanks.push_back(makeTank(category, tankClass, uniqueId, templateId, level, skillLevels));
}

ItemDataUnitPtr ItemDataManager::getVisiterItemDataUnit(int index) const {
    const ItemDataUnitPtr* unit = elementAt(m_visitedUnits, index);
    return unit ? *unit : nullptr;
}

ItemDataUnitPtr ItemDataManager::findVisiterItemDataUnit(const std::string& uniqueId) const {
    return withId(m_visitedUnits, uniqueId);
}

// Only the first tank that was added is shown.
ItemDataTankPtr ItemDataManager::getVisiterItemDataTank() const {
    return m_visitedTanks.empty() ? nullptr : m_visitedTanks.front();
}

// Changes which unit an index stands for, so indexes for getVisiterItemDataUnit should be taken
// after the sort. Units of one class keep their order of arrival.
void ItemDataManager::sortingVisiterUnit() {
    std::ranges::stable_sort(m_visitedUnits, compareByUnitClass);
}

// The create methods for visits only append, so this has to run between two visited players, or
// their units would mix.
void ItemDataManager::clearVisiterInfo() {
    m_visitedUnits.clear();
    m_visitedTanks.clear();
}

void ItemDataManager::addPlaceTower(const ItemDataBuildTowerPtr& tower) {
    // emplace keeps an existing entry, so a second tower with the same id does not replace the
    // first.
    if (tower) m_placedTowers.emplace(tower->m_uniqueId, tower);
}

ItemDataBuildTowerPtr ItemDataManager::getItemDataPlaceTower(const std::string& uniqueId) const {
    return valueOr(m_placedTowers, uniqueId);
}

// The list record has no room for a placement, so a new record takes over its identity and level.
// A tower that is already placed is left alone, with its old placement. m_built keeps its default,
// false.
void ItemDataManager::setTowerInvenToBuild(const ItemDataTowerPtr& tower,
                                           const ItemDataBuildTower::Placement& placement) {
    if (!tower || m_placedTowers.contains(tower->m_uniqueId)) return;

    const auto placed =
        makeRecord<ItemDataBuildTower>(tower->m_category, tower->m_class, tower->m_uniqueId, tower->m_templateId);
    placed->m_level = tower->m_level;
    placed->m_placement = placement;
    addPlaceTower(placed);
    // The tower leaves only the list of its type; m_owned still has the original record under that
    // id.
    removeTower(placed->m_class, placed->m_uniqueId);
}

// Here the building is handed to GameDataManager; m_placedTowers is not changed, unlike in the
// overload above.
void ItemDataManager::setTowerInvenToBuild(const BuildInfo& building) {
    GameDataManager::sharedGameDataManager()->addBuildInfo(building);
    removeTower(building.classType, building.uniqueId);
}

// Makes a new record from the building's fields, so the tower comes back with the level the
// building has now. A class type outside 1 to 3 is refused by addTower, and nothing is listed.
void ItemDataManager::setTowerBuildToInven(const BuildInfo& building) {
    addTower(building.classType, makeTower(ItemCategory{building.type}, building.classType, building.uniqueId,
                                           building.templateId, building.level));
}

void ItemDataManager::removeTower(int towerType, const std::string& uniqueId) {
    // The local pointer keeps the tower alive while the list drops its own, so the reference
    // passed on stays valid. An unknown id does nothing.
    if (const ItemDataTowerPtr tower = getItemDataTower(towerType, uniqueId)) removeTower(towerType, *tower);
}

// Both pointers must be set. Each call looks up two templates, so a sort makes many lookups.
bool ItemDataManager::compareItemData(const ItemDataItemPtr& a, const ItemDataItemPtr& b) {
    return displayOrder(*a) < displayOrder(*b);
}

bool ItemDataManager::compareByUnitClass(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b) {
    return a->m_class < b->m_class;
}

// Stable, so items that are equal in every key keep their relative order and do not swap places on
// screen when the list is sorted again.
void ItemDataManager::sortItemList(ItemList& items) {
    std::ranges::stable_sort(items, compareItemData);
}
