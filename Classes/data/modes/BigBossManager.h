// The chapter bosses that the player can see, the one that has just appeared, and the one being fought.
#pragma once

#include <memory>
#include <optional>

#include "data/modes/BigbossLogData.h"

struct StageTemplate;

struct SelectedBigBossData {
    /// The stage on which it is fought; null without the rows.
    const StageTemplate* findStage() const;

    std::string m_bossUuid;
    int m_bossStageId = 0;
    double m_curHp = 0;
    double m_startHp = 0;
    double m_maxHp = 0;
    double m_time = 0;
    double m_timeAfterSync = 0;  // The time, counted from the last reply's server time.
    int m_flag = 0;
};

class BigBossManager {
public:
    static BigBossManager* getInstance();

    void init() { removeAll(); }
    void resetAll() { removeAll(); }
    void release();

    // An entry keeps its address through sorting, until it is removed.
    void add(std::unique_ptr<BigbossLogData> entry);
    void remove(const std::string& bossUuid);
    void remove(const BigbossLogData* entry);
    void removeAll() { m_bosses.clear(); }
    void SortBossList();
    BigbossLogData* getBossLogData(int index) const;
    int getBossLogCount() const { return static_cast<int>(m_bosses.size()); }
    int getBossLogOpenCount() const;
    int getPlayerCount(int index) const;

    void setSelectedBigBossData(std::string bossUuid, int bossStageId, double curHp, double maxHp, double time);
    SelectedBigBossData* getSelectedBigBossData() { return m_selected ? &*m_selected : nullptr; }
    void removeSelectedBigBossData() { m_selected.reset(); }
    /// -1 when no boss of the list is selected.
    int getSelectedBigbossIndex() const;

    void setAppearanceBigBossData(std::string bossUuid, int bossStageId, double curHp, double maxHp, double time);
    SelectedBigBossData* getAppearanceBigBossData() { return m_appeared ? &*m_appeared : nullptr; }
    void removeAppearanceBigBossData() { m_appeared.reset(); }

    void setAddGold(int gold) { m_addGold = gold; }
    int getAddGold() const { return m_addGold; }
    void setBigBossCount(int count) { m_bossCount = count; }
    int getBigBossCount() const { return m_bossCount; }

private:
    int indexOf(const std::string& bossUuid) const;

    std::vector<std::unique_ptr<BigbossLogData>> m_bosses;
    std::optional<SelectedBigBossData> m_selected;
    std::optional<SelectedBigBossData> m_appeared;
    int m_addGold = 0;
    int m_bossCount = 0;
};
