/*
 * Runs a screen from set-up to fade-out and routes its touches and keys. The scene type must be
 * set before `initScene`, which picks overlays and reserved popups by it. Three states decide
 * whether input counts: the enabled flag together with open popups, the entry step, and
 * `m_leaving`, which `fadeOut` sets and nothing here clears. A fade-out ends by raising
 * `m_replace`, which the scene manager can read, while the static `s_sceneFading` carries the fade
 * over to the next screen. Parts are held as plain pointers, null until built, so shared code
 * checks them before use.
 */
#include "ui/SceneBase.h"

#include <algorithm>

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ArenaManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "foundation/CookieManager.h"
#include "foundation/Fonts.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/platform/PlatformManager.h"
#include "rig/RigAniNode.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/frame/Tickers.h"
#include "ui/frame/TooltipCard.h"
#include "ui/guidance/AdviceButtons.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// These layers stack with those in the header: the cheat box lies just under the guide finger (94)
// and the dialogue (99), the chat preview just under the header (103), and the fade above them
// all.
constexpr int kCheatBoxZ = 93;
constexpr int kChatPreviewZ = 102;
constexpr int kEventBannerZ = 115;
constexpr int kFadeZ = 119;
constexpr float kFadeSeconds = 0.2f;

using enum SceneType;

constexpr std::array kWithoutOverlays{Logo, Title, Credits};
/// These open a reserved popup among their entry events, or leave it for a later screen.
constexpr std::array kKeepReservedPopup{
    None,          Logo,          Title, Prologue, MainLobby, MainLobbyCave, MainLobbyVillage, MultiCommandCenter,
    MultiFindUser, ArenaMatching, Game,  WorldMap, Loading,   Visit,         ChapterBoss};

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

/// False when the player was not visiting anyone.
bool endVisit() {
    // The flag is cleared below, so a second call in a row returns false and leaves the standby
    // alone.
    if (!community().getGoVisitState()) return false;
    MultiGameManager::sharedInstance()->setStandby(false);
    community().setGoVisitState(false);
    return true;
}

}  // namespace

SceneBase::SceneBase() = default;

SceneBase::~SceneBase() {
    // Leaving a battle keeps the guide's template id, so the screen after it can still read it;
    // the end of any other screen resets it.
    if (m_sceneType != Game) cookies().resetGuideTypeTemplateID();
    // A banner still sliding out dies with the screen and its callback never runs, so the manager
    // hears here that the event is over. `onHideCallBack` lowers the flag first, which keeps the
    // report from being made twice.
    if (m_eventShown) SceneManager::sharedSceneManager()->OnHideEvent();
}

// The window size comes first because the overlays are placed by it. Game speed goes back to 1
// here, whatever the previous screen had set.
void SceneBase::initScene() {
    initWindowSize();
    Director::get().setGameSpeed(1);
    NewObjectManager::sharedInstance()->InitContentsOpenSound();
    initNoticeMessage();
    if (std::ranges::count(kWithoutOverlays, m_sceneType) == 0) initOverlays();
    openReservedPopup();
    checkAdvice();
    showAdventurePointer();
    initPlatformLog();
}

void SceneBase::initWindowSize() {
    m_winSize = winSize();
}

void SceneBase::initOverlays() {
    m_chatPreview = addChild(make<ChatPreview>(), kChatPreviewZ);
    m_chatPreview->setPosition(310, 282);
    initTooltipUI();
    initDynamicTooltipUI();
    initEventUI();
    initSystemMessage();
}

void SceneBase::initEventUI() {
    m_eventPos = m_winSize.at(anchor::kTop);
    m_eventLayer =
        kit::image(this, "ui_nonpack/event_bg.png", {.at = m_eventPos, .anchor = anchor::kTop, .z = kEventBannerZ});
    m_eventLayer->setVisible(false);

    // The tag is the only handle on each line, as no member keeps the labels. Whoever fills the
    // banner finds them by `EventBannerPart`.
    const auto addLine = [this](EventBannerPart part, std::string_view text, float y, float size, Color3 color) {
        kit::label(m_eventLayer, text, {.at = {79, y}, .size = size, .color = color, .anchor = anchor::kLeft})
            ->setTag(part);
    };
    addLine(kEventTitle, "Title", 62, 9, palette::kBrown);
    addLine(kEventText, "", 47, 13, palette::kDarkBrown);
    addLine(kEventSmallText, "", 33, 9, palette::kBrown);
    for (const int part : {kEventFrame, kEventIcon})
        m_eventLayer->addChild(make<Sprite>(), 0, part)->setPosition(50, 47);
    kit::image(m_eventLayer, "ui_nonpack/collection_unit_master.png", {50, 29})->setTag(kEventMark);
}

// Every early return leaves the reservation in place, so a later screen can still open the popup.
// That covers the listed screens, a visit to another player and a friendly match.
void SceneBase::openReservedPopup() {
    if (!cookies().IsReservedPopup() || std::ranges::count(kKeepReservedPopup, m_sceneType) > 0) return;
    if (community().getGoVisitState() || ArenaManager::sharedInstance()->getFriendlyMatchMode()) return;

    const PopupType popup = cookies().getReservePopupType();
    // The guild's id has to be in the cookies before the popup opens below.
    if (popup == PopupType::GuildInfo) cookies().setGuild_uuid(community().getGuildInfoUUID());
    if (popup == PopupType::Guild) {
        // The guild popup is not opened here: only the player's guild data is requested, and the
        // reservation is still used up.
        NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
    } else {
        kit::open(popup);
    }
    // The stage's information only opens on the world map, and stays reserved until then.
    if (popup != PopupType::StageInfo) cookies().resetReservePopup();
}

void SceneBase::showAdventurePointer() {
    constexpr int kSlot = 0;
    // A zero vector stands for no spot, so a spot at exactly (0, 0) would count as none.
    if (cookies().getAdventurePoint(kSlot) == Vec2{}) return;
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    // There may be no current step, or a step without a template. Both end as a null row, and no
    // finger shows.
    const AdventureTemplate* row = step ? step->m_template : nullptr;
    if (row && row->shortcut != 1 && row->shortcut_flag == 1) showFingerAtAdventurePoint(kSlot);
}

void SceneBase::initPlatformLog() {
    if (PlatformManager::getInstance()->isLogVisible()) {
        schedule("platform log", 1, [this](float) { updatePlatformLog(); });
    } else {
        removeAndClear(m_platformLog);
    }
}

// Takes down the parts and clears their pointers, so that later calls find null instead of a
// removed node. The popups go last.
void SceneBase::releaseScene() {
    log("[SceneBase::releaseScene]");
    removeFingerRig();
    removeAndClear(m_chatPreview);
    removeAndClear(m_tooltip);
    removeAndClear(m_dynamicTooltip);
    removeAndClear(m_eventLayer);
    cookies().resetAdviceInfo();
    removeAndClear(m_adviceAlwaysButton);
    removeAndClear(m_adviceOnceButton);
    removeAndClear(m_noticePreview);
    releaseTopMenu();
    community().initValue();
    PopupManager::sharedPopupManager()->releaseAllPopup();
}

void SceneBase::enableScene() {
    // A box whose answer leads away closes during the fade, which must not wake the buttons again.
    if (m_leaving) return;
    m_enable = true;
    setSharedButtonsEnabled(true);
}

void SceneBase::disableScene() {
    m_enable = false;
    setSharedButtonsEnabled(false);
}

void SceneBase::setSharedButtonsEnabled(bool enabled) {
    // Buttons that are locked or not built are null entries in these arrays and are passed over.
    const auto switchAll = [enabled](const auto& buttons) {
        for (Widget* button : buttons) {
            if (button) button->setEnabled(enabled);
        }
    };
    switchAll(std::array{m_sideButton, m_chatButton});
    switchAll(m_sideLeftButtons);
    switchAll(m_sideRightButtons);
    switchAll(m_bottomButtons);
    switchAll(m_topButtons);
    if (m_adventureAlarmMenu) m_adventureAlarmMenu->setEnabled(enabled);
}

bool SceneBase::isEnable() const {
    return m_enable && PopupManager::sharedPopupManager()->isEmpty();
}

bool SceneBase::acceptsTaps() const {
    return isEnable() && !m_leaving && m_sceneEnterStep == 0 && !isVisibleSideLayer();
}

// Steps the shared parts by hand once a frame. An override that skips the base would also leave a
// released side layer standing, since it is removed only from here.
void SceneBase::update(float dt) {
    SoundManager::getInstance()->update(dt);
    updateDialogue(dt);
    removeReleasedSideLayer();
    stepAdventureEffects(dt);
    updateFingerRig(dt);
    if (AdviceAlwaysButton::isBalloonDue(getSceneDefinitionTemplate(), m_balloonTime, dt)) runTextBalloon();
}

void SceneBase::removeReleasedSideLayer() {
    // The request is taken and lowered in one step, so one made without a side layer lapses
    // instead of hitting the next layer built.
    if (!std::exchange(m_releaseSideLayer, false) || !m_sideLayer) return;
    removeAndClear(m_sideLayer);
    // The arrays hold plain pointers to buttons and badges that went with the layer. Emptying them
    // keeps the letter keys and `setSharedButtonsEnabled` from reaching removed nodes.
    m_sideLeftButtons = {};
    m_sideLeftBadges = {};
    m_sideRightButtons = {};
    m_sideRightBadges = {};
}

void SceneBase::stepAdventureEffects(float dt) {
    if (m_adventureAlarmContent) m_adventureAlarmContent->update(dt);
    if (!m_adventureFinishEffect) return;

    // The effect is stepped first and tested afterwards, so it is removed in the same frame in
    // which it ends. Only then is the button hidden and the manager's finish flag lowered.
    m_adventureFinishEffect->update(dt);
    if (!m_adventureFinishEffect->isEndAni()) return;
    removeAndClear(m_adventureFinishEffect);
    if (Widget* button = getMenuButton(LeftButton::Adventure)) button->setVisible(false);
    AdventureDataManager::sharedAdventureDataManager()->setFinishEffect(false);
}

const SceneDefinitionTemplate* SceneBase::getSceneDefinitionTemplate() const {
    if (SceneManager::sharedSceneManager()->mayBeLoadingTables()) return nullptr;
    const auto* templates = TemplateManager::sharedTemplateManager();
    const int type = static_cast<int>(m_sceneType);
    // Only battles have rows by stage type and outcome; every other screen uses 0 for both.
    if (m_sceneType != Game) return templates->findSceneDefinitionTemplate(type, 0, 0);

    const auto* battle = GameManager::sharedGameManager();
    // A battle that is still running counts as not lost. A finished defeat looks up (type, stage
    // type, 1), a win or a running battle (type, stage type, 0).
    const bool lost = battle->getGameState() == GameState::GameOver && !battle->isWin();
    const int stageType = static_cast<int>(StageManager::getInstance()->getStageType());
    return templates->findSceneDefinitionTemplate(type, stageType, lost ? 1 : 0);
}

// Disabling comes before `m_leaving` is set, and from then on `enableScene` does nothing, so the
// buttons stay off until the screen is replaced.
void SceneBase::fadeOut(SceneType nextSceneType) {
    disableScene();
    m_leaving = true;
    s_sceneFading = true;
    // A paused battle stops the clock of all actions, and the fade that leaves it would never end.
    Scheduler::get().setTimeScale(1);

    // On the way to the prologue the cover is black from the first frame and just waits 0.2 s.
    // Otherwise it darkens for 0.2 s and stays black for 0.05 s, so the replacement is released
    // after 0.25 s.
    const bool atOnce = nextSceneType == Prologue;
    const Action darken =
        atOnce ? act::delay(kFadeSeconds) : act::sequence(act::fadeIn(kFadeSeconds), act::delay(0.05f));
    addChild(make<LayerColor>(Color4(kBlack, atOnce ? kOpaque : 0)), kFadeZ)
        ->runAction(act::sequence(darken, act::call([this] { onReplaceScene(); })));
}

void SceneBase::fadeIn() {
    if (m_sceneType == Logo) return;
    // The cover starts opaque. When the screen is already leaving it stays so, with no action to
    // lift it.
    auto* cover = addChild(make<LayerColor>(Color4(kBlack)), kFadeZ);
    // A screen that has asked for another while building itself is never seen.
    if (m_leaving) return;
    cover->runAction(
        act::sequence(act::fadeOut(kFadeSeconds), act::call([this](Node* node) { onRemoveChild_FadeIn(node); })));
}

void SceneBase::onRemoveChild_FadeIn(Node* cover) {
    onRemoveChild(cover);
    // If a fade-out began while this cover was still lifting, the flag must stay true; clearing it
    // outright would let the back key through in the middle of that fade.
    s_sceneFading = m_leaving;
}

void SceneBase::onTouchesBegan(const Touches& touches) {
    if (!isIdle()) return;
    // Only a touch on an idle screen restarts the wait for the help button's balloon.
    resetTimeTextBallon();

    if (isVisibleSideLayer()) {
        // The area that keeps the side layer open, measured from the window's middle. In a window
        // 480 wide it spans x 344 to 476 and y 54 to 296; a touch outside closes the layer.
        const Rect panel{m_winSize.width / 2 + 104, 54, 132, 242};
        if (!panel.contains(touches.front().location)) releaseSideLayer();
    } else if (m_buffIconShown && m_buffIconEnable) {
        showTouchedBuffInfo(touches);
    }
}

// The end of a touch moves a dialogue on: one with answer buttons waits for them, one without a
// successor closes, and any other shows its next part. With no dialogue up, it hides the tooltip.
void SceneBase::onTouchesEnded(const Touches&) {
    if (!hasDialogue()) return SceneManager::sharedSceneManager()->hideToolTip();
    if (hasDialogueBtn()) return;
    if (!hasDialogueNext()) return hideDialogue();

    log("[SceneBase::onTouchesEnded] hasDialogueNext true");
    showDialogue(getDialogueNextID(), true);
}

void SceneBase::onKeyReleased(KeyCode key) {
    if (m_sceneEnterStep != 0) return;
    // Letter keys are not held back by a fade here; the handler they call applies its own guard.
    // The back key has no such handler and is checked at this point.
    if (key != KeyCode::Back) {
        onLetterKey(key);
    } else if (!isFading()) {
        onBackKey();
    }
}

void SceneBase::onBackKey() {
    if (m_sceneType == MultiCommandCenter) {
        endVisit();
        kit::goTo(WorldMap);
    }
    if (!isLobby(m_sceneType)) return;

    // One press undoes one thing, in this order: the dialogue, the visit, then the question
    // whether to quit. `endVisit` both tests and ends the visit, so it must not be called before
    // the dialogue is ruled out.
    if (hasDialogue()) {
        hideDialogue();
    } else if (endVisit()) {
        SceneManager::sharedSceneManager()->changePreScene();
    } else {
        kit::open(PopupType::Exit);
    }
}

void SceneBase::onLetterKey(KeyCode key) {
    struct Shortcut {
        KeyCode key;
        const Widget* button;
        void (SceneBase::*handler)();
    };
    // Built at each key press, because the button pointers change as menus are built and removed.
    const std::array shortcuts{
        Shortcut{KeyCode::D, m_sideLeftButtons[0], &SceneBase::onSideDailyMission},
        Shortcut{KeyCode::A, m_sideLeftButtons[1], &SceneBase::onSideAchievement},
        Shortcut{KeyCode::Q, m_sideLeftButtons[2], &SceneBase::onSideQuest},
        Shortcut{KeyCode::C, m_sideLeftButtons[3], &SceneBase::onSideCollection},
        Shortcut{KeyCode::M, m_sideRightButtons[0], &SceneBase::onSideMailbox},
        Shortcut{KeyCode::F, m_sideRightButtons[1], &SceneBase::onSideFriend},
        Shortcut{KeyCode::G, m_sideRightButtons[2], &SceneBase::onSideGuild},
        Shortcut{KeyCode::O, m_sideRightButtons[3], &SceneBase::onSideOption},
        Shortcut{KeyCode::S, m_bottomButtons[1], &SceneBase::onBottomShop},
        Shortcut{KeyCode::T, m_bottomButtons[2], &SceneBase::onBottomTank},
    };
    const auto shortcut = std::ranges::find(shortcuts, key, &Shortcut::key);
    if (shortcut == shortcuts.end()) return;
    log("[GameUILayer::onKeyReleased Key({})]", static_cast<char>(key));
    // A null button means a locked or unbuilt entry, so its key does nothing beyond the log line.
    if (shortcut->button) (this->*shortcut->handler)();
}

bool SceneBase::IsEndButtonEvents() const {
    const auto noneOf = [](const auto& flags) { return std::ranges::none_of(flags, std::identity{}); };
    return noneOf(m_bottomUnlockEvent) && noneOf(m_leftUnlockEvent) && noneOf(m_rightUnlockEvent);
}

void SceneBase::showVipLevelUp() {
    VipDataManager::sharedVipDataManager()->showVipLevelUpEffect();
}

void SceneBase::onHideCallBack() {
    // Lowered before the manager is told, so the destructor will not report the same banner again.
    m_eventShown = false;
    SceneManager::sharedSceneManager()->OnHideEvent();
}

// The callbacks keep `this` and the box by reference, so the box must not call them once the
// screen is gone. They go through the virtual methods, so a screen's overrides are the ones that
// run.
void SceneBase::becomeDelegateOf(EditBox& box) {
    box.editBoxEditingDidBegin = [this, &box] { editBoxEditingDidBegin(&box); };
    box.editBoxEditingDidEnd = [this, &box] { editBoxEditingDidEnd(&box); };
    box.editBoxTextChanged = [this, &box](const std::string& text) { editBoxTextChanged(&box, text); };
    box.editBoxReturn = [this, &box] { editBoxReturn(&box); };
}

void SceneBase::initCheatBox(Vec2 position) {
    constexpr float kFontSize = 10;
    constexpr int kLongestCommand = 256;
    // Outside a cheat version no box is built and `m_cheatBox` stays null.
    if (!GameManager::sharedGameManager()->isCheatVersion()) return;

    m_cheatBox =
        addChild(make<EditBox>(kFontSize, Size{20, 20}, NineSlice::create("title/green_edit.png")), kCheatBoxZ);
    m_cheatBox->setPosition(position);
    m_cheatBox->setFont(kGameFont, kFontSize);
    m_cheatBox->setMaxLength(kLongestCommand);
    m_cheatBox->setReturnType(EditBox::ReturnType::Send);
    becomeDelegateOf(*m_cheatBox);
}

void SceneBase::editBoxReturn(EditBox* box) {
    auto* game = GameManager::sharedGameManager();
    // Every box given to `becomeDelegateOf` lands here unless the screen overrides this method.
    // The check leaves the text of ordinary boxes untouched outside a cheat version.
    if (!game->isCheatVersion()) return;
    log("SceneBase::editBoxReturn : {}", box->getText());
    // The command is handed over before the box is emptied for the next one.
    game->setCheatText(box->getText());
    box->setText("");
}
