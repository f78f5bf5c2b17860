/*
 * Holds the missions of each type in a list keyed by group, and works out their state from a
 * count, a goal and the player's level and stage. InitMissionList empties the lists and seeds the
 * achievements with a count of 0. getMissionVector then gives sorted copies for display, unlocking
 * achievements whose requirements have been met in the meantime. The highest grades are kept per
 * group beside the entries, and InitMissionList does not clear them.
 */
#include "data/rewards/AchievementManager.h"

#include <tuple>

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "templates/GlobalData.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/MissionTemplate.h"

namespace {

/// A requirement names a row of the global table; one that names none is met.
bool meets(int requirementId, int value) {
    const GlobalData* requirement = TemplateManager::sharedTemplateManager()->findGlobalData(requirementId);
    return !requirement || requirement->m_value <= value;
}

// State and progress have a and b swapped, so they sort downwards, while m_order sorts upwards.
// Within one state, progress 0.8 precedes 0.5; at equal progress, order 2 precedes order 5.
bool compareMission(const MissionSet& a, const MissionSet& b) {
    return std::tie(b.m_state, b.m_progress, a.m_order) < std::tie(a.m_state, a.m_progress, b.m_order);
}

}  // namespace

AchievementManager* AchievementManager::sharedAchievementManager() {
    static AchievementManager instance;
    return &instance;
}

bool AchievementManager::isUnlocked(const MissionTemplate& row) {
    const auto* player = GameDataManager::sharedGameDataManager();
    return meets(row.require_user_level, player->getLevel()) && meets(row.require_user_stage, player->getMaxStage());
}

// An unmet requirement outranks the rest: even a rewarded mission is then Locked. Otherwise 3 of 4
// gives InProgress with progress 0.75, and 8 of 5 gives Ready with progress held at 1. A goal of 0
// is Ready at once and skips the division.
MissionSet AchievementManager::makeMissionSet(EMissionType type, const MissionTemplate& row, int count, bool rewarded) {
    const EMissionState earned = count < row.count ? EMissionState::InProgress : EMissionState::Ready;
    const EMissionState unlocked = rewarded ? EMissionState::Rewarded : earned;
    return {
        .m_id = row.id,
        .m_current = count,
        .m_goal = row.count,
        .m_group = row.group_id,
        .m_order = row.order,
        .m_grade = type == EMissionType::Achievement ? row.grade : 1,
        .m_progress = row.count > 0 ? std::min(static_cast<float>(count) / static_cast<float>(row.count), 1.0f) : 1,
        .m_state = isUnlocked(row) ? unlocked : EMissionState::Locked,
    };
}

void AchievementManager::InitMissionList() {
    // Has to be set before __InitMissionAchieveMent, whose loop runs up to it.
    m_groupCount = TemplateManager::sharedTemplateManager()->globals().m_dailyMissionCount;
    for (List& one : m_lists) one.entries.clear();
    __InitMissionAchieveMent();
}

void AchievementManager::__InitMissionAchieveMent() {
    // The upper bound is included: a count of 10 tries groups 0 to 10, and those without a row are
    // skipped.
    for (int group = 0; group <= m_groupCount; ++group) {
        const MissionTemplate* row = TemplateManager::sharedTemplateManager()->getAchievementMission(group, 0);
        if (!row) continue;
        // Nothing is counted yet, not even towards a goal of 0.
        MissionSet entry = makeMissionSet(EMissionType::Achievement, *row, 0, false);
        entry.m_progress = 0;
        if (entry.m_state != EMissionState::Locked) entry.m_state = EMissionState::InProgress;
        AddMissionSet(EMissionType::Achievement, entry);
    }
}

// Entries are keyed by group, so finding an id takes a walk through the list. An unknown id counts
// as Locked.
EMissionState AchievementManager::GetMissionState(EMissionType type, int id) const {
    for (const auto& [group, entry] : list(type).entries) {
        if (entry.m_id == id) return entry.m_state;
    }
    return EMissionState::Locked;
}

std::vector<MissionSet> AchievementManager::getMissionVector(EMissionType type) {
    std::vector<MissionSet> shown;
    // By reference, because an unlocked state is written back to the list and GetMissionState then
    // reports it too. The returned entries are copies; changing them does not touch the list.
    for (auto& [group, entry] : list(type).entries) {
        if (entry.m_state == EMissionState::Locked && type == EMissionType::Achievement) {
            const MissionTemplate* row =
                TemplateManager::sharedTemplateManager()->getAchievementMission(group, entry.m_grade);
            if (row && isUnlocked(*row)) entry.m_state = EMissionState::InProgress;
        }
        if (entry.m_state != EMissionState::Locked) shown.push_back(entry);
    }
    std::ranges::stable_sort(shown, compareMission);
    return shown;
}

void AchievementManager::SetMaxLevel(EMissionType type, int group, int grade) {
    // try_emplace stores the grade only for a new group and otherwise gives back the existing one,
    // so the value never falls: 3 followed by 2 stays 3.
    int& highest = list(type).highestGrades.try_emplace(group, grade).first->second;
    highest = std::max(highest, grade);
}

int AchievementManager::GetMaxLevel(EMissionType type, int group) const {
    // A group with no recorded grade counts as grade 1.
    return valueOr(list(type).highestGrades, group, 1);
}
