// The beginner's chain of adventure goals, and how far along it the player is.
#pragma once

#include <json/forwards.h>

#include <vector>

#include "data/Lookup.h"

struct AdventureTemplate;

struct AdventureData {
    bool isRewardWaiting() const { return m_complete && !m_rewarded; }

    const AdventureTemplate* m_template = nullptr;
    int m_grade = 0;
    int m_count = 0;
    bool m_rewarded = false;
    bool m_complete = false;
    bool m_alarmShown = false;
};

class AdventureDataManager {
public:
    AdventureDataManager() { init(); }
    static AdventureDataManager* sharedAdventureDataManager();

    void init();
    void removeAll();

    /// Takes the goals that any reply's data may carry.
    void responseAdventureDataInfo(const Json::Value& data, bool refresh);
    void updateAdventureDataInfo(int grade, int count, bool complete, bool rewarded);
    /// Completes the chain but for its last reward, for the developer console.
    void updateTest();

    AdventureData* getAdventureData(int index) { return elementAt(m_goals, index); }
    int getCount() const { return static_cast<int>(m_goals.size()); }
    AdventureData* getCurAdventureData() { return getAdventureData(m_index); }
    void setAdventureDataIndex(int index) { m_index = index; }
    int getCurAdventureIndex() const { return m_index; }

    /// True when the current goal is of that clear type and its reward is waiting.
    bool getCurAdventureState(int clearType) const;
    /// False only while a waiting reward has not been announced.
    bool isCurAdventureAlarm() const;
    /// Announces a waiting reward of that clear type on the current screen, and answers whether it did.
    bool updateAdventureAlarm(int clearType);

    bool isFinishComplete() const { return m_finishComplete; }
    bool isFinishReward() const { return m_finishReward; }
    void setFinishEffect(bool due) { m_finishEffect = due; }
    bool isFinishEffect() const { return m_finishEffect; }
    void setFirstEnterScene(bool first) { m_firstEnterScene = first; }
    bool isFirstEnterScene() const { return m_firstEnterScene; }

private:
    std::vector<AdventureData> m_goals;
    int m_index = 0;
    bool m_finishComplete = false;
    bool m_finishReward = false;
    bool m_finishEffect = false;
    bool m_firstEnterScene = true;
};
