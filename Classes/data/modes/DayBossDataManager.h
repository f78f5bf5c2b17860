// The bosses of the current weekday, the one selected, and the reward of the last fight.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "data/Lookup.h"
#include "data/modes/DayBossData.h"

// Its two halves are filled by separate setters, so a reward may carry a resource, an item or
// both; a half that was not set stays 0.
struct DayBossRewardData {
    int m_resourceType = 0;
    int m_resourceAmount = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
};

class DayBossDataManager {
public:
    static DayBossDataManager* getInstance();

    void init(int day);
    // Discards the damage and respawn data too, since init() builds new bosses.
    void reset(int day) { init(day); }
    void removeAll() { m_bosses.clear(); }
    /// Takes the whole reply.
    void responseDayBossList(const Json::Value& reply);

    DayBossData* getDayBossData(int index) { return elementAt(m_bosses, index); }
    DayBossData* getDayBossDataById(int templateId);
    int getDayBossDataCount() const { return static_cast<int>(m_bosses.size()); }
    int getDayBossDataOpenCount() const;

    int getDay() const { return m_day; }
    void setNextTime(double time) { m_nextDayTime = time; }
    double getNextTime() const { return m_nextDayTime; }
    double getRemainTime() const;
    int getMapId() const;
    std::string getMapName() const;
    std::string getDayName() const;

    void setSelectedBoss(int index) { m_selected = index; }
    int getSelectedBoss() const { return m_selected; }
    // Resolved on each call, so after a rebuild the same index may name a different boss.
    DayBossData* getSelectedBossData() { return getDayBossData(m_selected); }

    void setRewardResource(int type, int amount);
    void setRewardItem(int itemId, int count);
    const DayBossRewardData& getRewardData() const { return m_reward; }
    void resetRewardData() { m_reward = {}; }

private:
    const DayBossTemplate* firstTemplate() const;

    // Bosses are held by value, so init(), removeAll() and a new list reply invalidate pointers
    // handed out earlier. Fetch them again afterwards.
    std::vector<DayBossData> m_bosses;
    // A point in server time, not a duration; getRemainTime() gives what is left.
    double m_nextDayTime = 0;
    int m_day = 1;
    int m_selected = 0;
    DayBossRewardData m_reward;
};
