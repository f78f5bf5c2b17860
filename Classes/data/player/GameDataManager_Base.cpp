// The player's base: its buildings, its storage and the attacks on it.
#include <algorithm>
#include <limits>

#include "data/Durations.h"
#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/UnitTrainDataManager.h"
#include "foundation/UtilJson.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"

namespace {

/// The one building that stays where it is when the base grows.
constexpr int kFixedBuildingId = 1011;

using TowerTest = bool (TowerKind::*)() const;

// The template is looked up afresh on each call, so a building whose templateId was changed is at
// once judged by its new one. Callers allow for a null result, which stands for an id without a
// template.
const TowerTemplate* templateOf(const BuildInfo& building) {
    return TemplateManager::sharedTemplateManager()->findTowerTemplate(building.templateId);
}

// A null template fails whatever the test is, so a building without a known template is passed
// over instead of being dereferenced.
bool passes(const TowerTemplate* tower, TowerTest test) {
    return tower && (tower->*test)();
}

// The first match in list order wins when several buildings pass. The pointer leads into the
// vector handed in, so adding or erasing a building can leave it dangling.
const BuildInfo* firstBuilding(const std::vector<BuildInfo>& buildings, TowerTest test) {
    const auto found =
        std::ranges::find_if(buildings, [&](const BuildInfo& building) { return passes(templateOf(building), test); });
    return found == buildings.end() ? nullptr : &*found;
}

}  // namespace

// The braces fill BuildInfo in the order of its fields, which is not the order of the parameters:
// templateId goes first and uniqueId sixth. Most of the values are ints, so two of them swapped
// here would still compile.
void GameDataManager::addBuildInfo(const std::string& uniqueId, int type, int classType, int level, int templateId,
                                   int position, int buildState, int buildStartTime, int buildTime) {
    addBuildInfo({templateId, position, buildState, buildStartTime, buildTime, uniqueId, type, classType, level});
}

// Erasing moves the buildings behind it forward, so pointers got earlier from findBuilding must
// not be used afterwards. An unknown id changes nothing.
void GameDataManager::delBuildInfo(const std::string& uniqueId) {
    const auto found = std::ranges::find(m_buildings, uniqueId, &BuildInfo::uniqueId);
    if (found != m_buildings.end()) m_buildings.erase(found);
}

// The caller gets the stored building itself and changes it in place. Null means that no building
// has the id, which the change methods below take as nothing to do.
BuildInfo* GameDataManager::findBuilding(const std::string& uniqueId) {
    return elementWith(m_buildings, &BuildInfo::uniqueId, uniqueId);
}

// This hands out a copy: changing it does not touch the base, and an unknown id gives a default
// BuildInfo, not an error.
BuildInfo GameDataManager::getBuildInfo(const std::string& uniqueId) const {
    const BuildInfo* building = elementWith(m_buildings, &BuildInfo::uniqueId, uniqueId);
    return building ? *building : BuildInfo{};
}

void GameDataManager::changeBuildInfoPos(const std::string& uniqueId, int position) {
    if (BuildInfo* building = findBuilding(uniqueId)) building->position = position;
}

void GameDataManager::changeBuildInfoBuildState(const std::string& uniqueId, int buildState, int buildStartTime,
                                                int buildTime) {
    BuildInfo* building = findBuilding(uniqueId);
    if (!building) return;
    building->buildState = buildState;
    building->buildStartTime = buildStartTime;
    building->buildTime = buildTime;
}

void GameDataManager::changeBuildInfoLevel(const std::string& uniqueId, int level) {
    BuildInfo* building = findBuilding(uniqueId);
    if (!building) return;
    building->level = level;
    // The storage capacities follow the level of the first control building, so they are worked
    // out again only when that very element was changed. The comparison is by address, which holds
    // because both pointers lead into m_buildings.
    if (building == firstBuilding(m_buildings, &TowerKind::isControl)) refreshStorageCapacity();
}

// No unique id is at hand here, so template and position together pick the building. Only the
// first that has both is changed.
void GameDataManager::changeBuildInfoTemplateID(int oldTemplateId, int position, int newTemplateId) {
    const auto found = std::ranges::find_if(m_buildings, [&](const BuildInfo& building) {
        return building.templateId == oldTemplateId && building.position == position;
    });
    if (found != m_buildings.end()) found->templateId = newTemplateId;
}

// Each position moves by the same delta, so the distances between the moved buildings stay: with a
// delta of 3, positions 5 and 9 become 8 and 12.
void GameDataManager::changeBuildInfosPos(int delta) {
    for (BuildInfo& building : m_buildings) {
        if (building.templateId != kFixedBuildingId) building.position += delta;
    }
}

BuildInfo GameDataManager::getControl() const {
    const BuildInfo* control = firstBuilding(m_buildings, &TowerKind::isControl);
    return control ? *control : BuildInfo{};
}

const TowerTemplate* GameDataManager::getBuildGodTemplate() const {
    const BuildInfo* god = firstBuilding(m_buildings, &TowerKind::isTemple);
    return god ? templateOf(*god) : nullptr;
}

// Without a temple the template is null and the test fails, so this and the two tests below all
// answer false.
bool GameDataManager::isBuildGod_Thor() const {
    return passes(getBuildGodTemplate(), &TowerKind::isThor);
}

bool GameDataManager::isBuildGod_Freyja() const {
    return passes(getBuildGodTemplate(), &TowerKind::isFreyja);
}

bool GameDataManager::isBuildGod_Troll() const {
    return passes(getBuildGodTemplate(), &TowerKind::isTroll);
}

// Without a temple the level reads as 1, not 0.
int GameDataManager::getBuildGodLevel() const {
    const BuildInfo* god = firstBuilding(m_buildings, &TowerKind::isTemple);
    return god ? god->level : 1;
}

int GameDataManager::getUnitTrainCount(int id) const {
    const UnitTrainData* trained = UnitTrainDataManager::sharedUnitTrainDataManager()->getSucceededUnitData(id);
    return trained ? trained->m_count : 0;
}

void GameDataManager::subUnitTrainCount(int id, int /*count*/) {
    UnitTrainDataManager::sharedUnitTrainDataManager()->deleteSucceededTrainUnit(id);
}

// The capacities come from the control building's template at its present level. If no template is
// found, the capacities held so far stay.
void GameDataManager::refreshStorageCapacity() {
    const BuildInfo control = getControl();
    const TowerTemplate* tower = templateOf(control);
    if (!tower) return;
    m_storage.goldCapacity = tower->getmanufactureGoldCapacity(control.level);
    m_storage.keyCapacity = tower->getmanufactureKeyCapacity(control.level);
}

void GameDataManager::setStorageData(int goldCurrent, int /*goldFull*/, int keyCurrent, int /*keyFull*/,
                                     double startTime, double stepTime, double remainTime) {
    // The capacities must be fresh before the amounts are cut to them, and they come from the
    // buildings, so those have to be loaded first. The full figures passed in are not used. With a
    // capacity of 1000, a current amount of 1200 is stored as 1000.
    refreshStorageCapacity();
    m_storage.startTime = startTime;
    m_storage.stepTime = stepTime;
    m_storage.remainTime = remainTime;
    m_storage.gold = std::min(goldCurrent, m_storage.goldCapacity);
    m_storage.key = std::min(keyCurrent, m_storage.keyCapacity);
}

void GameDataManager::updateStorageData(float seconds) {
    // The time left is kept in milliseconds while the caller counts in seconds. Nothing stops it
    // at zero, so it can turn negative.
    m_storage.remainTime -= seconds * kSecondMs;
}

// Alarms are added to those already held; a login empties the list in resetAccount before it gets
// here.
void GameDataManager::setEnemyAttackAlram(const Json::Value& data) {
    using namespace UtilJson;
    // An int holds 24 days of milliseconds; anything older reads as that old.
    using Limits = std::numeric_limits<int>;
    for (const Json::Value& attack : asArray(data, "defenceLog")) {
        const Json::Value& attacker = member(attack, "attacker_info");
        const double elapsed = getServerCurTime() - asDouble(attack, "saveTime");
        // The clamp has to come before the cast, since converting a double that does not fit an
        // int is undefined. It is spelled for double because the limits are ints and the elapsed
        // time is not.
        addEnemyAttackAlram(asString(attacker, "name"), asInt(attacker, "plunder_gold"), asInt(attacker, "plunder_key"),
                            asInt(attacker, "trophy"),
                            static_cast<int>(std::clamp<double>(elapsed, Limits::min(), Limits::max())));
    }
}

void GameDataManager::addEnemyAttackAlram(const std::string& name, int plunderGold, int plunderKey, int trophy,
                                          int elapsedTime) {
    m_attackAlarms.push_back({.name = name,
                              .plunderGold = plunderGold,
                              .plunderKey = plunderKey,
                              .trophy = trophy,
                              .elapsedTime = elapsedTime});
}

// The pointer leads into the alarm list and holds only until the list grows or is emptied.
const EnemyAttackAlramData* GameDataManager::getEnemyAttackAlram(int index) const {
    return elementAt(m_attackAlarms, index);
}
