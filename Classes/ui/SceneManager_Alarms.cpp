// The queue of alarms and their banners.
#include <algorithm>

#include "data/player/EventAlarmSet.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Scheduler.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/platform/PlatformManager.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/progress/CollectionTemplate.h"
#include "templates/progress/MissionTemplate.h"
#include "templates/screens/AlarmTemplate.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr float kBannerSeconds = 2;
constexpr int kUnitMasteredAlarm = 6;
constexpr int kCollectionAlarm = 7;

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

// Copies what the banner needs out of the template row, so a queued alarm doesn't point back at
// the table.
std::unique_ptr<EventAlarmSet> makeAlarm(const AlarmTemplate& row, bool framed) {
    return std::make_unique<EventAlarmSet>(
        EventAlarmSet{row.id, row.icon, {row.text1_id, row.text2_id, row.text3_id}, row.kind, framed});
}

void noteTankCollection(int collectionId) {
    const CollectionTemplate* collection = templates().findCollectionTemplate(collectionId);
    if (!collection) return;
    if (TemplateType{TemplateManager::getCategoryByTemplateID(collection->reward_item)} == TemplateType::Tank) {
        CookieManager::sharedCookieManager()->AddCompleteTankCollection(collection->id);
    }
}

void reportAchievement(int achievementId) {
    if (const MissionTemplate* achievement = templates().findMissionTemplate(achievementId)) {
        PlatformManager::getInstance()->requestAchievement(achievement->aos_featured);
    }
}

}  // namespace

// An unknown or used id ends here with nothing recorded. Otherwise the id is used up before its
// banner is queued, so a repeat of it in the same reply finds no row.
void SceneManager::ProcessAlarms(const Json::Value& alarmId) {
    const AlarmTemplate* row = findUnusedAlarm(UtilJson::asInt(alarmId));
    if (!row) return;

    PushUsedAlarmId(row->id);
    if (row->type == kCollectionAlarm) noteTankCollection(row->collection_id);
    queueEvent(makeAlarm(*row, row->type == kUnitMasteredAlarm));
    GameDataManager::sharedGameDataManager()->saveClientData();
    if (row->achievement_id > 0) reportAchievement(row->achievement_id);
}

void SceneManager::ProcessAlarm(int alarmId) {
    if (const AlarmTemplate* row = findUnusedAlarm(alarmId)) queueEvent(makeAlarm(*row, false));
}

// A used id gives null just as an unknown one does, so callers need only one test.
const AlarmTemplate* SceneManager::findUnusedAlarm(int alarmId) const {
    return std::ranges::count(m_usedAlarmIds, alarmId) > 0 ? nullptr : templates().findAlarmTemplate(alarmId);
}

// Of three alarms arriving together, the first shows at once if the screen allows it. The other
// two wait until OnHideEvent takes them up one by one.
void SceneManager::queueEvent(std::unique_ptr<EventAlarmSet> alarm) {
    m_eventQueue.push_back(std::move(alarm));
    if (!m_eventShowing) ShowNextEvent();
}

bool SceneManager::canShowEvent() const {
    return m_currentScene && m_currentScene->hasEventBanner();
}

// The alarm shown is kept in m_currentEvent, because carryEventOver may have to show it again on
// another screen.
void SceneManager::ShowNextEvent() {
    if (m_eventPaused || m_eventQueue.empty() || !canShowEvent()) return;
    m_currentEvent = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    m_eventShowing = true;
    m_currentScene->showEventMessage(*m_currentEvent, true);

    // A timer left from an earlier banner would otherwise cut this one short.
    Scheduler::get().unscheduleAll(m_eventScheduler);
    Scheduler::get().scheduleOnce(m_eventScheduler, {}, kBannerSeconds, [this] { EndEventSchedule(); });
}

void SceneManager::EndEventSchedule() {
    Scheduler::get().unscheduleAll(m_eventScheduler);
    HideEventView();
}

// Only starts the hiding: m_eventShowing stays set until OnHideEvent, so a new alarm can't push in
// while the old banner leaves. With m_currentEvent cleared, a change of screen doesn't bring the
// old banner back.
void SceneManager::HideEventView() {
    m_currentEvent.reset();
    if (m_currentScene) m_currentScene->hideEventMessage();
}

void SceneManager::OnHideEvent() {
    m_eventShowing = false;
    ShowNextEvent();
}

// The banner's timer runs on during a pause, and new alarms still join the queue.
void SceneManager::PauseEvent() {
    m_eventPaused = true;
    if (m_currentScene) m_currentScene->hideEventMessage();
}

void SceneManager::ResumeEvent() {
    m_eventPaused = false;
    ShowNextEvent();
}

void SceneManager::carryEventOver() {
    if (m_currentEvent && canShowEvent()) {
        // The timer isn't restarted: a banner carried over after 1.5 of its 2 seconds has 0.5
        // left.
        m_currentScene->showEventMessage(*m_currentEvent, false);
        return;
    }
    if (m_currentEvent) {
        // Nothing here could end its banner, so it waits for a screen that has one.
        Scheduler::get().unscheduleAll(m_eventScheduler);
        // At the front it keeps its turn ahead of the alarms already waiting.
        m_eventQueue.push_front(std::move(m_currentEvent));
    }
    // The old screen's banner can't be waited for any longer, so the flag is cleared here.
    OnHideEvent();
}
