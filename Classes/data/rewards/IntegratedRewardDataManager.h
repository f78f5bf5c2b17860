// The five kinds of reward of the integrated reward popup: which are open, which have something waiting, and when
// their data has to be asked for again.
#pragma once

#include <json/forwards.h>

#include <array>
#include <map>
#include <vector>

#include "data/Lookup.h"

struct AttendanceTemplate;
struct TowerTemplate;
struct UserLevelTemplate;

// The values index m_kinds, so they must stay consecutive from 0; a new kind needs a larger array
// as well.
enum class IntegratedRewardType { None = 0, Attendance = 1, LevelUp = 2, IdunTree = 3, Diamond = 4, RichKing = 5 };
// Worked out from the player's level, except Waiting, which comes only from the server's list.
enum class LevelUpRewardState { None = 0, NotReached = 1, Waiting = 2, Received = 3 };
// NotYet, Available and Missed follow from the hour for the timed kinds, and from the other picks
// for the bonus. Received comes from the server's list.
enum class IdunTreeState { None = 0, NotYet = 1, Available = 2, Received = 3, Missed = 4 };
// Recomputed by updateRichKing while the kind is open. None means that it has not been computed
// yet.
enum class RichKingState { None = 0, CoolingDown = 1, Ready = 2, UsedUp = 3 };

struct IdunTreeRewardData {
    int m_kind = 0;  // 0 is the bonus for having picked all the others.
    IdunTreeState m_state = IdunTreeState::None;
    // Filled only for a kind that was received, from the server's entry; otherwise 0.
    int m_rewardItemId = 0;
    bool m_flag = true;
};

struct RichKingRewardData {
    int m_slot = 0;
    int m_itemId = 0;
    int m_itemCount = 0;
};

// A kind counts for the badge only when it is both open and waiting. The two flags are set
// separately: open comes from the player's stage, waiting from server data or the clock. The table
// rows are held as plain pointers that this class does not own, so init has to run again if the
// tables are reloaded.
class IntegratedRewardDataManager {
public:
    /// The rich king's request type when no screen has asked.
    static constexpr int kRichKingQuietRequest = 1;

    static IntegratedRewardDataManager* sharedIntegratedRewardDataManager();

    void init();
    void release() { *this = {}; }
    void update(float dt);

    /// Opens the kinds that the player's furthest stage has earned.
    void setIntegratedRewardOpenInfo();
    // Sets one kind by hand; the next call of the overload without arguments overwrites it.
    void setIntegratedRewardOpenInfo(IntegratedRewardType type, bool open) { kind(type).open = open; }
    bool getIntegratedRewardOpenInfo(IntegratedRewardType type) const { return kind(type).open; }
    /// Open, with a reward waiting.
    bool IsIntergatedReward(IntegratedRewardType type) const { return kind(type).open && kind(type).waiting; }
    // True when at least one kind is open and has a reward waiting.
    bool IsIntergatedReward() const;

    // Attendance.
    void setResetTime(double time);
    // Includes the margin that setResetTime adds, so it lies 5 seconds after the time that was
    // passed in.
    double getResetTime() const { return m_resetTime; }
    void setAttendance(int attendance) { m_attendance = attendance; }
    int getAttendance() const { return m_attendance; }
    void setMonth(int month) { m_month = month; }
    int getMonth() const { return m_month; }
    void setDays(int days) { m_days = days; }
    int getDays() const { return m_days; }
    void setAttendanceTemplate();
    const std::vector<const AttendanceTemplate*>& getAttendanceTemplate() const { return m_attendanceRows; }
    bool isValidAttendanceData() const;

    // Level-up rewards.
    void setLevelUpRewardData();
    const std::vector<const UserLevelTemplate*>& getLevelUpRewardData() const { return m_levelUpRows; }
    // True only for levels whose row has a reward item, not for every level in the table.
    bool isRewardLevel(int level) const;
    void setLevelUpRewardState(const Json::Value& waitingLevels);
    LevelUpRewardState getLevelUpRewardState(int level) const { return valueOr(m_levelUpStates, level); }
    const std::map<int, LevelUpRewardState>& getLevelUpRewardState() const { return m_levelUpStates; }
    void setLevelUp(bool levelledUp) { m_levelledUp = levelledUp; }
    bool isLevelUp() const { return m_levelledUp; }

    // The village tree.
    void setIdunTreeData();
    const std::vector<const TowerTemplate*>& getIdunTreeData() const { return m_treeRows; }
    /// The kind whose hours these are, or 0.
    int getIdunTreeState() const { return m_treeWindow; }
    void setIdunTreeRewardState(const Json::Value& received);
    // Null for a kind without a row. The pointer is valid only until the next
    // setIdunTreeRewardState, which clears the map.
    const IdunTreeRewardData* getIdunTreeRewardState(int treeKind) const { return valueAt(m_treeStates, treeKind); }
    const std::map<int, IdunTreeRewardData>& getIdunTreeRewardState() const { return m_treeStates; }

    // The jeweller.
    void setDiamondAttendance(int days) { m_diamondAttendance = days; }
    int getDiamondAttendance() const { return m_diamondAttendance; }
    void setDiamondRewardState(const Json::Value& received);
    const std::vector<int>& getDiamondRewardState() const { return m_diamondRewards; }
    int getDiamondRewardTotal() const;
    int getDiamondRewardMaxCount() const { return m_diamondMaxCount; }

    // The rich king.
    void setRichKingRemainCount(int used) { m_richKingRemainCount = m_richKingMaxCount - used; }
    // The maximum less the number used: with a maximum of 5 and 2 used, 3 remain. init has to have
    // read the maximum before the count is set.
    int getRichKingRemainCount() const { return m_richKingRemainCount; }
    int getRichKingMaxCount() const { return m_richKingMaxCount; }
    RichKingState getRichKingState() const { return m_richKingState; }
    double getRichKingRemainTime() const { return m_richKingRemainTime; }
    void setRichKingRewardData(const Json::Value& slots);
    // Null for a slot that the last reply did not list; the next reply invalidates the pointer.
    const RichKingRewardData* getRichKingRewardData(int slot) const { return valueAt(m_richKingSlots, slot); }
    void setRichKingSelectedSlot(int slot) { m_richKingSelectedSlot = slot; }
    int getRichKingSelectedSlot() const { return m_richKingSelectedSlot; }
    void setRichKingRequestType(int type) { m_richKingRequestType = type; }
    int getRichKingRequestType() const { return m_richKingRequestType; }

private:
    struct Kind {
        bool open = false;
        bool waiting = false;
    };

    // The cast is not checked, so only the named enumerators may be passed.
    Kind& kind(IntegratedRewardType type) { return m_kinds[static_cast<int>(type)]; }
    const Kind& kind(IntegratedRewardType type) const { return m_kinds[static_cast<int>(type)]; }
    // The one place that writes the waiting flag, so that each write also refreshes the badge.
    void setWaiting(IntegratedRewardType type, bool waiting);
    void requestDailyData();
    void updateTreeWindow(double now);
    void updateRichKing(double now);
    bool hasTreeState(IdunTreeState state) const;

    // Six places for five kinds: index 0 belongs to None, which lets the enum serve as the index
    // without an offset.
    std::array<Kind, 6> m_kinds;

    // Server time in milliseconds after which update asks for the daily data again; 0 makes that
    // happen at once.
    double m_resetTime = 0;
    std::vector<const AttendanceTemplate*> m_attendanceRows;
    // -1 in these three means not yet received, which isValidAttendanceData rejects.
    int m_attendance = -1;
    int m_month = -1;
    int m_days = -1;

    std::vector<const UserLevelTemplate*> m_levelUpRows;
    // By level. It stays empty until the server's first list of waiting levels arrives.
    std::map<int, LevelUpRewardState> m_levelUpStates;
    bool m_levelledUp = false;

    std::vector<const TowerTemplate*> m_treeRows;
    std::map<int, IdunTreeRewardData> m_treeStates;
    // Kept so that updateTreeWindow can notice a change; it does not tell whether the pick was
    // taken.
    int m_treeWindow = 0;

    int m_diamondAttendance = 0;
    int m_diamondMaxCount = 0;
    // The item count of each reward received; an empty list in an open kind means that one is
    // waiting.
    std::vector<int> m_diamondRewards;

    RichKingState m_richKingState = RichKingState::None;
    double m_richKingRemainTime = 0;
    // -1 until the server's count is known, which updateRichKing treats like none left.
    int m_richKingRemainCount = -1;
    int m_richKingMaxCount = 0;
    int m_richKingSelectedSlot = 0;
    std::map<int, RichKingRewardData> m_richKingSlots;
    int m_richKingRequestType = 0;
};
