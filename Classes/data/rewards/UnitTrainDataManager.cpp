/*
 * Trains units one at a time and keeps those that are done until they are taken. Both lists hold
 * one entry per class with a count; addTrainUnit() fills the queue, and update() moves units from
 * its head to the finished list. Times are in milliseconds, and the caller passes the current
 * time, which must come from the same clock on every call.
 */
#include "data/rewards/UnitTrainDataManager.h"

#include "data/Lookup.h"
#include "foundation/UtilJson.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "templates/modes/UnitTrainTemplate.h"

using namespace UtilJson;

namespace {

using Entries = std::vector<UnitTrainData>;

Entries readEntries(const Json::Value& list) {
    Entries entries;
    for (const Json::Value& entry : list) {
        entries.push_back({asInt(entry, "character_type"), asInt(entry, "count"), asInt(entry, "capacity")});
    }
    return entries;
}

Json::Value writeEntries(const Entries& entries) {
    Json::Value list(Json::arrayValue);
    for (const UnitTrainData& entry : entries) {
        // append() returns a reference to the new element, so the fields set below land in the
        // list itself.
        Json::Value& stored = list.append(Json::objectValue);
        stored["character_type"] = entry.m_unitClass;
        stored["count"] = entry.m_count;
        stored["capacity"] = entry.m_capacity;
    }
    return list;
}

// A class that is already present grows in place. With two of class 1 ahead of one of class 2,
// another class 1 makes three, and it trains before the class 2 unit.
void addOne(Entries& entries, int unitClass, int capacity) {
    UnitTrainData* entry = elementWith(entries, &UnitTrainData::m_unitClass, unitClass);
    ++(entry ? *entry : entries.emplace_back(UnitTrainData{unitClass, 0, capacity})).m_count;
}

void removeOne(Entries& entries, int unitClass) {
    if (UnitTrainData* entry = elementWith(entries, &UnitTrainData::m_unitClass, unitClass)) --entry->m_count;
    // Entries without units must go, because update() takes the front entry as the unit in
    // training.
    std::erase_if(entries, [](const UnitTrainData& entry) { return entry.m_count < 1; });
}

}  // namespace

UnitTrainDataManager* UnitTrainDataManager::sharedUnitTrainDataManager() {
    static UnitTrainDataManager instance;
    return &instance;
}

void UnitTrainDataManager::load(const Json::Value& stored) {
    const Json::Value& queue = member(stored, "unittrain_info");
    m_queue = readEntries(asArray(queue, "list"));
    // The start time inside the queue object wins; the top-level one serves data that lacks it.
    // save() writes both.
    m_startTime = has(queue, "start_time") ? asDouble(queue, "start_time") : asDouble(stored, "unittrain_starttime");
    m_runTime = asDouble(queue, "run_time");
    m_finished = readEntries(asArray(stored, "unittrain_succeeded"));
}

void UnitTrainDataManager::save(Json::Value& stored) const {
    Json::Value& queue = stored["unittrain_info"];
    queue["list"] = writeEntries(m_queue);
    queue["start_time"] = stored["unittrain_starttime"] = m_startTime;
    queue["run_time"] = m_runTime;
    stored["unittrain_succeeded"] = writeEntries(m_finished);
}

Entries UnitTrainDataManager::getDisplayData() const {
    Entries records;
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        const UnitTrainTemplate* row = TemplateManager::sharedTemplateManager()->findUnitTrainTemplate(unitClass);
        const UnitTrainData* queued = elementWith(m_queue, &UnitTrainData::m_unitClass, unitClass);
        if (row) records.push_back({unitClass, queued ? queued->m_count : 0, row->um_unit_capacity});
    }
    return records;
}

void UnitTrainDataManager::addTrainUnit(int unitClass, double now) {
    const UnitTrainTemplate* row = TemplateManager::sharedTemplateManager()->findUnitTrainTemplate(unitClass);
    if (!row) return;
    // Tested before the unit is added, since the queue is not empty afterwards. A later addition
    // must not restart the clock of the unit at the head.
    if (m_queue.empty()) m_startTime = now;
    addOne(m_queue, unitClass, row->um_unit_capacity);
}

void UnitTrainDataManager::deleteTrainUnit(int unitClass) {
    removeOne(m_queue, unitClass);
}

// One call can finish several units. With three units of 60 seconds each, a start at 0 and a time
// of 150000, two finish, the start moves to 120000 and the run time ends at 30000.
void UnitTrainDataManager::update(double now) {
    while (!m_queue.empty()) {
        // A copy, because removeOne() may erase the front entry before its class and capacity are
        // used below.
        const UnitTrainData next = m_queue.front();
        const UnitTrainTemplate* row =
            TemplateManager::sharedTemplateManager()->findUnitTrainTemplate(next.m_unitClass);
        const double duration = row ? row->um_unit_train_time * 1000.0 : 0;
        m_runTime = now - m_startTime;
        if (m_runTime < duration) return;
        // Moves on by the duration and not to the current time, so that time left over counts for
        // the next unit.
        m_startTime += duration;
        removeOne(m_queue, next.m_unitClass);
        addOne(m_finished, next.m_unitClass, next.m_capacity);
    }
    m_runTime = 0;
}

// Finished units still take up room until they are deleted. Two queued units of capacity 3 and a
// finished one of capacity 5 give 11.
int UnitTrainDataManager::getTotalCapacity() const {
    int total = 0;
    for (const Entries* entries : {&m_queue, &m_finished}) {
        for (const UnitTrainData& entry : *entries) total += entry.m_count * entry.m_capacity;
    }
    return total;
}

// The pointer leads into m_finished, so don't keep it across a call that changes that list.
const UnitTrainData* UnitTrainDataManager::getSucceededUnitData(int unitClass) const {
    return elementWith(m_finished, &UnitTrainData::m_unitClass, unitClass);
}

void UnitTrainDataManager::deleteSucceededTrainUnit(int unitClass) {
    removeOne(m_finished, unitClass);
}
