// Owns the one current screen and swaps it by scene type, keeping a history for going back. It also relays what is
// addressed to "the current screen", and queues the server's alarms so that their banners show one at a time.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "foundation/vocabulary/SceneType.h"
#include "ui/RefreshData.h"

class SceneBase;
class SceneMainLoop;
struct AlarmTemplate;
struct BuffData;
struct ChatSet;
struct EventAlarmSet;
enum class EChatType;

namespace engine {
class Node;
}
namespace Json {
class Value;
}

class SceneManager {
public:
    SceneManager();
    static SceneManager* sharedSceneManager();
    ~SceneManager();

    /// Installs the first screen at once.
    void init(SceneMainLoop* root, SceneType type);
    /// Fades the current screen out. Of several requests before the replacement, the last one wins.
    void changeScene(SceneType nextSceneType);
    /// Goes back to the latest screen of the history that may be returned to, or else to the lobby.
    void changePreScene();
    /// For the root layer, once the current screen has faded out.
    void replaceScene();
    /// Releases the current screen and removes it, leaving none current: for the end of the game.
    void releaseCurrentScene();

    SceneMainLoop* getMainLoopScene() const { return m_mainLoopScene; }
    SceneBase* getCurrentScene() const { return m_currentScene; }
    /// Null unless the current screen is a `Screen`.
    template <class Screen>
    Screen* getCurrentSceneAs() const {
        return dynamic_cast<Screen*>(getCurrentScene());
    }
    SceneType getCurrentSceneType() const { return m_currentSceneType; }
    SceneType getPreSceneType() const;
    /// The title loads the tables one by one, so nothing that is looked up in passing may be relied on under it.
    bool mayBeLoadingTables() const { return m_currentSceneType == SceneType::Title; }

    // Relayed to the current screen, if there is one.
    void RefreshScene(RefreshCode code, RefreshData* data = nullptr);
    void refreshResource();
    void UpdateBadge();
    void UpdateSideButtonState(int group, int index);
    void showDialogue(int dialogueId, bool continued, int z);
    void ShowToolTip(int templateId, engine::Vec2 position);
    void ShowDynamicToolTip(engine::Vec2 position, const std::vector<int>& templateIds);
    void ShowBuffInfo(const BuffData& buff, engine::Vec2 position);
    void hideToolTip();
    /// An `effect` of 1 follows the message with the VIP level-up.
    void showSystemMessage(const std::string& text, int effect = 0);
    void showNoticeMessage(int style, const std::string& text);

    // The latest chat line, which follows the player from screen to screen until its time is up.
    void ShowChatPreview(EChatType type, const ChatSet& line);
    /// A pause keeps the line, so that `ResumeChatPreview` shows it again while its time lasts.
    void HideChatPreview(bool keepLine = false);
    void ResumeChatPreview();

    // Alarms. Each id gets its banner once; while the screen has no banner to show them on, they wait.
    /// Takes one id of a reply's "alarms".
    void ProcessAlarms(const Json::Value& alarmId);
    /// Only queues the banner: the id is not used up, and nothing is recorded or reported.
    void ProcessAlarm(int alarmId);
    void ShowNextEvent();
    void HideEventView();
    /// For the screen, when its banner has gone.
    void OnHideEvent();
    void PauseEvent();
    void ResumeEvent();

    void InitUsedAlarm() { m_usedAlarmIds.clear(); }
    void PushUsedAlarmId(int alarmId) { m_usedAlarmIds.push_back(alarmId); }
    const std::vector<int>& getUsedEventLogList() const { return m_usedAlarmIds; }

    // Targets for the engine's scheduler. They are in no scene, so their timers survive a change of screen.
    engine::Node* GetChatScheduler() const { return m_chatScheduler; }
    engine::Node* GetEventScheduler() const { return m_eventScheduler; }
    engine::Node* GetInventoryScheduler() const { return m_inventoryScheduler; }

private:
    SceneType takeMovablePreScene();
    void leaveFor(SceneType type);
    engine::RefPtr<SceneBase> createScene(SceneType type);

    void EndPreviewChatSchedule();
    void EndEventSchedule();
    void carryEventOver();
    bool canShowEvent() const;
    const AlarmTemplate* findUnusedAlarm(int alarmId) const;
    void queueEvent(std::unique_ptr<EventAlarmSet> alarm);

    engine::WeakPtr<SceneMainLoop> m_mainLoopScene;
    engine::WeakPtr<SceneBase> m_currentScene;
    std::vector<SceneType> m_sceneHistory;
    SceneType m_currentSceneType = SceneType::None;
    SceneType m_nextSceneType = SceneType::None;

    EChatType m_chatType;
    std::unique_ptr<ChatSet> m_chatSet;
    engine::RefPtr<engine::Node> m_chatScheduler;

    engine::RefPtr<engine::Node> m_eventScheduler;
    bool m_eventPaused = false;
    bool m_eventShowing = false;  // A banner is up, or on its way out.
    std::unique_ptr<EventAlarmSet> m_currentEvent;
    std::deque<std::unique_ptr<EventAlarmSet>> m_eventQueue;
    std::vector<int> m_usedAlarmIds;

    engine::RefPtr<engine::Node> m_inventoryScheduler;
};
