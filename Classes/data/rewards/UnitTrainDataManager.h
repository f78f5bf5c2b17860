// A queue of units in training and the units that have finished it. No server fills it at present.
#pragma once

#include <json/forwards.h>

#include <vector>

struct UnitTrainTemplate;

struct UnitTrainData {
    int m_unitClass = 0;
    int m_count = 0;
    int m_capacity = 0;  // Of one unit.
};

class UnitTrainDataManager {
public:
    static UnitTrainDataManager* sharedUnitTrainDataManager();

    /// Reads the stored form, which save() writes.
    void load(const Json::Value& stored);
    void save(Json::Value& stored) const;

    /// One record for each class that has a row, with the number in training.
    std::vector<UnitTrainData> getDisplayData() const;
    void addTrainUnit(int unitClass, double now);
    void deleteTrainUnit(int unitClass);
    /// Finishes the units whose time is up.
    void update(double now);
    int getTotalCapacity() const;

    const UnitTrainData* getSucceededUnitData(int unitClass) const;
    void deleteSucceededTrainUnit(int unitClass);
    int succeededTrainUnitCount() const { return static_cast<int>(m_finished.size()); }

private:
    std::vector<UnitTrainData> m_queue;
    std::vector<UnitTrainData> m_finished;
    double m_startTime = 0;  // Of the unit at the head of the queue.
    double m_runTime = 0;
};
