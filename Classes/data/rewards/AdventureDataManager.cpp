#include "data/rewards/AdventureDataManager.h"

#include "data/marks/NewObjectManager.h"
#include "foundation/UtilJson.h"
#include "net/commands/SharedSteps.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kFinishDialogue = 610140020;
/// The clear type of the goals that are announced as soon as any reply completes them.
constexpr int kAnnouncedAtOnce = 7;

bool compareGrade(const AdventureData& a, const AdventureData& b) {
    return a.m_grade < b.m_grade;
}

/// The logo and the title go as soon as the login is through: a balloon there would count as told unread.
bool isLoginScreen(SceneType scene) {
    return scene == SceneType::Logo || scene == SceneType::Title;
}

bool showsFinishDialogue(SceneType scene) {
    return isLobby(scene) || scene == SceneType::MultiCommandCenter || scene == SceneType::WorldMap;
}

}  // namespace

AdventureDataManager* AdventureDataManager::sharedAdventureDataManager() {
    static AdventureDataManager instance;
    return &instance;
}

void AdventureDataManager::init() {
    removeAll();
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getAdventureTemplates())
        m_goals.push_back({row, row->grade});
    std::ranges::stable_sort(m_goals, compareGrade);
}

void AdventureDataManager::removeAll() {
    m_goals.clear();
    m_index = 0;
    m_finishComplete = m_finishReward = m_finishEffect = false;
}

namespace {

bool countOf(const Json::Value& goal, std::string_view key) {
    const Json::Value& value = UtilJson::member(goal, key);
    return ReplySteps::isOfKind(value, ReplySteps::Kind::Number) && UtilJson::asDouble(value) >= 0;
}

}  // namespace

void AdventureDataManager::responseAdventureDataInfo(const Json::Value& data, bool refresh) {
    using namespace UtilJson;
    // A list of another shape says nothing of the goals: what is known of them stays.
    if (!member(data, "beginner_adventure_list").isArray()) return;
    bool rewardWaiting = false;
    for (const Json::Value& goal : asArray(data, "beginner_adventure_list")) {
        // A goal without its grade, or with a count of another kind or below zero, says nothing of any goal: read as 0,
        // it would be grade 0's state overwritten, or a count that no play gives. What is known of the goal stays.
        if (!countOf(goal, "grade") || !countOf(goal, "rcnt")) continue;
        const bool complete = has(goal, "comp_date");
        const bool rewarded = has(goal, "reward_date");
        rewardWaiting |= complete && !rewarded;
        updateAdventureDataInfo(asInt(goal, "grade"), asInt(goal, "rcnt"), complete, rewarded);
    }
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Adventure, rewardWaiting ? 1 : 0);

    if (refresh) {
        PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::AdventureInfo, nullptr);
    } else if (!PopupManager::sharedPopupManager()->findPopup(PopupType::Adventure)) {
        updateAdventureAlarm(kAnnouncedAtOnce);
    }
}

void AdventureDataManager::updateAdventureDataInfo(int grade, int count, bool complete, bool rewarded) {
    AdventureData* goal = getAdventureData(grade);
    if (!goal) return;
    goal->m_count = count;
    goal->m_complete = complete;
    goal->m_rewarded = rewarded;

    const bool isLast = goal->m_grade + 1 == getCount();
    if (!complete) {
        const AdventureData* before = getAdventureData(grade - 1);
        if (!rewarded && before && before->m_complete && before->m_rewarded) m_index = grade;
    } else if (!rewarded) {
        m_index = grade;
        m_finishComplete |= isLast;
    } else {
        goal->m_alarmShown = true;
        if (isLast) {
            m_finishComplete = m_finishReward = true;
            m_index = goal->m_grade;
        }
    }
}

void AdventureDataManager::updateTest() {
    for (int index = 0; index < getCount(); ++index) updateAdventureDataInfo(index, 1, true, index + 1 < getCount());
    if (!m_finishComplete) return;
    m_finishEffect = true;
    if (showsFinishDialogue(SceneManager::sharedSceneManager()->getCurrentSceneType()))
        SceneManager::sharedSceneManager()->showDialogue(kFinishDialogue, false, 0);
}

bool AdventureDataManager::getCurAdventureState(int clearType) const {
    const AdventureData* goal = elementAt(m_goals, m_index);
    return goal && goal->isRewardWaiting() && goal->m_template->clear_type == clearType;
}

bool AdventureDataManager::isCurAdventureAlarm() const {
    const AdventureData* goal = elementAt(m_goals, m_index);
    return !goal || !goal->isRewardWaiting() || goal->m_alarmShown;
}

bool AdventureDataManager::updateAdventureAlarm(int clearType) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    SceneBase* scene = scenes->getCurrentScene();
    if (!scene || isLoginScreen(scenes->getCurrentSceneType())) return false;
    if (isCurAdventureAlarm() || !getCurAdventureState(clearType)) return false;
    scene->createAdventureAlarmLayer();
    return true;
}
