/*
 * Shows the challenge and acts on the answer; while a stage is being repeated it also carries two
 * layers of its own, one with the stop button and one with the countdown. initWindow builds
 * everything, and half a second later startCountdown queues one sequence of steps on the countdown
 * layer, the last of which leaves for the world map. Accepting and a confirmed stop both go
 * through endContinueBattle, which halts that sequence. The two layer pointers stay null when the
 * window opens outside repeating, and the later methods test them for that.
 */
#include "modes/arena/PopupArenaEncounterWindow.h"

#include "battle/hud/ContinueBattleControls.h"
#include "data/modes/ArenaManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace engine::act;

namespace {

const PopupRow<PopupArenaEncounterWindow> kRow{PopupType::ArenaEncounter};

constexpr TextId kTitle{8926};
constexpr TextId kChallenged{8839};
constexpr TextId kWinFor{8840};
constexpr TextId kChallenger{8845};
constexpr TextId kReward{8841};
constexpr TextId kCount{8427};
constexpr TextId kReject{8842};
constexpr TextId kAccept{8843};
constexpr TextId kNextBattleIn{720000855};
constexpr TextId kStopRepeating{720000709};

/// Its first reward is what a won challenge brings.
constexpr int kEncounterStage = 270070001;
constexpr float kCountdownAfter = 0.5f;

ArenaManager& arena() {
    return *ArenaManager::sharedInstance();
}

bool isRepeating() {
    return ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle();
}

/// The challenge is turned down: back to the world map, with no encounter left pending.
void leaveForWorldMap() {
    arena().setEncounter(false);
    arena().setEncounterMode(false);
    kit::goTo(SceneType::WorldMap);
}

}  // namespace

PopupArenaEncounterWindow::PopupArenaEncounterWindow() = default;

PopupArenaEncounterWindow::~PopupArenaEncounterWindow() {
    releaseLayerCountdown();
    removeAndClear(m_background);
}

void PopupArenaEncounterWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_background = kit::image(this, "ui_nonpack/arenachallenge_bg.png");
    kit::label(m_background, kTitle, {.at = {190, 201}, .size = 24, .color = palette::kDarkBrown});
    kit::label(m_background, kChallenged,
               {.at = {190, 143}, .size = 13, .color = palette::kBrown, .anchor = anchor::kBottom});
    kit::label(m_background, kWinFor,
               {.at = {190, 128}, .size = 13, .color = palette::kBrown, .anchor = anchor::kBottom});
    initChallenger(m_background);
    initReward(m_background);
    initButtons(m_background);
    // This call and the next return at once unless a stage is being repeated, so an ordinary
    // challenge has neither layer.
    initContinueBattleButton();
    initContinueBattleCountdown();
    SoundManager::getInstance()->playEffect(SoundId::Encounter);
}

void PopupArenaEncounterWindow::initChallenger(Sprite* background) {
    kit::label(background, formatText(kChallenger) + ":",
               {.at = {106, 105}, .size = 9, .color = palette::kBrown, .anchor = anchor::kRight});
    const int level = arena().getEnemyLevel();
    // The level badge hangs on the portrait, so without a portrait only the name is shown.
    if (Node* portrait = ProfileImageDataManager::sharedProfileImageDataManager()->getMaskedProfileSprite(
            EProfileType::Small, level)) {
        background->addChild(portrait);
        portrait->setPosition(137, 108);
        const Size ground = ProfileImageDataManager::getProfileBackground(portrait)->getContentSize();
        // Placed 7 in from the left edge and 7 down from the top edge of the portrait's ground,
        // counted from its middle: a ground of 40 by 40 gives (-13, 13).
        auto* badge = kit::image(portrait, "ui_nonpack/common_pc_lvl_bg.png",
                                 {.at = {7 - ground.width / 2, ground.height / 2 - 7}, .z = 1});
        kit::label(badge, std::to_string(level), {.at = badge->getContentCenter(), .size = 7, .color = palette::kGold});
    }
    kit::label(background, arena().getEnemyName(), {.at = {137, 87}, .size = 9, .color = palette::kBrown});
}

void PopupArenaEncounterWindow::initReward(Sprite* background) {
    kit::label(background, formatText(kReward) + ":", {.at = {204, 105}, .size = 9, .color = palette::kBrown});
    kit::image(background, "ui_nonpack/item_slot_bg.png", {.at = {250, 105}, .scale = 0.85f});
    const TemplateManager* templates = TemplateManager::sharedTemplateManager();
    const StageTemplate* stage = templates->findStageTemplate(kEncounterStage);
    // An unknown stage or item ends the method below with the caption and the empty slot already
    // drawn, and no icon or count.
    const ItemTemplate* item = stage ? templates->findItemTemplate(stage->rewards[0].item) : nullptr;
    if (!item) return;
    auto* icon = kit::image(background, "ui_nonpack/" + item->icon, {250, 108});
    kit::label(icon, formatText(kCount, stage->rewards[0].count),
               {.at = {icon->getContentWidth() / 2, icon->getContentHeight() / 2 - 17}, .size = 8, .outline = true});
}

void PopupArenaEncounterWindow::initButtons(Sprite* background) {
    kit::button(background,
                kit::plainLook("ui_nonpack/b_big_156px_negative_normal.png", kit::kButtonTap, 16)
                    .captioned(16, palette::kWhite),
                kReject, {138, 55}, [this] { onReject(); });
    kit::button(background, kit::kConfirmButton.captioned(16), kAccept, {242, 55}, [this] { onAccept(); });
}

// Pairs with enableWindow: listeners paused here stay silent until they are resumed there, so a
// change to one needs the same change in the other.
void PopupArenaEncounterWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_toggleLayer) m_toggleLayer->pauseListeners();
}

void PopupArenaEncounterWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_toggleLayer) m_toggleLayer->resumeListeners();
}

void PopupArenaEncounterWindow::onKeyReleased(KeyCode key) {
    // The base closes this popup on the back key only where it would close any other.
    const bool closes = key == KeyCode::Back && !isRepeating();
    // During repeating the back key does nothing, and the choice is left to the buttons or the
    // countdown. The isDeleted test keeps a second key release from turning the challenge down
    // again once the window is marked for deletion.
    if (closes && !isDeleted()) onReject();
}

// The scene hears first that repeating is over, then this window stops its own countdown, and only
// then is the battle requested. With the countdown left running, endCountdown could still head for
// the world map after the challenge was accepted.
void PopupArenaEncounterWindow::onAccept() {
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StopContinueBattleConfirmed);
    endContinueBattle();
    setDeleted(true);
    NetworkManager::sharedNetworkManager()->requestArenaEncountStart();
}

// Unlike accepting, turning down does not call endContinueBattle, so the repeating is not ended
// here.
void PopupArenaEncounterWindow::onReject() {
    setDeleted(true);
    leaveForWorldMap();
}

// Only asks. The answer arrives in refreshPopup as StopContinueBattleConfirmed, and nothing pauses
// the countdown in the meantime, so it can run out while the question is still open.
void PopupArenaEncounterWindow::onContinueBattle() {
    kit::ask(PopupType::AskStopContinueBattle, kStopRepeating);
}

void PopupArenaEncounterWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::StopContinueBattleConfirmed) endContinueBattle();
}

// Does nothing if the window opened outside repeating. The layers are hidden and not removed, so a
// second call passes the test again and merely repeats the same steps.
void PopupArenaEncounterWindow::endContinueBattle() {
    if (!m_toggleLayer) return;
    stopCountdown();
    ContinueBattleManager::sharedContinueBattleManager()->endContinueBattle();
    m_toggleLayer->setVisible(false);
}

void PopupArenaEncounterWindow::initLayerContinueBattleButton() {
    releaseLayerContinueBattleButton();
    // The shift moves the layer's y = 0 from the middle of the window to its lower edge. In a
    // window of 480 by 320 the layer stands at (0, -160), and a button at (-240, 320) within it
    // ends up at (-240, 160) from the popup's origin.
    m_toggleLayer = kit::group(this, {0, -winSize().height / 2}, 1);
}

void PopupArenaEncounterWindow::releaseLayerContinueBattleButton() {
    removeAndClear(m_toggleLayer);
    // The button is a child of the layer and goes with it, so its pointer must not outlive the
    // layer.
    m_toggle = nullptr;
}

void PopupArenaEncounterWindow::initContinueBattleButton() {
    if (!isRepeating()) return;
    initLayerContinueBattleButton();
    // The stop button and its caption stand where the battle shows them, in the top left corner of the window.
    m_toggle = m_toggleLayer->addChild(make<ContinueBattleButton>([this] { onContinueBattle(); }));
    m_toggle->setPosition(-winSize().width / 2, winSize().height);
}

void PopupArenaEncounterWindow::initLayerCountdown() {
    releaseLayerCountdown();
    m_countdownLayer = kit::group(this, {0, -winSize().height / 2}, 1);
}

void PopupArenaEncounterWindow::releaseLayerCountdown() {
    removeAndClear(m_countdownLayer);
    // Both point to nodes inside the removed layer; the countdown methods test them for null
    // before use.
    m_countdownBackground = nullptr;
    m_countdownLabel = nullptr;
}

void PopupArenaEncounterWindow::initContinueBattleCountdown() {
    if (!isRepeating()) return;
    initLayerCountdown();
    const float height = winSize().height;
    m_countdownBackground =
        kit::image(m_countdownLayer, "ui_nonpack/ingame_continuos_countdown_bg.png", {0, height - 36});
    m_countdownBackground->setCascadeOpacityEnabled(true);
    m_countdownLabel = kit::label(m_countdownBackground, std::to_string(m_countdown),
                                  {.at = m_countdownBackground->getContentCenter(), .size = 44});
    kit::label(m_countdownLayer, kNextBattleIn, {.at = {0, height - 9}, .size = 9});
    m_countdownLayer->setVisible(false);
    // This wait runs on the window, not on the countdown layer, so stopCountdown does not cancel
    // it. That is why startCountdown checks again whether repeating is still on.
    runAction(after(kCountdownAfter, [this] { startCountdown(); }));
}

void PopupArenaEncounterWindow::startCountdown() {
    // Repeating stopped in the half second before: nothing is left to count down to.
    if (!m_countdownLayer || !isRepeating()) return;
    resetCountdown();
    m_countdownLayer->setVisible(true);
    std::vector<Action> steps;
    // Each round pulses the plate, waits a second and then lowers the number, except the last,
    // which ends the countdown. From 5 the player sees 5, 4, 3, 2, 1 for a second each, and never
    // 0; the end comes 5 seconds after the start, 5.5 after the window was built.
    for (int second = 0; second < kCountdownStart; ++second) {
        steps.push_back(call([this] { scaleUpCountdown(); }));
        steps.push_back(delay(1));
        const bool last = second == kCountdownStart - 1;
        steps.push_back(last ? call([this] { endCountdown(); }) : call([this] { calculateCountdown(); }));
    }
    m_countdownLayer->runAction(sequence(std::move(steps)));
}

void PopupArenaEncounterWindow::resetCountdown() {
    m_countdown = kCountdownStart;
    if (m_countdownLabel) m_countdownLabel->setText(std::to_string(m_countdown));
}

// Called four times in a full countdown, taking the number from 5 to 1; the test keeps it from
// going below 0 if it is called more often.
void PopupArenaEncounterWindow::calculateCountdown() {
    if (m_countdown <= 0 || !m_countdownLabel) return;
    m_countdownLabel->setText(std::to_string(--m_countdown));
}

void PopupArenaEncounterWindow::scaleUpCountdown() {
    if (!m_countdownBackground) return;
    // A quick jump to one and a half times the size, then a settling back that fills about one
    // beat of the countdown: 0.02 + 0.33 + 0.67 = 1.02 seconds.
    m_countdownBackground->runAction(sequence(scaleTo(0.02f, 1.5f), scaleTo(0.33f, 1.05f), scaleTo(0.67f, 1)));
}

// The steps run on the layer and the pulse on the plate, so each node has its own actions to stop.
void PopupArenaEncounterWindow::stopCountdown() {
    if (!m_countdownLayer || !m_countdownBackground) return;
    m_countdownLayer->setVisible(false);
    m_countdownLayer->stopAllActions();
    m_countdownBackground->stopAllActions();
}

// Runs as the last step of the layer's own sequence and turns the challenge down as onReject does,
// without ending the repeating. No member is used after deleteAllPopup, since this window is among
// the popups; leaveForWorldMap is a free function and needs none.
void PopupArenaEncounterWindow::endCountdown() {
    if (!m_toggleLayer || !m_countdownLayer) return;
    m_toggleLayer->setVisible(false);
    m_countdownLayer->setVisible(false);
    PopupManager::sharedPopupManager()->deleteAllPopup();
    leaveForWorldMap();
}
