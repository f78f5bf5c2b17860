/*
 * Keeps one current screen at a time and passes calls from the rest of the game on to it. A change
 * runs in two steps: changeScene or changePreScene records the next type and starts the fade-out,
 * and replaceScene later swaps the screens. The history of types leads back, skipping screens that
 * can't be returned to. The chat line is held here and not in the screen, so a preview survives a
 * change. While there is no current screen, forwarded calls do nothing.
 */
#include "ui/SceneManager.h"

#include <algorithm>
#include <array>

#include "data/marks/NewObjectManager.h"
#include "data/player/EventAlarmSet.h"
#include "data/player/GameDataManager.h"
#include "data/social/ChatManager.h"
#include "data/social/ChatSet.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneTable.h"

using namespace engine;

namespace {

using enum SceneType;

/// The screens that one only passes through.
constexpr std::array kNoWayBackTo{None, MultiFindUser, ArenaMatching, Game, Loading, ChapterScenario};
// Entering one of these screens sends no badge request.
constexpr std::array kWithoutBadges{None, Logo, Title, MultiFindUser, ArenaMatching, Game, Visit, WorldBossInfo};

bool mayReturnTo(SceneType type) {
    // The player may have left the guild since the raid screen was put in the history, so this is
    // asked at the moment of returning.
    if (type == GuildRaid) return GuildDataManager::sharedGuildDataManager()->hasGuild();
    return std::ranges::count(kNoWayBackTo, type) == 0;
}

SceneType getHomeLobby() {
    const int villageStage = TemplateManager::sharedTemplateManager()->globals().m_multiOpenStage;
    // The comparison is strict: if the village opens at stage 30, a player whose highest stage is
    // 30 still gets the cave, and 31 leads to the village.
    return GameDataManager::sharedGameDataManager()->getMaxStage() > villageStage ? MainLobbyVillage : MainLobbyCave;
}

}  // namespace

SceneManager* SceneManager::sharedSceneManager() {
    static SceneManager instance;
    return &instance;
}

// The nodes are never shown and serve as owners of timers. With one for each purpose, cancelling
// the chat timers leaves the others running.
SceneManager::SceneManager()
    : m_chatType(EChatType::None),
      m_chatScheduler(makeRef<Node>()),
      m_eventScheduler(makeRef<Node>()),
      m_inventoryScheduler(makeRef<Node>()) {}

// A node cancels its timers when it is destroyed.
SceneManager::~SceneManager() = default;

// There is no old screen to fade out, so this goes straight to replaceScene. The root must be set
// first, because the new screen is added to it.
void SceneManager::init(SceneMainLoop* root, SceneType type) {
    m_mainLoopScene = root;
    m_nextSceneType = type;
    replaceScene();
}

void SceneManager::changeScene(SceneType nextSceneType) {
    log("[SceneManager::changeScene] nextSceneType : {}", static_cast<int>(nextSceneType));
    // Reopening the same screen adds no entry, which spares the player a step back to where they
    // already are.
    if (nextSceneType != m_currentSceneType) m_sceneHistory.push_back(m_currentSceneType);
    if (m_currentScene) m_currentScene->removeMenuBuff();
    leaveFor(nextSceneType);
}

void SceneManager::changePreScene() {
    // Going back takes entries off the history and adds none, so the screen being left can't be
    // reached by going back again.
    leaveFor(takeMovablePreScene());
}

// Only looks at the last entry, without the filter of takeMovablePreScene, so the screen really
// returned to can be a different one.
SceneType SceneManager::getPreSceneType() const {
    return m_sceneHistory.empty() ? MainLobby : m_sceneHistory.back();
}

// Entries that are passed over are dropped for good. With MainLobbyVillage and then Loading in the
// history, Loading is discarded and MainLobbyVillage returned. An exhausted history yields
// MainLobby.
SceneType SceneManager::takeMovablePreScene() {
    while (!m_sceneHistory.empty()) {
        const SceneType type = m_sceneHistory.back();
        m_sceneHistory.pop_back();
        if (type != m_currentSceneType && mayReturnTo(type)) return type;
    }
    return MainLobby;
}

void SceneManager::leaveFor(SceneType type) {
    // MainLobby is only a placeholder here and is resolved to the cave or the village before it
    // reaches createScene.
    m_nextSceneType = type == MainLobby ? getHomeLobby() : type;
    if (m_currentScene) m_currentScene->fadeOut(m_nextSceneType);
}

void SceneManager::replaceScene() {
    // The old screen is torn down before the new one is created, so the two never exist side by
    // side under the root.
    releaseCurrentScene();

    RefPtr<SceneBase> scene = createScene(m_nextSceneType);
    if (!check(scene, "Scene이 없으면 절대 안된다!!")) {
        // The old screen is gone, and the title is the one screen that can start from nothing.
        m_nextSceneType = Title;
        scene = createScene(Title);
    }
    // Takes over the type and resets the next one to None in a single step.
    m_currentSceneType = std::exchange(m_nextSceneType, None);
    if (std::ranges::count(kWithoutBadges, m_currentSceneType) == 0) {
        NetworkManager::sharedNetworkManager()->requestBadgeInfo(false);
    }

    // Current from here on, so that whatever it asks for while it builds itself reaches it.
    m_currentScene = scene.get();
    scene->initScene();
    m_mainLoopScene->addChild(scene);
    scene->fadeIn();

    // Needs the new screen to be current and initialised, as it shows the stored chat line there.
    ResumeChatPreview();
    carryEventOver();
    NewObjectManager::sharedInstance()->SaveNewObjects();
    m_mainLoopScene->setCurScene(scene);
}

void SceneManager::releaseCurrentScene() {
    // Holds the screen alive through the whole teardown. The pointer is cleared before the
    // removal, so calls that arrive during it find no current screen.
    const RefPtr<SceneBase> scene = m_currentScene.get();
    if (!scene) return;
    scene->releaseScene();
    m_currentScene = {};
    scene->removeFromParent();
}

RefPtr<SceneBase> SceneManager::createScene(SceneType type) {
    const auto* community = OtherUserCommunityManager::sharedOtherUserCommunityManager();
    if (type == Visit) {
        // A visit builds the screen of the visited type, yet m_currentSceneType stays Visit. Any
        // type other than a lobby or the command center gives null, and replaceScene falls back to
        // the title.
        const SceneType visited = community->getVisitSceneType();
        return isLobby(visited) || visited == MultiCommandCenter ? SceneTable::create(visited) : nullptr;
    }
    if (type == Logo || type == Title) ChatManager::sharedChatManager()->ChatStop();
    // A lobby is the root of navigation, so arriving there forgets the way back, except while a
    // visit is under way.
    if (isLobby(type) && !community->getGoVisitState()) m_sceneHistory.clear();
    return SceneTable::create(type);
}

void SceneManager::RefreshScene(RefreshCode code, RefreshData* data) {
    if (m_currentScene) m_currentScene->refreshScene(code, data);
}

void SceneManager::refreshResource() {
    if (m_currentScene) m_currentScene->refreshResource();
}

void SceneManager::UpdateBadge() {
    if (m_currentScene) m_currentScene->updateBadge();
}

void SceneManager::UpdateSideButtonState(int group, int index) {
    if (m_currentScene) m_currentScene->UpdateSideButtonState(group, index);
}

void SceneManager::showDialogue(int dialogueId, bool continued, int z) {
    if (m_currentScene) m_currentScene->showDialogue(dialogueId, continued, z);
}

void SceneManager::ShowToolTip(int templateId, Vec2 position) {
    if (m_currentScene) m_currentScene->showTooltip(templateId, position);
}

void SceneManager::ShowDynamicToolTip(Vec2 position, const std::vector<int>& templateIds) {
    if (m_currentScene) m_currentScene->showDynamicTooltip(position, templateIds);
}

void SceneManager::ShowBuffInfo(const BuffData& buff, Vec2 position) {
    if (m_currentScene) m_currentScene->showBuffInfo(buff, position);
}

void SceneManager::hideToolTip() {
    if (!m_currentScene) return;
    m_currentScene->hideTooltip();
    m_currentScene->hideDynamicTooltip();
}

void SceneManager::showSystemMessage(const std::string& text, int effect) {
    if (m_currentScene && !text.empty()) m_currentScene->showSystemMessage(text, effect);
}

void SceneManager::showNoticeMessage(int style, const std::string& text) {
    if (m_currentScene) m_currentScene->showNoticeMessage(style, text);
}

void SceneManager::ShowChatPreview(EChatType type, const ChatSet& line) {
    m_chatType = type;
    // A copy is kept because ResumeChatPreview may need the line on a later screen, after the
    // caller's own is gone.
    m_chatSet = std::make_unique<ChatSet>(line);
    if (m_currentScene) m_currentScene->showChat(type, line);

    const auto seconds = static_cast<float>(TemplateManager::sharedTemplateManager()->globals().m_chatPreviewTime);
    // Without this, the timer of an earlier line would cut the new one short. With a preview time
    // of 5 seconds and lines at 0 and 3, the preview now ends at 8 and not at 5.
    Scheduler::get().unscheduleAll(m_chatScheduler);
    Scheduler::get().scheduleOnce(m_chatScheduler, {}, seconds, [this] { EndPreviewChatSchedule(); });
}

void SceneManager::EndPreviewChatSchedule() {
    Scheduler::get().unscheduleAll(m_chatScheduler);
    HideChatPreview();
}

// With keepLine the preview leaves the screen but can be resumed. The timer keeps running, so the
// line is still forgotten when its time is up.
void SceneManager::HideChatPreview(bool keepLine) {
    if (!keepLine) m_chatType = EChatType::None;
    if (m_currentScene) m_currentScene->hideChat();
}

void SceneManager::ResumeChatPreview() {
    // A type other than None is the sign that a line is stored, since ShowChatPreview sets both
    // together. The line itself isn't freed on hiding.
    if (m_currentScene && m_chatType != EChatType::None) m_currentScene->showChat(m_chatType, *m_chatSet);
}
