// The player's progress in the achievements and the daily missions: one entry for each group, at its current grade.
#pragma once

#include <array>
#include <map>
#include <vector>

struct MissionTemplate;

enum class EMissionType { Achievement = 0, Daily = 1 };
enum class EMissionState { Locked = 0, Rewarded = 1, InProgress = 2, Ready = 3 };

struct MissionSet {
    int m_id = 0;
    int m_current = 0;
    int m_goal = 0;
    int m_group = 0;
    int m_order = 0;
    int m_grade = 0;
    float m_progress = 0;
    EMissionState m_state = EMissionState::Locked;
};

class AchievementManager {
public:
    static AchievementManager* sharedAchievementManager();

    /// Whether the player has the level and the stage that the row asks for.
    static bool isUnlocked(const MissionTemplate& row);
    /// The entry of a row of which the player has done `count`.
    static MissionSet makeMissionSet(EMissionType type, const MissionTemplate& row, int count, bool rewarded);

    void InitMissionList();
    void AddMissionSet(EMissionType type, const MissionSet& entry) { list(type).entries[entry.m_group] = entry; }
    EMissionState GetMissionState(EMissionType type, int id) const;
    /// What is unlocked, in the order shown: ready first, rewarded last.
    std::vector<MissionSet> getMissionVector(EMissionType type);

    // Filled while the tables load.
    void SetMaxLevel(EMissionType type, int group, int grade);
    int GetMaxLevel(EMissionType type, int group) const;

private:
    struct List {
        std::map<int, MissionSet> entries;  // By group, as the grades are.
        std::map<int, int> highestGrades;
    };

    List& list(EMissionType type) { return m_lists[static_cast<int>(type)]; }
    const List& list(EMissionType type) const { return m_lists[static_cast<int>(type)]; }
    void __InitMissionAchieveMent();

    std::array<List, 2> m_lists;
    int m_groupCount = 0;
};
