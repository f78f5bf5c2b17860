/*
 * Tracks the player's place in the temple, the stars, plays and recharges kept by class and floor,
 * and the outcome of the last sweep. Server data fills both maps through setVecTempleStageInfo.
 * Setting a new stage then moves the floor to the first one those stars leave uncleared, so the
 * data has to be read before the stage is set. m_curClass and m_currentStageId are set separately
 * and must name the same class: stage rows are found through the stage, play counts through the
 * class.
 */
#include "data/modes/TempleManager.h"

#include <optional>

#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "foundation/vocabulary/StageType.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"

using namespace UtilJson;

namespace {

constexpr int kFirstFloorKind = 1;
constexpr float kGaugeSeconds = 1.8f;

const StageTemplate* findStage(int id) {
    return TemplateManager::sharedTemplateManager()->findStageTemplate(id);
}

int classCount() {
    return TemplateManager::sharedTemplateManager()->globals().m_templeClassCount;
}

SweepResultData::PlusRewards readPlusRewards(const Json::Value& prizes) {
    SweepResultData::PlusRewards row;
    for (int slot = 0; slot < std::ssize(row.m_itemIds); ++slot) {
        row.m_itemIds[slot] = asInt(element(prizes, slot), "item");
        row.m_counts[slot] = asInt(element(prizes, slot), "count");
    }
    return row;
}

}  // namespace

TempleManager* TempleManager::sharedInstance() {
    static TempleManager instance;
    return &instance;
}

// Leaves m_firstTempleIds and m_sweepCount as they are. The first is filled while the stage table
// loads, and getTempleTemplate depends on it.
void TempleManager::Init() {
    m_templeMode = false;
    m_curFloor = 0;
    m_curClass = 1;
    initCurrentStageID();
    resetVecTempleStageInfo();
    clearTemplePlayInfo();
    resetSweepResultData();
}

void TempleManager::setCurFloor(int floor) {
    // The lower bound is applied last, so an unknown stage, whose top floor is 0, still gives
    // floor 1. With 30 floors, 31 becomes 30.
    m_curFloor = std::max(std::min(floor, getMaxFloorOnStage()), 1);
    engine::log("[TempleManager::setCurFloor] curFloor : {}", m_curFloor);
}

void TempleManager::setCurrentStageID(int stageId) {
    // Setting the same stage again keeps the floor that was picked.
    if (stageId == m_currentStageId) return;
    m_currentStageId = stageId;
    // The new id must be stored first, as both calls read it. With all 30 floors cleared, the
    // first uncleared one is 31, which setCurFloor brings back to 30.
    setCurFloor(getMyFloorOnStage());
}

void TempleManager::setCurrentStageIDByClass(int templeClass) {
    if (templeClass < 1) {
        // Counting stops at the first closed class: with 1 to 3 open and 4 closed the result is 3.
        // With none open it falls back to 1.
        int open = 0;
        while (open < classCount() && isOpenTempleStageByIndex(open + 1)) ++open;
        templeClass = std::max(open, 1);
    }
    const int stageId = getStageIDByClass(templeClass);
    // An id of 0 means that the class has no first floor in the table; the current stage then
    // stays.
    if (engine::check(stageId != 0, "TempleManager::setCurrentStageIDByClass")) setCurrentStageID(stageId);
}

int TempleManager::getStageIDByClass(int templeClass) const {
    for (const auto& [id, stage] : TemplateManager::sharedTemplateManager()->getStageTemplates()) {
        const bool isFirstFloor = StageType{stage->type} == StageType::Temple && stage->kind == kFirstFloorKind;
        if (isFirstFloor && stage->class_ == templeClass) return id;
    }
    return 0;
}

const StageTemplate* TempleManager::getStageTemplateByFloor(int floor) const {
    // Floor 1 is the stage itself: with 5001 as the current stage, floor 3 is 5003.
    return findStage(m_currentStageId + floor - 1);
}

int TempleManager::getClassOnStage() const {
    const StageTemplate* stage = findStage(m_currentStageId);
    return stage ? stage->class_ : 0;
}

int TempleManager::getMaxFloorOnStageByStageID(int stageId) const {
    const auto& stages = TemplateManager::sharedTemplateManager()->getStageTemplates();
    const auto first = stages.find(stageId);
    // Counts rows from this stage to the first one of another class, so the table has to list a
    // class's floors side by side. For an unknown id the search range is empty: the lambda never
    // dereferences `first`, and the result is 0.
    const auto beyond =
        std::find_if(first, stages.end(), [&](const auto& row) { return row.second->class_ != first->second->class_; });
    return static_cast<int>(std::distance(first, beyond));
}

int TempleManager::firstUnclearedFloor(int stageId) const {
    const StageTemplate* stage = findStage(stageId);
    if (!stage) return 0;
    int floor = 1;
    while (getTempleClearInfo(stage->class_, floor) >= 1) ++floor;
    return floor;
}

void TempleManager::setVecTempleStageInfo(const Json::Value& data) {
    // Both maps are emptied first, so a floor missing from the new data doesn't keep its old stars
    // or counts.
    resetVecTempleStageInfo();
    clearTemplePlayInfo();
    for (const auto& [templeClass, floors] : numberedMembers(member(data, "sanctuary_info"))) {
        for (const auto& [floor, info] : numberedMembers(*floors)) {
            if (info->isNull()) continue;
            m_stars[{templeClass, floor}] = asInt(*info, "star");
            readPlayInfo({templeClass, floor}, *info);
        }
    }
}

int TempleManager::getTempleClearInfo(int templeClass, int floor) const {
    return valueOr(m_stars, ClassAndFloor{templeClass, floor});
}

// A floor that the game data did not mention is left unknown.
void TempleManager::setTempleClearInfo(int templeClass, int floor, int star) {
    if (int* mark = valueAt(m_stars, ClassAndFloor{templeClass, floor})) *mark = star;
}

void TempleManager::setTempleClearInfoOnStage(int star) {
    if (const StageTemplate* stage = getStageTemplateOnStage()) setTempleClearInfo(stage->class_, m_curFloor, star);
}

// Refreshes the plays and recharges of the current floor alone. Its stars stay, and data without
// that floor changes nothing.
void TempleManager::setFloorPlayInfo(const Json::Value& data) {
    const Json::Value& floors = member(member(data, "sanctuary_info"), std::to_string(m_curClass));
    const Json::Value& floor = member(floors, std::to_string(m_curFloor));
    if (floor.isObject()) readPlayInfo({m_curClass, m_curFloor}, floor);
}

void TempleManager::resetTemplePlayInfo() {
    for (auto& [where, counts] : m_plays) counts = {};
}

void TempleManager::readPlayInfo(ClassAndFloor where, const Json::Value& floor) {
    m_plays[where] = {asInt(floor, "play_count"), asInt(floor, "recharge_count")};
}

int TempleManager::getPlayCount(int templeClass, int floor) const {
    return valueOr(m_plays, ClassAndFloor{templeClass, floor}).plays;
}

int TempleManager::getRechargeCount(int templeClass, int floor) const {
    return valueOr(m_plays, ClassAndFloor{templeClass, floor}).recharges;
}

int TempleManager::getPlaysLeftCurFloor() const {
    const StageTemplate* stage = getStageTemplateOnStage();
    return stage ? stage->play_count - getPlayCountCurFloor() : 0;
}

// The stored count is of recharges already made, so after two of them the value for the third is
// read: a price of 100 and a value of 50 give 150.
std::optional<int> TempleManager::getRechargePriceCurFloor() const {
    const StageTemplate* stage = getStageTemplateOnStage();
    const ConstantTemplate* added =
        stage ? TemplateManager::sharedTemplateManager()->findConstantTemplate(stage->recharge_dia_cid) : nullptr;
    if (!added) return std::nullopt;
    // The scaling row's value is added, not multiplied.
    return stage->recharge_dia + static_cast<int>(added->getValue(getRechargeCountCurFloor() + 1));
}

int TempleManager::getUnlockStageByClass(int templeClass) const {
    const int* stage = elementAt(TemplateManager::sharedTemplateManager()->globals().m_templeUnlockStage, templeClass);
    return stage ? *stage : 0;
}

bool TempleManager::isOpenTempleStageByIndex(int templeClass) const {
    return getUnlockStageByClass(templeClass) < GameDataManager::sharedGameDataManager()->getMaxStage();
}

bool TempleManager::checkOpenNextClass() const {
    for (int templeClass = 2; templeClass <= classCount(); ++templeClass) {
        // Holds just one stage past the unlock stage: for a class with unlock stage 20 that is 21,
        // and at 22 this class no longer counts.
        if (GameDataManager::sharedGameDataManager()->getMaxStage() == getUnlockStageByClass(templeClass) + 1)
            return true;
    }
    return false;
}

// Includes a class from its unlock stage itself: at furthest stage 20, a class with unlock stage
// 20 is counted here, while isOpenTempleStageByIndex needs 21.
int TempleManager::getUnlockClassByStage() const {
    int reached = 0;
    while (reached < classCount() &&
           getUnlockStageByClass(reached + 1) <= GameDataManager::sharedGameDataManager()->getMaxStage())
        ++reached;
    return reached;
}

int TempleManager::getFirstTempleTemplateID(int templeClass) const {
    return valueOr(m_firstTempleIds, templeClass);
}

// Temple rows run on from the class's first id: if that is 101, floor 4 reads 104, and floor 0
// reads 101 just as floor 1 does.
const TempleTemplate* TempleManager::getTempleTemplate(int stageId, int floor) const {
    const StageTemplate* stage = findStage(stageId);
    return stage ? TemplateManager::sharedTemplateManager()->findTempleTemplate(
                       getFirstTempleTemplateID(stage->class_) + std::max(floor - 1, 0))
                 : nullptr;
}

void TempleManager::setSweepResult(const Json::Value& data) {
    if (data.isNull()) return;
    // The reset has to come before reading, since reward counts are added to and roulette rounds
    // appended to what is there.
    resetSweepResultData();
    takeSweepRewards(data);
    // Without units, reading ends at the rewards: neither experience nor roulette prizes are
    // taken.
    if (!has(data, "units")) return;
    takeSweepExperience(asArray(data, "units"));
    for (const Json::Value& prizes : asArray(data, "sweep_plus_rewards")) {
        if (!prizes.isNull()) m_sweepResult.m_plusRewards.push_back(readPlusRewards(prizes));
    }
}

void TempleManager::takeSweepRewards(const Json::Value& data) {
    auto* player = GameDataManager::sharedGameDataManager();
    const Json::Value& stageReward = member(data, "stage_reward");
    player->ProcessAcquire(stageReward, true, false);
    m_sweepResult.m_stageRewardId = asInt(stageReward, "template_id");
    m_sweepResult.m_stageRewardAmount = asInt(element(member(stageReward, "variation"), 1));

    for (const Json::Value& resource : asArray(data, "resources")) player->ProcessAcquire(resource, true, false);
    for (const Json::Value& reward : asArray(data, "rewards")) {
        player->ProcessAcquire(reward, true, false);
        NewObjectManager::sharedInstance()->AddNewObject(reward);
        // The id is overwritten but the count is added up, so rewards of 2 and 3 show as 5 under
        // the last id.
        m_sweepResult.m_rewardId = asInt(reward, "template_id");
        m_sweepResult.m_rewardCount += asInt(reward, "count");
    }
}

void TempleManager::takeSweepExperience(const Json::Value& units) {
    for (const Json::Value& entry : units) {
        const int unitClass = asInt(entry, "class");
        auto* gain = elementAt(m_sweepResult.m_units, unitClass);
        const auto unit =
            gain ? ItemDataManager::sharedItemDataManager()->getItemDataUnit(unitClass, asString(entry, "unique_id"))
                 : nullptr;
        // A level below 1 or experience below zero, missing or of another kind, tells no growth: the hero keeps its
        // own.
        const Json::Value& level = member(entry, "level");
        const Json::Value& exp = member(entry, "exp");
        const bool told = level.isNumeric() && !level.isBool() && asInt(level) >= 1 && exp.isNumeric() &&
                          !exp.isBool() && asInt(exp) >= 0;
        if (!unit || !told) continue;
        *gain = {.m_level = unit->m_level, .m_exp = unit->m_exp, .m_gainedExp = asInt(entry, "exp") - unit->m_exp};
        // The unit may change only after its old level and experience went into *gain; going from
        // 1200 to 1500 is recorded as a gain of 300.
        unit->m_level = asInt(entry, "level");
        unit->m_exp = asInt(entry, "exp");
        unit->InitUnitStat();
        unit->InitFullStat();
    }

    // A unit that reached its last level gained less, but all gauges show the full gain.
    std::optional<int> largest;
    for (const auto& gain : m_sweepResult.m_units) {
        if (gain.m_gainedExp != 0) largest = std::max(largest.value_or(gain.m_gainedExp), gain.m_gainedExp);
    }
    if (!largest) return;
    for (auto& gain : m_sweepResult.m_units) {
        if (gain.m_gainedExp == 0) continue;
        gain.m_gainedExp = *largest;
        // Gains of 120 and 300 both become 300, at 300 / 1.8 or about 167 a second, so these
        // gauges take equally long.
        gain.m_expPerSecond = static_cast<float>(*largest) / kGaugeSeconds;
    }
}
