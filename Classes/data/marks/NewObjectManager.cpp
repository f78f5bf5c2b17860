/*
 * Keeps the marks for things the player has not yet seen, the badge numbers drawn from them, and
 * the states of content buttons, scenes and popups. New objects enter through AddNewObject, are
 * listed by kind and pass their count to UpdateBadgeInfo, which also refreshes the badges that
 * depend on it. The Erase and Release methods take marks off again. Most of this lives in m_marks,
 * and m_dirty is raised when the stored marks change.
 */
#include "data/marks/NewObjectManager.h"

#include <algorithm>

#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalData.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/screens/ButtonOpenTemplate.h"

using namespace engine;

namespace {

// In milliseconds, to match the server time that isEnoughToRequest compares it with.
constexpr double kBadgeRequestInterval = 30 * kSecondMs;
constexpr int kHeroPieceClass = 6;
constexpr int kHighestCombinedTier = 5;
/// The "type" of the button-open rows that are about buttons; the others are about scenes and popups.
constexpr int kButtonRows = 0;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

/// Answers the new length.
template <class Id>
int pushFront(std::vector<Id>& ids, const Id& id) {
    // The newest goes to the front, so a search through the list meets it first.
    ids.insert(ids.begin(), id);
    return static_cast<int>(ids.size());
}

bool eraseFirst(std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    // The answer tells callers whether a mark was really removed, so that they lower the counts
    // only then.
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

bool canUpgradeSelectedTank() {
    const ItemDataTankPtr tank = owned().getSelectedTankItemData();
    if (!tank || !player().getLevelTemplate()) return false;
    // A tank that can still gain a level is enough; its skills matter only once it has reached the
    // unlock level.
    if (tank->m_level < player().getTankUnlockLevel()) return true;

    const TankTemplate* row = tables().findTankTemplate(tank->m_templateId);
    // A missing row skips the loop and gives false. Unlike the tank skill guide, a skill at level
    // 0 does not end this search.
    for (int skill = ItemDataTank::kFirstSkill; row && skill <= ItemDataTank::kLastSkill; ++skill) {
        if (tank->canUpgradeSkill(*row, skill)) return true;
    }
    return false;
}

// Moves a button's state on by comparing the highest stage reached with the stage that opens it.
// For an opening stage of 10, stage 9 always gives Locked. At stage 10, Locked becomes JustOpened
// and the next call turns that into Announced. At stage 11 a button still Locked goes straight to
// Open, without the announcement, and other states stay.
ContentsButtonState stateAtStage(ContentsButtonState state, int maxStage, int openingStage) {
    using enum ContentsButtonState;
    if (maxStage < openingStage) return Locked;
    if (maxStage > openingStage) return state == Locked ? Open : state;
    if (state == Locked) return JustOpened;
    return state == JustOpened ? Announced : state;
}

}  // namespace

NewObjectManager* NewObjectManager::sharedInstance() {
    static NewObjectManager instance;
    return &instance;
}

void NewObjectManager::Init() {
    // Zero lets the first badge request through without waiting for the interval.
    m_lastResponseTime = 0;
    loadNewObjects();
}

void NewObjectManager::AddNewObject(const Json::Value& entry) {
    const int templateId = UtilJson::asInt(entry, "template_id");
    // A mark is taken off by the id of the thing seen; one made without an id would stay for ever.
    const Json::Value& id = UtilJson::member(entry, "unique_id");
    // An id that is missing or not a string becomes empty, and units and items with an empty id
    // are not marked.
    const std::string uniqueId = id.isString() ? id.asString() : "";
    switch (templateTypeOf(templateId)) {
        case TemplateType::Character: addNewUnit(templateId, uniqueId); break;
        case TemplateType::Item: addNewItem(templateId, uniqueId); break;
        case TemplateType::Tank:
            // Tanks are marked by template id, so they need no unique id here.
            UpdateBadgeInfo(BadgeSlot::NewTank, pushFront(m_marks.tanks, templateId));
            m_dirty = true;
            break;
        default: m_dirty = true; break;
    }
}

void NewObjectManager::addNewItem(int templateId, const std::string& uniqueId) {
    const ItemTemplate* item = tables().findItemTemplate(templateId);
    if (!item || item->isResourceType()) return;
    // Pieces change what can be combined even when the player already holds some, so this recount
    // stands before the test that drops known stacks.
    if (item->isConsumeItemType() && item->class_ == kHeroPieceClass) UpdateBadgeInfo(BadgeSlot::Combine, item->tier);
    // A stack already held is nothing new. This relies on being called before the gained item is
    // stored, or a first stack would look known as well.
    if (item->stackable && owned().getItemDataByTemplateID(templateId)) return;
    if (uniqueId.empty()) return;

    // The badge is set from the list's length, which keeps the two equal.
    UpdateBadgeInfo(BadgeSlot::NewItem, pushFront(m_marks.items, uniqueId));
    m_dirty = true;
}

void NewObjectManager::addNewUnit(int templateId, const std::string& uniqueId) {
    const CharacterTemplate* unit = tables().findCharacterTemplate(templateId);
    if (!unit) return;
    m_dirty = true;
    // Units that are not of human type, and those without an id, get no mark, though m_dirty is
    // already raised.
    if (!unit->isHumanType() || uniqueId.empty()) return;

    // elementAt gives null for a class outside the array, so such a unit is listed without being
    // counted by class.
    if (int* count = elementAt(m_marks.classCounts, unit->class_)) ++*count;
    UpdateBadgeInfo(BadgeSlot::NewUnit, pushFront(m_marks.units, uniqueId));
}

bool NewObjectManager::IsNewUnit(const std::string& uniqueId) const {
    return contains(m_marks.units, uniqueId);
}

bool NewObjectManager::IsNewItem(const std::string& uniqueId) const {
    return contains(m_marks.items, uniqueId);
}

bool NewObjectManager::IsNewTank(int templateId) const {
    return contains(m_marks.tanks, templateId);
}

// The class must be the one the unit was counted under when it was added, or another class's count
// goes down instead.
void NewObjectManager::EraseBadgedUnit(int unitClass, const std::string& uniqueId) {
    log("[NewObjectManager::EraseBadgedUnit]");
    m_dirty = true;
    // An id that is not marked changes no count, so erasing the same unit twice is harmless to the
    // numbers.
    if (!eraseFirst(m_marks.units, uniqueId)) return;
    --badge(BadgeSlot::NewUnit);
    if (int* count = elementAt(m_marks.classCounts, unitClass)) --*count;
}

void NewObjectManager::EraseBadgedItem(const std::string& uniqueId) {
    log("[NewObjectManager::EraseBadgedItem]");
    m_dirty = true;
    if (eraseFirst(m_marks.items, uniqueId)) --badge(BadgeSlot::NewItem);
}

void NewObjectManager::ReleaseNewUnit() {
    log("[NewObjectManager::ReleaseNewUnit]");
    m_marks.units.clear();
    // The class counts describe the unit list and have to be emptied together with it.
    m_marks.classCounts = {};
    UpdateBadgeInfo(BadgeSlot::NewUnit, 0);
    m_dirty = true;
}

void NewObjectManager::ReleaseNewItem() {
    log("[NewObjectManager::ReleaseNewItem]");
    m_marks.items.clear();
    // Passing through UpdateBadgeInfo brings the Inventory sum down as well.
    UpdateBadgeInfo(BadgeSlot::NewItem, 0);
    m_dirty = true;
}

void NewObjectManager::ReleaseNewTank() {
    log("[NewObjectManager::ReleaseNewTank]");
    m_marks.tanks.clear();
    UpdateBadgeInfo(BadgeSlot::NewTank, 0);
    m_dirty = true;
}

int NewObjectManager::getNewClassCount(int unitClass) const {
    const int* count = elementAt(m_marks.classCounts, unitClass);
    // A class outside the array counts as 0.
    return count ? *count : 0;
}

// Finds the most recently marked unit of that template, because the list runs from newest to
// oldest. Ids that are no longer owned are passed over, and an empty string means there is none.
std::string NewObjectManager::GetNewUnitUniqueIdByTemplateId(int templateId) const {
    for (const std::string& uniqueId : m_marks.units) {
        const ItemDataPtr unit = owned().getItemData(uniqueId);
        if (unit && unit->m_templateId == templateId) return uniqueId;
    }
    return "";
}

// Sets one badge and then those computed from it. It does not raise m_dirty, so a caller that
// changes the stored marks does that itself.
void NewObjectManager::UpdateBadgeInfo(BadgeSlot slot, int value) {
    using enum BadgeSlot;
    // Written before the switch, because the sums below read it back: with 3 new units and 2 new
    // items, Inventory becomes 5.
    badge(slot) = value;
    switch (slot) {
        case NewUnit:
        case NewItem: badge(Inventory) = badge(NewUnit) + badge(NewItem); break;
        case Mission:
        case Achievement: badge(Goals) = badge(Mission) + badge(Achievement); break;
        case UnitCollection:
        case EquipmentCollection: badge(Collection) = badge(UnitCollection) + badge(EquipmentCollection); break;
        case ChapterBoss:
        case DayBoss:
        // Whichever of the three was set, BossMode takes only the chapter boss number.
        case WorldBoss: badge(BossMode) = badge(ChapterBoss); break;
        case Guild:
            // Without a guild the value just written is dropped.
            if (!GuildDataManager::sharedGuildDataManager()->hasGuild()) badge(Guild) = 0;
            badge(GuildTotal) = badge(GuildBoss);
            break;
        case GuildBoss:
            // The badge stays at 0 on the opening stage itself and may show only from the stage
            // after it.
            if (player().getMaxStage() <= tables().globals().m_warfareOpenStage) badge(GuildBoss) = 0;
            badge(GuildTotal) = badge(GuildBoss);
            break;
        case MagicShop:
            MagicShopDataManager::sharedMagicShopDataManager()->setMagicShopFreeItemCount(value, false);
            break;
        case VipMagicShop:
            MagicShopDataManager::sharedMagicShopDataManager()->setVipMagicShopFreeItemCount(value, false);
            break;
        // Here the value is a tier and not a count. The number written above the switch is
        // replaced by the recounted total.
        case Combine: recountCombinations(value); break;
        default: break;
    }
}

// Recounts the changed tier and adds the stored counts of the others. With stored counts 1, 0, 2,
// 0, 0 and tier 3 now giving 4, only tier 3 is asked for again and the total becomes 5.
void NewObjectManager::recountCombinations(int changedTier) {
    int total = 0;
    for (int tier = 1; tier <= kHighestCombinedTier; ++tier) {
        int& count = m_marks.combineCounts[tier];
        if (changedTier == 0 || changedTier == tier) count = owned().getCombinePossibleCount(tier);
        total += count;
    }
    // Entry 0 belongs to no tier and holds the total, so getCombinePossibleCount(0) answers the
    // sum over all tiers.
    m_marks.combineCounts.front() = total;
    badge(BadgeSlot::Combine) = total;
}

// Not const, because reading either siege badge may first refill both.
int NewObjectManager::GetBadgeInfo(BadgeSlot slot) {
    if (slot == BadgeSlot::SiegePlays || slot == BadgeSlot::SiegeMapPlays) renewSiegePlays();
    return badge(slot);
}

void NewObjectManager::renewSiegePlays() {
    ResourceManager* resources = ResourceManager::getInstance();
    const double resetTime = resources->getMultiPlayCountResetTime();
    // The reset still lies ahead or is due this very moment, so the plays left stay as they are.
    if (resetTime >= player().getServerCurTime()) return;

    const GlobalTemplate& globals = tables().globals();
    badge(BadgeSlot::SiegePlays) = globals.m_warfarePlayCount;
    badge(BadgeSlot::SiegeMapPlays) = globals.m_warfarePlayCount;
    const int hoursBetweenResets = globals.m_warfareBadgeCount;
    // Counted from the reset that was due, not from now, so late reading does not shift the
    // schedule. With 24 hours between resets, one due at 09:00 and read at 11:00 is followed by
    // one at 09:00 the next day.
    resources->setMultiPlayCountResetTime(resetTime + hoursBetweenResets * kHourMs);
}

int NewObjectManager::getCombinePossibleCount(int tier) const {
    const int* count = elementAt(m_marks.combineCounts, tier);
    return count ? *count : 0;
}

void NewObjectManager::UpdateChapterBossCount() {
    badge(BadgeSlot::ChapterBoss) = BigBossManager::getInstance()->getBossLogOpenCount();
}

void NewObjectManager::UpdateShopBadgeInfo() {
    const double readyTime = ResourceManager::getInstance()->GetNextGenTime(ResourceType::FreeHeroSummon);
    // The badge is a flag: 1 once the free summon's time has passed, otherwise 0.
    UpdateBadgeInfo(BadgeSlot::FreeSummon, readyTime < player().getServerTime() ? 1 : 0);
}

void NewObjectManager::UpdateUpgradeBadgeInfo() {
    UpdateBadgeInfo(BadgeSlot::TankUpgrade, canUpgradeSelectedTank() ? 1 : 0);
}

bool NewObjectManager::isEnoughToRequest() const {
    // After a response at 100000 ms, the next request is allowed from 130000 ms on.
    return player().getServerCurTime() >= m_lastResponseTime + kBadgeRequestInterval;
}

ContentsButtonState NewObjectManager::GetContentsButtonStatus(int group, int button) const {
    const States* states = elementAt(m_marks.buttons, group);
    // A group outside the array reads as Locked.
    return states ? ContentsButtonState{valueOr(*states, button)} : ContentsButtonState::Locked;
}

void NewObjectManager::SetContentsButtonStatus(int group, int button, ContentsButtonState state) {
    log("[NewObjectManager::SetContentsButtonStatus]");
    // A state for a group outside the array is dropped.
    if (States* states = elementAt(m_marks.buttons, group)) setState(*states, button, static_cast<int>(state));
}

int NewObjectManager::GetContentsSceneEnterStatus(int scene) const {
    return valueOr(m_marks.scenes, scene);
}

void NewObjectManager::SetContentsSceneEnterStatus(int scene, int state) {
    log("[NewObjectManager::SetContentsSceneEnterStatus]");
    setState(m_marks.scenes, scene, state);
}

int NewObjectManager::GetContentsPopupEnterStatus(int popup) const {
    return valueOr(m_marks.popups, popup);
}

void NewObjectManager::SetContentsPopupEnterStatus(int popup, int state) {
    log("[NewObjectManager::SetContentsPopupEnterStatus]");
    setState(m_marks.popups, popup, state);
}

void NewObjectManager::setState(States& states, int id, int state) {
    const int* known = valueAt(states, id);
    // Storing the same state again does not raise m_dirty. An id with no state yet counts as a
    // change, even when the new state is 0.
    if (known && *known == state) return;
    states[id] = state;
    m_dirty = true;
}

// Brings each button's state in line with the highest stage reached. As a button that has just
// opened moves on to Announced at the next call on the same stage, the number of calls matters.
void NewObjectManager::UpdateContentsButtonState(int maxStage) {
    player().InitContentsOpen();
    for (const ButtonOpenTemplate* button : tables().getButtonOpenTemplates(kButtonRows)) {
        const GlobalData* opening = tables().findGlobalData(button->unlock_global_id);
        // A button whose opening stage is not in the tables keeps its state.
        if (!opening) continue;

        const ContentsButtonState before = GetContentsButtonStatus(button->class_, button->open_type);
        const ContentsButtonState after = stateAtStage(before, maxStage, opening->m_value);
        if (after == before) continue;
        SetContentsButtonStatus(button->class_, button->open_type, after);
        // Only a change made exactly on the opening stage is reported to the player data; a button
        // passed by a jump over that stage opens without it.
        if (maxStage == opening->m_value) player().SetContentsOpen();
    }
}

int NewObjectManager::getCollectionGroupInfo(int group, int id) const {
    // Counts are keyed by group and id together, so the same id can have its own count in several
    // groups.
    return valueOr(m_collectionCounts, std::pair(group, id));
}
