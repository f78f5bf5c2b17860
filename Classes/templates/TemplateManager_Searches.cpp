// The lookups that search a table by something other than its key, or gather records into a list.
#include "data/player/GameDataManager.h"
#include "data/rewards/AchievementManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/TemplateType.h"
#include "templates/registry/TemplateTables.h"

namespace {

// Guild bosses, achievements and collections are read by group elsewhere in this class, so finding
// one of them by id means walking the records with this test.
auto hasId(int id) {
    return [id](const TemplateRecord& record) { return record.id == id; };
}

// Takes the record as its concrete type, not as a TemplateRecord, so type is looked up in the
// record's own class first.
auto hasType(int type) {
    return [type](const auto& record) { return record.type == type; };
}

// What class_ stands for depends on the table: a tank class for tanks, a tier for warfare, and 0
// for the base row of a guild boss type.
auto hasClass(int recordClass) {
    return [recordClass](const TemplateRecord& record) { return record.class_ == recordClass; };
}

// Both numbers are captured by value, so the returned test stays usable after this function has
// ended.
auto hasTypeAndClass(int type, int recordClass) {
    return [=](const TemplateRecord& record) { return record.type == type && record.class_ == recordClass; };
}

// Builds on hasTypeAndClass, so kind is compared only when type and class already match.
auto hasHead(int type, int recordClass, int kind) {
    return
        [=](const TemplateRecord& record) { return hasTypeAndClass(type, recordClass)(record) && record.kind == kind; };
}

// The two lists that come by "class"; records of one class come in no particular order.
bool compareCollectionGroup(const CollectionGroupTemplate* first, const CollectionGroupTemplate* second) {
    // The comparison has to stay strict. std::ranges::sort needs a strict weak ordering, and with
    // <= two records of equal class would each count as less than the other.
    return first->class_ < second->class_;
}

bool CompareSceneEnterOrder(const SceneEnterTemplate* first, const SceneEnterTemplate* second) {
    return first->class_ < second->class_;
}

/// The row of a tier; one that answers 0 throughout when there is none.
const EnchantRateTemplate& enchantRates(const UniqueTable<EnchantRateTemplate>& table, TemplateType type, int tier) {
    // Static because the function returns a reference: the blank row must outlive the call. All
    // callers share this one object, which is why it is const.
    static const EnchantRateTemplate kNone;
    // The tier is checked before an id is formed from it, so only tiers from 1 to kIdsPerCategory
    // - 1 reach templateId. Tier 0, for example, goes straight to null and then to the blank row.
    const EnchantRateTemplate* row = tier > 0 && tier < kIdsPerCategory ? table.find(templateId(type, tier)) : nullptr;
    return row ? *row : kNone;
}

}  // namespace

// Units and war machines

const CharacterTemplate* TemplateManager::findCharacterTemplatebyinfo(int series, int heroClass, int tier) const {
    // One lookup in an index keyed by the three values together, with no walk over the characters.
    // All three are plain ints, so the compiler will not notice swapped arguments; keep the order
    // series, class, tier.
    return valueOrNone(m_tables->m_mapCharacterTemplatesByInfo, Tables::characterInfoKey(series, heroClass, tier));
}

// The gods are asked in a fixed order and the first that is built wins: with both Freyja and Troll
// built, the answer is Freyja's boss. 0 means that none of the three is built.
int TemplateManager::getCharacterBossIDByBuild() const {
    auto* player = GameDataManager::sharedGameDataManager();
    const auto bossOf = [this](BossClass god) { return getCharacterBossIDByBossType(static_cast<int>(god)); };
    if (player->isBuildGod_Thor()) return bossOf(BossClass::Thor);
    if (player->isBuildGod_Freyja()) return bossOf(BossClass::Freyja);
    if (player->isBuildGod_Troll()) return bossOf(BossClass::Troll);
    return 0;
}

// If several numens share the type, the one with the lowest position in key order is returned;
// with no match the result is null.
const NumenTemplate* TemplateManager::findNumenTemplateByType(int type) const {
    return firstOf(m_tables->m_mapNumenTemplates.inKeyOrder(), hasType(type));
}

const UnitTrainTemplate* TemplateManager::findUnitTrainTemplate(int heroClass) const {
    // Classes count from 1 and the list from 0. Without this check class 0 would ask for position
    // -1.
    if (heroClass < 1 || heroClass > kHeroClassCount) return nullptr;
    // The position alone picks the record, and no class field is compared: class 1 reads entry 0,
    // class 3 reads entry 2. The list must therefore stay in hero class order.
    return recordAt(m_tables->m_vecUnitTrainTemplates.list(), heroClass - 1);
}

const TankTemplate* TemplateManager::findTankTemplateByClass(int tankClass) const {
    return firstOf(m_tables->m_mapTankTemplates.inKeyOrder(), hasClass(tankClass));
}

int TemplateManager::getTankTemplateCount() const {
    return static_cast<int>(getTankTemplates().size());
}

int TemplateManager::getTankTemplateIdByIndex(int index) const {
    const std::vector<int>& ids = getTankTamplateIndex();
    // std::ssize gives a signed size, so the comparison with a signed index holds for negative
    // values too. With ids {11, 12}, index 1 gives 12, while 2 and -1 both give -1.
    return index >= 0 && index < std::ssize(ids) ? ids[index] : -1;
}

int TemplateManager::getIndexByTankTemplateID(int id) const {
    const std::vector<int>& ids = getTankTamplateIndex();
    const auto found = std::ranges::find(ids, id);
    // An id that is not in the list gives 0, which is also the position of the first tank. A
    // caller that has to tell the two apart must check the id itself.
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

// Stages and modes

const MapTemplate* TemplateManager::findMapTemplateByType(int type) const {
    return firstOf(m_tables->m_mapMapTemplates.inKeyOrder(), hasType(type));
}

const StageTemplate* TemplateManager::findStageTemplateByStage(int stage) const {
    // The mode has to be tested along with the number because other modes use kind for their own
    // count; temple stages, for instance, keep their floor in it.
    return firstOf(m_tables->m_mapStageTemplates.inKeyOrder(),
                   [&](const StageTemplate& row) { return row.stageType() == StageType::Single && row.kind == stage; });
}

const StageTemplate* TemplateManager::getNextAcquireQuestStage(int stage) const {
    return firstOf(m_tables->m_mapStageTemplates.inKeyOrder(), [&](const StageTemplate& row) {
        // The current stage is excluded by the strict comparison: if stages 3 and 8 grant quests,
        // asking from 3 gives 8. The walk stops at the first match in key order, so this is the
        // nearest such stage only while keys rise with the stage number.
        return row.stageType() == StageType::Single && row.kind > stage && row.receive_questID;
    });
}

const GuildBossTemplate* TemplateManager::findGuildBossTemplate(int id) const {
    return firstOf(m_tables->m_mapGuildBossTemplates.inKeyOrder(), hasId(id));
}

// Within the group of one boss type, the row of class 0 is the base record.
const GuildBossTemplate* TemplateManager::getBaseGuildBossTemplate(int type) const {
    return firstOf(m_tables->m_mapGuildBossTemplates.group(type), hasClass(0));
}

// recordsAt narrows the search to one type through the by-type index, and the tier is then
// compared with class_.
const WarfareTemplate* TemplateManager::findWarfareTemplateWithTier(int type, int tier) const {
    return firstOf(recordsAt(m_tables->m_mapWarfareTemplatesByType, type), hasClass(tier));
}

// Items and growth

const ItemTemplate* TemplateManager::getItemTemplateSuhmmonNumen() const {
    return firstOf(m_tables->m_mapItemTemplates.inKeyOrder(), std::mem_fn(&ItemTemplate::isNumenSummonItem));
}

int TemplateManager::getRandomItemId() const {
    const TemplateMap<ItemTemplate>& items = m_tables->m_mapItemTemplates.byKey();
    // An empty table has to leave early, since there would be no element to step to below. 0 thus
    // stands for no item.
    if (items.empty()) return 0;
    // Steps from the first entry by the random count and takes the key, not the record. The count
    // must stay below the size, or the iterator would reach the end and could not be read.
    return std::next(items.begin(), Util::getRandom(static_cast<int>(items.size())))->first;
}

const ManufactureTemplate* TemplateManager::findManufactureTemplateByTypeKind(int type, int kind) const {
    return firstOf(m_tables->m_mapManufactureTemplates.inKeyOrder(),
                   [&](const ManufactureTemplate& recipe) { return recipe.type == type && recipe.kind == kind; });
}

TemplateList<CharacterCombineTemplate> TemplateManager::getCharacterCombineTemplates(int type) const {
    // Type 0 is a wildcard that keeps all recipes; any other value keeps just the recipes of that
    // type.
    return allOf(m_tables->m_mapCharacterCombineTemplates.inKeyOrder(),
                 [&](const CharacterCombineTemplate& recipe) { return type == 0 || recipe.type == type; });
}

const CharacterCombineTemplate* TemplateManager::findCharacterCombineTemplateByItemID(int itemId) const {
    return firstOf(m_tables->m_mapCharacterCombineTemplates.inKeyOrder(),
                   [&](const CharacterCombineTemplate& recipe) { return recipe.need_item_id == itemId; });
}

// A promotion's type field holds the tier, hence the type test with a tier as its argument.
const PromotionTemplate* TemplateManager::findPromotionTemplateByTier(int tier) const {
    return firstOf(m_tables->m_mapPromotionTemplates.inKeyOrder(), hasType(tier));
}

// Reads the row for tier and lets the row pick the column for materialTier. An unknown tier ends
// at the blank row of enchantRates, so there is no null to check here.
int TemplateManager::getUnitEnchantRate(int tier, int materialTier) const {
    return enchantRates(m_tables->m_mapEnchantRateTemplates, TemplateType::EnchantRate, tier).getRate(materialTier);
}

double TemplateManager::getUnitEnchantBonusRate(int tier, int materialTier) const {
    return enchantRates(m_tables->m_mapEnchantRateTemplates, TemplateType::EnchantRate, tier).getBonus(materialTier);
}

int TemplateManager::getItemEnchantRate(int tier, int materialTier) const {
    const auto& table = m_tables->m_mapItemEnchantRateTemplates;
    // Writes a log line on each call, which adds up when rates are queried in a loop.
    // getItemEnchantBonusRate reads the same table without logging.
    engine::log("m_mapItemEnchantRateTemplates.size : {}", table.byKey().size());
    return enchantRates(table, TemplateType::ItemEnchantRate, tier).getRate(materialTier);
}

double TemplateManager::getItemEnchantBonusRate(int tier, int materialTier) const {
    const auto& table = m_tables->m_mapItemEnchantRateTemplates;
    return enchantRates(table, TemplateType::ItemEnchantRate, tier).getBonus(materialTier);
}

// Shops and rewards

const ShopTemplate* TemplateManager::getShopTemplateByItemTemplateID(int id) const {
    // Compares the id of the thing on sale, not the offer's own id; findShopTemplate takes the
    // latter. If several offers sell the same thing, the first in key order is returned.
    return firstOf(m_tables->m_mapShopTemplates.inKeyOrder(),
                   [&](const ShopTemplate& offer) { return offer.template_id == id; });
}

// Tank offers carry the tank's id in the same template_id field, so the item search serves both.
const ShopTemplate* TemplateManager::getShopTemplateByTankTemplateID(int id) const {
    return getShopTemplateByItemTemplateID(id);
}

int TemplateManager::getTankCountByShopTemplate() const {
    return static_cast<int>(m_tables->m_vecShopTankTemplates.size());
}

// Pages are zero-based positions in the list of tank offers, and getTankCountByShopTemplate gives
// their number: with 4 offers the pages run from 0 to 3.
const ShopTemplate* TemplateManager::getShopTemplateByShopTankPage(int page) const {
    return recordAt(m_tables->m_vecShopTankTemplates, page);
}

int TemplateManager::getRewardRankItemCount(int ranking, int bracketKind) const {
    const auto brackets = allOf(m_tables->m_mapRewardRankTemplates.inKeyOrder(), hasTypeAndClass(ranking, bracketKind));
    return static_cast<int>(brackets.size());
}

// Goals and collections

const MissionTemplate* TemplateManager::findMissionTemplate(int id) const {
    // Daily missions are searched first, so an id present in both tables yields the daily one. Use
    // findMissionTemplatebyType when the list is known.
    const MissionTemplate* mission = findMissionTemplatebyType(EMissionType::Daily, id);
    return mission ? mission : findMissionTemplatebyType(EMissionType::Achievement, id);
}

const MissionTemplate* TemplateManager::findMissionTemplatebyType(EMissionType list, int id) const {
    switch (list) {
        case EMissionType::Achievement: return firstOf(m_tables->m_mapAchievementTemplates.inKeyOrder(), hasId(id));
        case EMissionType::Daily: return firstOf(m_tables->m_mapMissionTemplates.inKeyOrder(), hasId(id));
    }
    // Reached when the value is neither of the two lists handled above.
    return nullptr;
}

const MissionTemplate* TemplateManager::getAchievementMission(int group, int grade) const {
    return firstOf(m_tables->m_mapAchievementTemplates.group(group),
                   [&](const MissionTemplate& step) { return step.grade == grade; });
}

const CollectionTemplate* TemplateManager::findCollectionTemplate(int id) const {
    return firstOf(m_tables->m_mapCollectionTemplates.inKeyOrder(), hasId(id));
}

const CollectionTemplate* TemplateManager::findCollectionTemplateByMember(int memberId) const {
    return firstOf(m_tables->m_mapCollectionTemplates.inKeyOrder(), [&](const CollectionTemplate& collection) {
        // One collection can have many members, so the id list inside each is scanned. A member of
        // several collections gives the first of them in key order.
        return std::ranges::count(collection.template_ids, memberId) > 0;
    });
}

const CollectionTemplate* TemplateManager::findTankCollectionTemplateByTankID(int tankId) const {
    const auto found = m_tables->m_mapTankCollectionIds.find(tankId);
    // Two steps: the index turns the tank id into a collection id, then the collection is searched
    // for by that id. Null can mean a tank missing from the index or an indexed collection that is
    // not in the table.
    return found == m_tables->m_mapTankCollectionIds.end() ? nullptr : findCollectionTemplate(found->second);
}

int TemplateManager::findCollectionClassById(int id) const {
    const CollectionTemplate* collection = findCollectionTemplate(id);
    // The class returned is the collection's type field, not class_. -1 stands for an unknown id.
    return collection ? collection->type : -1;
}

TemplateList<CollectionTemplate> TemplateManager::getCollectionList(int type, int group) const {
    // The group selects the records and the type filters them, the reverse of the parameter order.
    return allOf(m_tables->m_mapCollectionTemplates.group(group), hasType(type));
}

TemplateList<CollectionGroupTemplate> TemplateManager::getCollectionGroups(int type) const {
    TemplateList<CollectionGroupTemplate> groups = m_tables->m_mapCollectionGroupTemplates.group(type);
    // The sort works on the local list of pointers, so the table keeps its own order. Classes 3,
    // 1, 2 come out as 1, 2, 3.
    std::ranges::sort(groups, compareCollectionGroup);
    return groups;
}

// Player and guild levels. Both tables are filed under their "type", which is the level.

const UserLevelTemplate* TemplateManager::findUserLevelTemplateByLevel(int level) const {
    return findUserLevelTemplate(level);
}

const UserLevelTemplate* TemplateManager::findUserLevelTemplateByDestTankLevel(int tankLevel) const {
    // Finds the first level that unlocks a tank level above the given one. With unlock levels 4, 5
    // and 8 on successive rows, a tank level of 5 skips the first two and returns the row with 8.
    // Null means that no row goes higher.
    return firstOf(m_tables->m_mapUserLevelTemplates.inKeyOrder(),
                   [&](const UserLevelTemplate& level) { return level.tank_unlock_level > tankLevel; });
}

const GuildTemplate* TemplateManager::findGuildTemplateByType(int type) const {
    return findGuildTemplate(type);
}

int TemplateManager::getMaxGuildPoint() const {
    auto* guilds = GuildDataManager::sharedGuildDataManager();
    // The guild data is checked first, so the level is not asked for when the player has no guild
    // data. That case and a level without a row both end as 0 points.
    const GuildTemplate* level = guilds->getMyGuildData() ? findGuildTemplate(guilds->getMyGuildLevel()) : nullptr;
    return level ? level->max_guildpoint : 0;
}

// Guidance and screens

TemplateList<AdviceGroupTemplate> TemplateManager::getAdviceGroupTemplateByType(int type) const {
    return allOf(m_tables->m_mapAdviceGroupTemplates.inKeyOrder(), hasType(type));
}

// The tab is stored in class_, so type and tab together are the usual type and class test.
TemplateList<AdviceTemplate> TemplateManager::getAdviceTemplate(int type, int tab) const {
    return allOf(m_tables->m_mapAdviceTemplates.inKeyOrder(), hasTypeAndClass(type, tab));
}

// The stage type is compared with class_. All three values must match; there is no fallback to a
// more general row.
const SceneDefinitionTemplate* TemplateManager::findSceneDefinitionTemplate(int type, int stageType, int kind) const {
    return firstOf(m_tables->m_mapSceneDefinitionTemplates.inKeyOrder(), hasHead(type, stageType, kind));
}

const PopupDefinitionTemplate* TemplateManager::findPopupDefinitionTemplate(int type, int popupClass, int kind) const {
    return firstOf(m_tables->m_mapPopupDefinitionTemplates.inKeyOrder(), hasHead(type, popupClass, kind));
}

int TemplateManager::getButtonOpenDialogueId(int group, int openType) const {
    constexpr int kBottomMenu = 0;
    // The group argument is matched with class_ and is not the key given to
    // getButtonOpenTemplates, which is always the bottom menu here. The temporary list is gone
    // after this statement, but it held pointers to the table's records, so the one found stays
    // usable.
    const auto* opening = firstOf(getButtonOpenTemplates(kBottomMenu), [&](const ButtonOpenTemplate& row) {
        return row.class_ == group && row.open_type == openType;
    });
    return opening ? opening->dialogue_id : 0;
}

TemplateList<SceneEnterTemplate> TemplateManager::getSceneEnterTemplates(int type) const {
    TemplateList<SceneEnterTemplate> entries = m_tables->m_mapSceneEnterTemplates.group(type);
    // Sorting by class_ gives callers a fixed sequence whatever the order of the rows in the file.
    std::ranges::sort(entries, CompareSceneEnterOrder);
    return entries;
}
