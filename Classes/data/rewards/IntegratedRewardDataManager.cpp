/*
 * Tracks what the integrated reward popup can offer, and asks the server again when a day, a tree
 * window or a cooldown makes that stale. init loads the table rows, setIntegratedRewardOpenInfo
 * decides which kinds are open, and the setters for server data work out the states and pass them
 * to setWaiting, which refreshes the badge. update drives the rest by the server's clock: it
 * requests the daily data once the reset time has passed, and otherwise follows the tree's hours
 * and the rich king's cooldown.
 */
#include "data/rewards/IntegratedRewardDataManager.h"

#include <numeric>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "foundation/Calendar.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "templates/progress/UserLevelTemplate.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace {

using Type = IntegratedRewardType;

// Milliseconds, as are the server times it is added to: 24 * 60 * 60 * 1000.
constexpr double kDay = 86'400'000;
constexpr double kResetMargin = 5'000;  // So that the server's day has surely turned when we ask.
constexpr std::size_t kMostAttendanceRows = 28;

constexpr int kTreeBonusKind = 0;
constexpr int kTreeTimedTier = 1;
constexpr int kTreeClosedWindow = 4;
// The timed picks of a day. With all 3 received the bonus becomes available, and a list of 4 means
// that the bonus was taken too.
constexpr Json::ArrayIndex kTreeTimedKinds = 3;

int hourOf(double time) {
    return Calendar(Calendar::Kind::Date, time).hour;
}

IdunTreeState stateAt(const TowerTemplate& row, int hour) {
    // The bonus has no hours of its own; setIdunTreeRewardState settles it once the others are
    // known.
    if (row.kind == kTreeBonusKind) return IdunTreeState::None;
    // The end hour is already outside: for a window from 12 to 14, hour 11 is NotYet, 12 and 13
    // are Available, and 14 is Missed.
    if (hour >= row.reward_last_time) return IdunTreeState::Missed;
    return hour < row.reward_start_time ? IdunTreeState::NotYet : IdunTreeState::Available;
}

}  // namespace

IntegratedRewardDataManager* IntegratedRewardDataManager::sharedIntegratedRewardDataManager() {
    static IntegratedRewardDataManager instance;
    return &instance;
}

void IntegratedRewardDataManager::init() {
    // Comes first because the two loaders below append to their lists. It also closes all the
    // kinds, so the open info has to be set again after init.
    release();
    setLevelUpRewardData();
    setIdunTreeData();
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    m_diamondMaxCount = globals.m_integratedRewardMaxCount1;
    m_richKingMaxCount = globals.m_integratedRewardMaxCount2;
}

void IntegratedRewardDataManager::update(float) {
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    if (now > m_resetTime) {
        // A provisional time that keeps the request from being repeated on every frame;
        // setResetTime replaces it. As the reset time starts at 0, the first update after init
        // makes the request.
        m_resetTime = now + kDay;
        requestDailyData();
        return;
    }
    if (kind(Type::IdunTree).open && m_treeWindow != kTreeClosedWindow) updateTreeWindow(now);
    if (kind(Type::RichKing).open) updateRichKing(now);
}

// Attendance and the tree are requested whether open or not, the other two only when open.
void IntegratedRewardDataManager::requestDailyData() {
    auto* network = NetworkManager::sharedNetworkManager();
    network->requestAttendanceReward();
    network->requestIdunTreeRewardInfo();
    if (kind(Type::Diamond).open) network->requestDiamondRewardInfo();
    if (kind(Type::RichKing).open) {
        // Set before the request, to mark it as one that no screen asked for.
        setRichKingRequestType(kRichKingQuietRequest);
        network->requestRichKingRewardInfo();
    }
}

void IntegratedRewardDataManager::updateTreeWindow(double now) {
    const int hour = hourOf(now);
    // Stays 0 between windows. If the hours of two rows overlap, the later row wins.
    int window = 0;
    for (const TowerTemplate* row : m_treeRows) {
        if (row->tier == kTreeTimedTier && row->reward_start_time <= hour && hour < row->reward_last_time) {
            window = row->kind;
        }
    }
    // Requests only when the window changes, not on each frame. Leaving a window counts as a
    // change too, so the states are worked out afresh when its hours are over.
    if (std::exchange(m_treeWindow, window) != window)
        NetworkManager::sharedNetworkManager()->requestIdunTreeRewardInfo();
}

void IntegratedRewardDataManager::updateRichKing(double now) {
    RichKingState state = RichKingState::UsedUp;
    // The count starts at -1, so the king is UsedUp until the server's count has been set.
    if (m_richKingRemainCount >= 1) {
        const double remaining = ResourceManager::getInstance()->getRichKingEndTime() - now;
        // The last value that was not negative is kept, so the remaining time has meaning only
        // while the state is CoolingDown.
        if (remaining >= 0) m_richKingRemainTime = remaining;
        state = remaining >= 0 ? RichKingState::CoolingDown : RichKingState::Ready;
    }
    // update comes here on every frame, so the badge is refreshed only on a change. The initial
    // None differs from all three results, which makes the first pass count as one.
    if (std::exchange(m_richKingState, state) != state) setWaiting(Type::RichKing, state == RichKingState::Ready);
}

void IntegratedRewardDataManager::setWaiting(Type type, bool waiting) {
    kind(type).waiting = waiting;
    SceneManager::sharedSceneManager()->UpdateBadge();
}

void IntegratedRewardDataManager::setIntegratedRewardOpenInfo() {
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    const int stage = GameDataManager::sharedGameDataManager()->getMaxStage();
    // Level-up and the tree open on reaching their stage, the others only beyond it: with a
    // threshold of 10, stage 10 opens the first two, but the others need stage 11.
    kind(Type::Attendance).open = stage > globals.m_integratedRewardOpenStage1;
    kind(Type::LevelUp).open = kind(Type::IdunTree).open = stage >= globals.m_integratedRewardOpenStage2;
    kind(Type::Diamond).open = stage > globals.m_villageNpcOpenStage2;
    kind(Type::RichKing).open = stage > globals.m_villageNpcOpenStage1;
}

bool IntegratedRewardDataManager::IsIntergatedReward() const {
    return std::ranges::any_of(m_kinds, [](const Kind& one) { return one.open && one.waiting; });
}

void IntegratedRewardDataManager::setResetTime(double time) {
    m_resetTime = time + kResetMargin;
}

void IntegratedRewardDataManager::setAttendanceTemplate() {
    // Uses the stored month, so setMonth has to be called first.
    m_attendanceRows = TemplateManager::sharedTemplateManager()->getAttendanceTemplates(m_month);
    engine::check(m_attendanceRows.size() <= kMostAttendanceRows, "출석 보상은 28개 이하여야 합니다.");
}

// The three fields start at -1, so this is false until all of them have been set to plausible
// values.
bool IntegratedRewardDataManager::isValidAttendanceData() const {
    return m_month >= 1 && m_month <= 12 && (m_attendance == 0 || m_attendance == 1) && m_days >= 1 && m_days <= 31;
}

void IntegratedRewardDataManager::setLevelUpRewardData() {
    const auto* templates = TemplateManager::sharedTemplateManager();
    for (int level = 0; level <= templates->getMaxUserLevel(); ++level) {
        const UserLevelTemplate* row = templates->findUserLevelTemplate(level);
        // Levels without a row or without a reward item are left out, so the list holds only
        // levels that give something, in ascending order.
        if (row && row->reward_item_id != 0) m_levelUpRows.push_back(row);
    }
}

bool IntegratedRewardDataManager::isRewardLevel(int level) const {
    return elementWith(m_levelUpRows, &UserLevelTemplate::type, level) != nullptr;
}

void IntegratedRewardDataManager::setLevelUpRewardState(const Json::Value& waitingLevels) {
    const int level = GameDataManager::sharedGameDataManager()->getLevel();
    for (const UserLevelTemplate* row : m_levelUpRows) {
        // Every level reached is taken as received until the server's list says otherwise. At
        // level 12 with rewards at 5, 10 and 15 and only 10 listed, 5 is Received, 10 is Waiting
        // and 15 is NotReached.
        m_levelUpStates[row->type] = level >= row->type ? LevelUpRewardState::Received : LevelUpRewardState::NotReached;
    }
    const Json::Value& list = asArray(waitingLevels);
    for (const Json::Value& entry : list) {
        // A listed level that has no reward row is skipped rather than added.
        if (auto* state = valueAt(m_levelUpStates, asInt(entry, "level"))) *state = LevelUpRewardState::Waiting;
    }
    setWaiting(Type::LevelUp, !list.empty());
}

void IntegratedRewardDataManager::setIdunTreeData() {
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getTowerTemplates()) {
        if (row->isVillageTree()) m_treeRows.push_back(row);
    }
}

void IntegratedRewardDataManager::setIdunTreeRewardState(const Json::Value& received) {
    const int hour = hourOf(GameDataManager::sharedGameDataManager()->getServerTime());
    m_treeStates.clear();
    for (const TowerTemplate* row : m_treeRows) {
        // The hours give a first guess for each kind, which the received list then overrides.
        m_treeStates.emplace(row->kind, IdunTreeRewardData{row->kind, stateAt(*row, hour)});
    }

    const Json::Value& list = asArray(received);
    for (const Json::Value& entry : list) {
        if (auto* record = valueAt(m_treeStates, asInt(entry, "kind"))) {
            record->m_state = IdunTreeState::Received;
            record->m_rewardItemId = asInt(entry, "randitem_id");
        }
    }

    // Has to run after the received kinds are marked, or a window that was used and has since
    // passed would look missed. With two received, the bonus is Missed if the third window is over
    // and NotYet if it is still to come.
    if (auto* bonus = valueAt(m_treeStates, kTreeBonusKind); bonus && list.size() != kTreeTimedKinds + 1) {
        const auto unearned = hasTreeState(IdunTreeState::Missed) ? IdunTreeState::Missed : IdunTreeState::NotYet;
        bonus->m_state = list.size() == kTreeTimedKinds ? IdunTreeState::Available : unearned;
    }
    setWaiting(Type::IdunTree, hasTreeState(IdunTreeState::Available));
}

bool IntegratedRewardDataManager::hasTreeState(IdunTreeState state) const {
    return std::ranges::any_of(m_treeStates, [state](const auto& entry) { return entry.second.m_state == state; });
}

void IntegratedRewardDataManager::setDiamondRewardState(const Json::Value& received) {
    const bool open = kind(Type::Diamond).open;
    if (open) {
        m_diamondRewards.clear();
        for (const Json::Value& entry : asArray(received)) m_diamondRewards.push_back(asInt(entry, "item_count"));
    }
    // The reward waits as long as nothing has been received. While the kind is closed, the old
    // list is left alone and nothing waits.
    setWaiting(Type::Diamond, open && m_diamondRewards.empty());
}

int IntegratedRewardDataManager::getDiamondRewardTotal() const {
    return std::accumulate(m_diamondRewards.begin(), m_diamondRewards.end(), 0);
}

void IntegratedRewardDataManager::setRichKingRewardData(const Json::Value& slots) {
    m_richKingSlots.clear();
    for (const Json::Value& entry : asArray(slots)) {
        const int slot = asInt(entry, "slot_no");
        // If a slot number occurs twice, emplace keeps the first entry.
        m_richKingSlots.emplace(slot, RichKingRewardData{slot, asInt(entry, "item_id"), asInt(entry, "item_count")});
    }
}
