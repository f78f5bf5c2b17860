// What lies over the world map: the header, the buttons of the other modes, and the entry events.
#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "scenes/lobby/worldmap/SceneWorldMap.h"
#include "social/guild/PopupGuildWindow.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kOpensInChapter{8829};
constexpr TextId kVillage{71010};
constexpr TextId kSettling{720000014};
constexpr TextId kArenaClosed{720000016};
constexpr TextId kCave{720000025};

// Passed as the group to GetContentsButtonStatus, which takeOpenedBossMode asks about buttons 0, 1
// and 2.
constexpr int kBossModeButtons = 3;  // Their group among the marks.
constexpr int kLobbyHint = 501;
constexpr int kLobbyMenuZ = 100;
constexpr int kOverlayZ = 103;
constexpr std::array<float, 4> kCounterOffsets{-56, 14, 91, 168};
constexpr std::string_view kHeldOverlay = "ui_nonpack/b_menu_s_tap.png";
constexpr float kCountdownHeight = 500;  // The countdown's box, in which its two lines stand centred.

// An adventure goal's "shortcut" and "shortcut_flag".
constexpr int kShortcutToMap = 1;
// These three flags must stay consecutive, because isAdventurePointerDue accepts everything from
// the arena's 3 to the boss's 5 as one range.
constexpr int kPointsAtArena = 3;
constexpr int kPointsAtTemple = 4;
constexpr int kPointsAtBoss = 5;

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

bool isStagePopupReserved() {
    return cookies().getReservePopupType() == PopupType::StageInfo;
}

bool isRepeating() {
    return ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle();
}

/// Tells the player when the stage is still ahead.
bool hasPassed(int stage) {
    // The comparison is strict: with an opening stage of 30, a highest stage of 30 still gets the
    // message and 31 passes. The message names the chapter that holds the stage, not the stage
    // itself.
    if (GameDataManager::sharedGameDataManager()->getMaxStage() > stage) return true;
    kit::showMessage(formatText(kOpensInChapter, GameDataManager::sharedGameDataManager()->getChapter(stage)));
    return false;
}

void enterTemple() {
    auto* temple = TempleManager::sharedInstance();
    // Class 0 is chosen only while no temple stage is set, so a stage chosen earlier is kept.
    if (temple->getCurrentStageID() == TempleManager::kNoStage) temple->setCurrentStageIDByClass(0);
    kit::goTo(SceneType::TempleLobbyNew);
}

bool takeOpenedBossMode() {
    if (!GameDataManager::sharedGameDataManager()->IsContentsOpen()) return false;
    // Newly opened content takes precedence over a reserved stage popup. The reservation goes
    // before the buttons are looked at, so it is dropped even when none of the three has just
    // opened and the answer is false.
    if (isStagePopupReserved()) cookies().resetReservePopup();
    return std::ranges::any_of(std::array{0, 1, 2}, [](int button) {
        return NewObjectManager::sharedInstance()->GetContentsButtonStatus(kBossModeButtons, button) ==
               ContentsButtonState::JustOpened;
    });
}

}  // namespace

void SceneWorldMap::initUILayer() {
    const float middle = m_winSize.width / 2;
    // The header's own layer, laid over the lobby button and under the side menus that come after it.
    auto* overlay = kit::group(this, {middle, 0}, kOverlayZ);
    for (int counter = 0; counter < std::ssize(kCounterOffsets); ++counter) {
        initTopMenu(TopSlot{counter}, middle + kCounterOffsets[counter]);
    }
    createChatButton();
    refreshResource();
    InitBaseBottomMenu();
    for (const BottomButton button :
         {BottomButton::Arena, BottomButton::Boss, BottomButton::Temple, BottomButton::SiegeOnMap})
        InitSingleBottomMenu(button);
    // Comes after the loop above, since it addresses the arena and siege buttons that are set up
    // there.
    updateClosedModes();
    InitSideMenu();

    // One flag picks both the picture and the label, so the two agree. With an opening stage of
    // 50, a highest stage of 50 still shows the cave and 51 the village.
    const bool village = GameDataManager::sharedGameDataManager()->getMaxStage() >
                         TemplateManager::sharedTemplateManager()->globals().m_multiOpenStage;
    const Vec2 lobbyAt{middle - 216, 300};
    auto* lobbyMenu = kit::group(this, {}, kLobbyMenuZ);
    kit::button(lobbyMenu,
                {.image = village ? "ui_nonpack/b_header_main_normal.png" : "ui_nonpack/b_header_cave_normal.png",
                 .overlay = kHeldOverlay},
                lobbyAt, [this] { onLobby(); });
    kit::label(lobbyMenu, village ? kVillage : kCave, {.at = lobbyAt - Vec2{0, 20}, .size = 8, .outline = true});
    // Sits on the lobby button's own position and is registered under kLobbyHint, the id by which
    // onLobby takes it away again.
    playGuideBt(kLobbyHint, kHeldOverlay, lobbyAt);
    initMyInfo(overlay, -160, false);
    // Set last; perform reads it so that a repeated Menus step goes to SceneHub instead of
    // building a second set of menus.
    m_menusBuilt = true;
}

void SceneWorldMap::updateClosedModes() {
    updateRewardResetLabel(BottomButton::Arena, *ArenaManager::sharedInstance(), kSettling, true, kCountdownHeight);
    updateRewardResetLabel(BottomButton::SiegeOnMap, *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager(),
                           kSettling, true, kCountdownHeight);
}

void SceneWorldMap::onLobby() {
    kit::goTo(SceneType::MainLobby);
    removeGuideBt(kLobbyHint);
}

void SceneWorldMap::onKeyReleased(KeyCode key) {
    // The tap guard is asked last, so other keys, and the back key while a battle is repeating,
    // never reach it.
    if (key != KeyCode::Back || isRepeating() || !passesTapGuard()) return;
    kit::playClick();
    onLobby();
}

void SceneWorldMap::onBottomArena() {
    if (!acceptTap("onBottomArena")) return;
    if (ArenaManager::sharedInstance()->isRewardResetTime()) return kit::showMessage(kArenaClosed);
    if (hasPassed(TemplateManager::sharedTemplateManager()->globals().m_arenaOpenStage))
        kit::goTo(SceneType::ArenaLobby);
    // With the flag given, the next point is stored only if the current goal points at the arena;
    // a goal for another button is left alone.
    handFingerOver(kPointsAtArena);
}

void SceneWorldMap::onBottomBoss() {
    if (!acceptTap("onBottomBoss")) return;
    if (hasPassed(TemplateManager::sharedTemplateManager()->globals().m_chapterBossOpenStage))
        kit::open(PopupType::BossModeLink);
}

void SceneWorldMap::onBottomTemple() {
    // Nothing is opened here. The stage check and the move to the temple wait for
    // RefreshCode::TempleInfo, which refreshScene passes to refreshTempleInfo.
    if (acceptTap("onBottomTemple")) NetworkManager::sharedNetworkManager()->requestTempleInfo();
}

void SceneWorldMap::refreshTempleInfo() {
    // Entry hangs on the unlock stage of class 1, and hasPassed tells the player the chapter when
    // that is still ahead.
    if (hasPassed(TempleManager::sharedInstance()->getUnlockStageByClass(1))) enterTemple();
    handFingerOver(kPointsAtTemple);
}

void SceneWorldMap::onDialogueBtn1() {
    if (TempleManager::sharedInstance()->isOpenTempleStage()) enterTemple();
}

void SceneWorldMap::onDialogueBtn2() {
    hideDialogue();
}

void SceneWorldMap::onTouchesBegan(const Touches& touches) {
    if (isEnable()) SceneBase::onTouchesBegan(touches);
}

void SceneWorldMap::onTouchesEnded(const Touches& touches) {
    if (!isEnable()) return;
    SceneBase::onTouchesEnded(touches);
    auto* guild = PopupManager::sharedPopupManager()->findPopupAs<PopupGuildWindow>(PopupType::Guild);
    // The guild window gets the touch after the scene has handled it, and only the first one of
    // the event. The check for an empty list must stay, as front() on it is undefined.
    if (guild && !touches.empty()) guild->onTouchEnded(touches.front());
}

void SceneWorldMap::refreshScene(RefreshCode code, RefreshData* data) {
    switch (code) {
        case RefreshCode::StageInfoOpened:
        case RefreshCode::StageTilesSettled:
        // These three codes do nothing but move the entry sequence on to its next step.
        case RefreshCode::EnterActionContinues: return __DoSceneEnterEvent();
        case RefreshCode::TempleInfo: return refreshTempleInfo();
        default: return SceneHub::refreshScene(code, data);
    }
}

// More than a question: for the boss modes and a reserved stage, asking uses the reservation up,
// so a step should not be asked twice for one entry.
bool SceneWorldMap::isDue(EntryStep step) {
    if (step == EntryStep::BossModeOpened) return takeOpenedBossMode();
    if (step == EntryStep::AdventurePointer) return isAdventurePointerDue();
    if (step != EntryStep::ReservedPopup || !isStagePopupReserved()) return SceneHub::isDue(step);
    // The popup type is noted here because takeReservedStage clears the reservation that held it.
    // If the stage has no template the answer is false and the step is passed over.
    m_sceneEnterValue = static_cast<int>(PopupType::StageInfo);
    return takeReservedStage();
}

void SceneWorldMap::perform(EntryStep step) {
    // The Menus and AdventurePointer branches continue the entry sequence themselves, because they
    // open nothing to wait for. The LevelUp branch only opens its popup and does not go on from
    // here.
    if (step == EntryStep::Menus && !m_menusBuilt) {
        initUILayer();
        __DoSceneEnterEvent();
    } else if (step == EntryStep::LevelUp) {
        kit::open(PopupType::LevelUp);
    } else if (step == EntryStep::AdventurePointer) {
        showAdventureFinger();
        __DoSceneEnterEvent();
    } else {
        SceneHub::perform(step);
    }
}

bool SceneWorldMap::takeReservedStage() {
    // The template has to be looked up before the resets below, which discard the reserved stage.
    // Both reservations are cleared even if no template is found, so an unknown stage is not tried
    // again, and StageManager then keeps what it had.
    const StageTemplate* stage =
        TemplateManager::sharedTemplateManager()->findStageTemplateByStage(cookies().getReservedStage());
    cookies().resetReservedStageInfo();
    cookies().resetReservePopup();
    if (stage) StageManager::getInstance()->initStage(stage);
    return stage != nullptr;
}

void SceneWorldMap::checkReservedPopup() {
    // The type is tested first, so a reservation for another popup is not consumed. The scene is
    // disabled only once a stage has really been set up.
    if (!isStagePopupReserved() || !takeReservedStage()) return;
    disableScene();
    kit::open(PopupType::StageInfo);
}

bool SceneWorldMap::isAdventurePointerDue() const {
    const AdventureTemplate* goal = currentGoal();
    // A point of (0, 0) counts as no point. For example, a goal with shortcut 1 and flag 4 is due,
    // while flag 6 or another shortcut is not.
    return cookies().getAdventurePoint(0) != Vec2{} && goal && goal->shortcut == kShortcutToMap &&
           goal->shortcut_flag >= kPointsAtArena && goal->shortcut_flag <= kPointsAtBoss;
}

void SceneWorldMap::showAdventureFinger() {
    if (isAdventurePointerDue()) showFingerAtAdventurePoint(0);
}

void SceneWorldMap::handFingerOver(std::optional<int> shortcutFlag) {
    const AdventureTemplate* goal = currentGoal();
    if (!hasFingerRig() || !goal) return;
    // Without a flag any current goal will do. With one, the goal must belong to this map and
    // match: the temple button passes 4, so a goal with flag 3 stores nothing. The goal's second
    // point goes into slot 1, leaving slot 0, which this scene reads for its own finger,
    // unchanged.
    if (!shortcutFlag || (goal->shortcut == kShortcutToMap && goal->shortcut_flag == shortcutFlag)) {
        cookies().setAdventurePoint(goal->points[1], 1);
    }
}
