/*
 * Runs what popups have in common: touch and key handling, the guidance dialogue, the advice
 * buttons and the guide finger. initWindow shows a first-opening dialogue if one is due, then the
 * advice button, and leaves the popup enabled only when no dialogue came up. From then on update
 * drives the dialogue, and touches or its timing move it to the next line or end it. Whether a tap
 * counts depends on three things together: the enabled flag, the popup's place in the manager's
 * stack and the dialogue.
 */
#include "ui/PopupBaseWindow.h"

#include <algorithm>
#include <array>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Listeners.h"
#include "foundation/CookieManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/TemplateManager.h"
#include "templates/screens/ButtonOpenTemplate.h"
#include "templates/screens/DialogueTemplate.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/guidance/AdviceButtons.h"
#include "ui/guidance/DialogueBox.h"

using namespace engine;

namespace {

// Below kDialogueZ, so a dialogue at its default depth covers the advice buttons.
constexpr int kAdviceZ = 85;
constexpr int kFingerZ = 113;

// The help button stands beside the popups' common frame, 474 points wide, 15 points in from the screen's edge. A
// screen too narrow for that puts it in the frame's top row instead, left of the close button, where it covers
// neither the frame's edge nor what the popup shows under the row.
constexpr float kFrameHalfWidth = 237;
constexpr float kAdviceHalfWidth = 14;
constexpr float kAdviceInset = 15;
constexpr float kAdviceY = 105;
constexpr float kAdviceOnceY = 85;
constexpr Vec2 kAdviceInTopRow{182, 138};

// The button fits beside the frame when half the window, less 15 and 14, is at least 237, so from
// a width of 532. At 568, x is 269 and its inner edge 255, which fits; at 480 the edge is at 211
// and the top row is used.
Vec2 adviceAlwaysPlace() {
    const float x = winSize().width / 2 - kAdviceInset;
    return x - kAdviceHalfWidth >= kFrameHalfWidth ? Vec2{x, kAdviceY} : kAdviceInTopRow;
}

// A popup's first-opening dialogue is the button-open row of this type and class whose "open_type" is its own type.
constexpr int kFirstOpeningType = 1;
constexpr int kPopupClass = 1;
constexpr int kNeverOpened = 0;
constexpr int kOpenedBefore = 3;

using enum PopupType;

// clang-format off
constexpr std::array kDeafToBackKey{
    ErrorToTitle, PurchaseRestored, TermsAccepted, NetworkRetry, NetworkFailure, ErrorQuit, WebNotice, WebTerms,
    LoggedOut, AccountDeleted, Option, NewUpdate, SweepResult, SweepResultReward, Block, IntegratedReward,
    AdventureAlarm, ErrorLoginAgain, PlatformDataLoad,
};
// clang-format on

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

int findFirstOpeningDialogue(PopupType type) {
    // While the tables may be loading, their rows are not read and the answer is the same as for a
    // type without a dialogue.
    if (SceneManager::sharedSceneManager()->mayBeLoadingTables()) return 0;
    for (const ButtonOpenTemplate* row : templates().getButtonOpenTemplates(kFirstOpeningType)) {
        if (row->class_ == kPopupClass && PopupType{row->open_type} == type) return row->dialogue_id;
    }
    return 0;
}

}  // namespace

PopupBaseWindow::PopupBaseWindow() {
    auto* listener = listen<AllTouchesListener>();
    // The handlers are virtual and called when the touch comes, so a derived popup's override is
    // reached although the listener is set up in the base constructor.
    listener->onBegan = [this](const Touches& touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](const Touches& touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](const Touches& touches) { onTouchesEnded(touches); };
    listener->onCancelled = [this](const Touches& touches) { onTouchesCancelled(touches); };
}

PopupBaseWindow::~PopupBaseWindow() {
    // The Advice popup itself leaves the advice info as it is when it goes; any other type resets
    // it.
    if (m_type != Advice) CookieManager::sharedCookieManager()->resetAdviceInfo();
    removeFingerRig();
    // A network box comes and goes over whatever the player was doing.
    if (m_type != NetworkRetry && m_type != NetworkFailure) {
        OtherUserCommunityManager::sharedOtherUserCommunityManager()->initValue();
    }
}

void PopupBaseWindow::initWindow() {
    // Showing a dialogue calls the virtual disableWindow, so an override can run before the popup
    // has built its contents.
    showFirstOpeningDialogue();
    checkAdvice();
    // Sets the flag directly, without calling enableWindow and its overrides.
    m_enable = !hasDialogue();
}

void PopupBaseWindow::update(float dt) {
    updateDialogue(dt);
    if (AdviceAlwaysButton::isBalloonDue(getPopupDefinitionTemplate(), m_balloonTime, dt)) runTextBalloon();
    m_fingerRig.update(dt);
}

void PopupBaseWindow::onTouchesBegan(const Touches&) {
    log("[PopupBaseWindow::onTouchesBegan]");
    resetTimeTextBallon();
}

void PopupBaseWindow::onTouchesEnded(const Touches&) {
    log("[PopupBaseWindow::onTouchesEnded]");
    // A tap moves a plain dialogue on; one with answer buttons stays until it is answered.
    if (hasDialogue() && !hasDialogueBtn()) hideDialogue();
}

void PopupBaseWindow::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle()) return;
    if (std::ranges::count(kDeafToBackKey, m_type) == 0) setDeleted(true);
}

bool PopupBaseWindow::isEnable() const {
    return m_enable && !isCovered();
}

bool PopupBaseWindow::acceptsTaps() const {
    return isEnable() && !m_deleted && !hasDialogue();
}

bool PopupBaseWindow::isCovered() const {
    const PopupManager* popups = PopupManager::sharedPopupManager();
    // A popup that the manager does not list under its type, such as one still being built, does
    // not count as covered.
    return popups->findPopup(m_type) == this && popups->GetLastestPopup() != this;
}

void PopupBaseWindow::showFirstOpeningDialogue() {
    auto* marks = NewObjectManager::sharedInstance();
    if (marks->GetContentsPopupEnterStatus(static_cast<int>(m_type)) != kNeverOpened) return;
    if (const int dialogueId = findFirstOpeningDialogue(m_type)) showDialogue(dialogueId);
    marks->SetContentsPopupEnterStatus(static_cast<int>(m_type), kOpenedBefore);
}

void PopupBaseWindow::showDialogue(int dialogueId, bool continued, int z) {
    log("[PopupBaseWindow::showDialogue] id : {}", dialogueId);
    // Clears the template too, so an id without a row leaves no dialogue at all; hideDialogue
    // relies on that.
    removeDialogue();
    m_dialogueTemplate = templates().findDialogueTemplate(dialogueId);
    if (!m_dialogueTemplate) return;

    disableWindow();
    // The negated position cancels the popup's own: for a popup at (284, 160) the offset is (-284,
    // -160), which is the window's corner.
    m_dialogueLayer = addChild(makeRef<DialogueBox>(*m_dialogueTemplate, continued, -getPosition()), z);
    if (m_dialogueLayer->isQuestion()) addDialogueAnswers();
}

void PopupBaseWindow::addDialogueAnswers() {
    DialogueBox* box = m_dialogueLayer;
    const auto addAnswer = [box](const kit::ButtonLook& look, TextId caption, float inset, auto onTap) {
        auto* answer = kit::button(box, look, caption, box->mirrored({winSize().width - inset, 16}), onTap);
        // acceptsTaps is false for as long as a dialogue shows, so answers that obeyed the popup's
        // gate could never be tapped.
        answer->setGuarded(false);
    };
    box->blockOtherTaps();
    addAnswer(kit::kSmallConfirmButton, m_dialogueTemplate->button_1_text_id, 33, [this] { onDialogueBtn1(); });
    addAnswer(kit::kSmallRefuseButton, m_dialogueTemplate->button_2_text_id, 92, [this] { onDialogueBtn2(); });
}

void PopupBaseWindow::updateDialogue(float dt) {
    // hideDialogue only raises this flag and the box goes on the next update, so a handler that
    // hides the dialogue does not destroy the box it was called from.
    if (m_removeDialogue) {
        removeDialogue();
    } else if (m_dialogueLayer && m_dialogueLayer->step(dt)) {
        hideDialogue();
    }
}

void PopupBaseWindow::hideDialogue() {
    if (hasDialogueNext()) {
        showDialogue(getDialogueNextID(), true);
        // When the next id has no row, showDialogue leaves nothing showing, and the popup is
        // enabled as after a last line.
        if (hasDialogue()) return;
    }
    // A popup under another one stays off when its dialogue ends.
    if (!isCovered()) enableWindow();
    // The template stays set until the box is removed, so acceptsTaps remains false up to then,
    // even though the window is enabled.
    m_removeDialogue = m_dialogueLayer != nullptr;
}

void PopupBaseWindow::removeDialogue() {
    removeAndClear(m_dialogueLayer);
    m_removeDialogue = false;
    m_dialogueTemplate = nullptr;
}

// The base only logs, so a popup that shows a question overrides this and ends or continues the
// dialogue itself.
void PopupBaseWindow::onDialogueBtn1() {
    log("PopupBaseWindow::onDialogueBtn1");
}

void PopupBaseWindow::onDialogueBtn2() {
    log("PopupBaseWindow::onDialogueBtn2");
}

bool PopupBaseWindow::hasDialogueBtn() const {
    return hasDialogue() && m_dialogueTemplate->type > 0;
}

int PopupBaseWindow::getDialogueNextID() const {
    return hasDialogue() ? m_dialogueTemplate->next_id : 0;
}

const PopupDefinitionTemplate* PopupBaseWindow::getPopupDefinitionTemplate() const {
    // Callers have to cope with null, both here and for a type that has no row.
    if (SceneManager::sharedSceneManager()->mayBeLoadingTables()) return nullptr;
    return templates().findPopupDefinitionTemplate(static_cast<int>(m_type), 0, 0);
}

void PopupBaseWindow::checkAdvice() {
    const auto* player = GameDataManager::sharedGameDataManager();
    const PopupDefinitionTemplate* row = getPopupDefinitionTemplate();
    if (!row || !player->isVisibleAdvice()) return;

    // The one-time button takes precedence: with both checks set, the permanent one appears only
    // in a later call, once the advice has been used.
    if (row->once_advice_check && !player->isUsedAdvice(row->id)) {
        initBtnAdviceOnce(*row);
        appearBtnAdviceOnce();
    } else if (row->always_advice_check) {
        initBtnAdviceAlways(*row);
        appearBtnAdviceAlways();
    }
}

void PopupBaseWindow::initBtnAdviceAlways(const PopupDefinitionTemplate& row) {
    // Takes out an earlier button first, so a repeated call does not stack two.
    removeAndClear(m_adviceAlwaysButton);
    m_adviceAlwaysButton =
        addChild(makeRef<AdviceAlwaysButton>(row, adviceAlwaysPlace(), [this] { onAdviceAlways(); }), kAdviceZ);
}

void PopupBaseWindow::appearBtnAdviceAlways() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->appear();
}

void PopupBaseWindow::hideBtnAdviceAlways() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->hide();
}

void PopupBaseWindow::runTextBalloon() {
    if (m_adviceAlwaysButton) m_adviceAlwaysButton->runTextBalloon();
}

void PopupBaseWindow::onAdviceAlways() {
    if (hasDialogue()) return;
    kit::playClick();
    const PopupDefinitionTemplate* row = getPopupDefinitionTemplate();
    openAdviceBook(row ? row->always_advice_id : 0);
}

void PopupBaseWindow::initBtnAdviceOnce(const PopupDefinitionTemplate& row) {
    removeAndClear(m_adviceOnceButton);
    // Out of sight it waits just past the window's edge; leaving by itself, it slides on half a window further.
    const Vec2 place{winSize().width / 2 - 65, kAdviceOnceY};
    // In popup coordinates a window 568 wide ends at x 284: the button rests at 219 and leaves to
    // 633.
    const Vec2 leaveTo{winSize().width + 65, kAdviceOnceY};
    m_adviceOnceButton = addChild(makeRef<AdviceOnceButton>(
                                      row, place, leaveTo, [this] { onAdviceOnce(); }, [this] { onAdviceClose(); }),
                                  kAdviceZ);
}

void PopupBaseWindow::appearBtnAdviceOnce() {
    if (m_adviceOnceButton) m_adviceOnceButton->appear();
}

void PopupBaseWindow::hideBtnAdviceOnce(bool animated) {
    if (m_adviceOnceButton) m_adviceOnceButton->hide(animated);
}

void PopupBaseWindow::onAdviceOnce() {
    if (!acceptsTaps()) return;
    kit::playClick();
    const PopupDefinitionTemplate* row = getPopupDefinitionTemplate();
    // A tap while the button is still sliding opens nothing.
    if (row && m_adviceOnceButton && m_adviceOnceButton->isAtRest()) openAdviceBook(row->once_advice_id);
}

void PopupBaseWindow::onAdviceClose() {
    if (!acceptsTaps()) return;
    log("[PopupBaseWindow::onAdviceClose]");
    kit::playClick();
    hideBtnAdviceOnce(false);
}

void PopupBaseWindow::createFingerRig(Node* layer, Vec2 position) {
    m_fingerRig.show(layer, position, kFingerZ);
}
