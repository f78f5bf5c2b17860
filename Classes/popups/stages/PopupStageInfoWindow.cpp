/*
 * Shows the stage that StageManager holds as current and starts its battle. The arrows change that
 * stage and have initStageInfo rebuild the panel with its start button, arrows and repeat toggle.
 * A start passes through requestStart, which disables the window and either opens the repeat
 * options or sends the request; a refusal brings the window back. During repeated battles
 * ContinueBattleManager's play flag takes over: the opened popup starts the next battle by itself,
 * and enableWindow keeps the controls off until endRepeat clears the flag.
 */
#include "popups/stages/PopupStageInfoWindow.h"

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "popups/stages/PartyPreview.h"
#include "popups/stages/StageEntry.h"
#include "popups/stages/StagePanel.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/worldmap/WorldMapDataManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const PopupRow<PopupStageInfoWindow> kRow{PopupType::StageInfo};

constexpr TextId kRepeatNeedsLevel{720000700};
constexpr TextId kRepeatNeedsStars{720000702};
constexpr TextId kRepeatCaption{720000704};
constexpr TextId kRepeatOutOfHearts{720000705};
constexpr TextId kRepeatOutOfGold{720000707};
constexpr TextId kFreeEntry{720000735};

constexpr int kAdventurePoint = 1;
constexpr Vec2 kPanelPlace{116, 0};
constexpr Vec2 kStartPlace{117, 28};

constexpr kit::ButtonLook kStartButton{.image = "ui_nonpack/common_b_start_normal.png",
                                       .pressed = "ui_nonpack/common_b_start_tap.png"};
constexpr std::string_view kArrow = "ui_nonpack/stageinfo_stagenavi_prev_normal.png";
constexpr std::string_view kHeldArrow = "ui_nonpack/stageinfo_stagenavi_prev_tap.png";

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
ContinueBattleManager& repeat() {
    return *ContinueBattleManager::sharedContinueBattleManager();
}
const GlobalTemplate& globals() {
    return TemplateManager::sharedTemplateManager()->globals();
}
const StageTemplate* currentStage() {
    return StageManager::getInstance()->getStageTemplate();
}

// offerMore is handed on to IsEnough. It is true just for the player's own tap on start; colouring
// the button and the automatic repeat pass false, as they merely need the answer.
bool canEnter(const StageTemplate& stage, bool offerMore) {
    return ResourceManager::getInstance()->IsEnough(ResourceType::Heart, stageEntry::cost(stage), offerMore);
}

/// So that the map shows this stage when the player comes back from it.
void rememberOnMap(int stage) {
    // From another scene the map's position is left alone. It is also kept when the stage's
    // chapter has no map data or doesn't contain the stage.
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::WorldMap) return;
    const auto* maps = WorldMapDataManager::sharedWorldMapDataManager();
    const ChapterMapData* chapter = maps->getChapterMapDataByChapter(maps->getChapter(stage));
    if (chapter && chapter->getWorldMapTemplateByStage(stage)) player().setWorldMapScrollPos(stage);
}

}  // namespace

// The guides come last, because the finger may be attached to the panel that initStageInfo
// creates.
void PopupStageInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_mainLayer = kit::image(this, "gameready_bg.png", {-115, 29});
    initStageInfo();
    initPartyHalf();
    kit::button(this, kit::kCloseButton, {220, 138}, [this] { setDeleted(true); })->setZOrder(1);
    initShortcuts();
    initGuides();
}

// Runs on opening and again after each arrow tap. The old panel is removed with its children, so
// the start button, the arrows and the toggle are made afresh for the current stage.
void PopupStageInfoWindow::initStageInfo() {
    log("[PopupStageInfoWindow::initStageInfo]");
    removeAndClear(m_pSpriteStageInfo);
    m_pSpriteStageInfo = addChild(make<StagePanel>());
    m_pSpriteStageInfo->setPosition(kPanelPlace);

    const StageTemplate* stage = currentStage();
    if (!stage) return log("[PopupStageInfoWindow::initStageInfo] pStageTemplate is nullptr");
    check(stage->stageType() == StageType::Single, "only campaign stages have a stage popup");
    m_pSpriteStageInfo->show(*stage);
    initStartButton(*stage);
    initArrows(stage->kind);
    m_repeatToggle = kit::group(m_pSpriteStageInfo, {180, 258}, 6);
    refreshRepeatToggle();
}

// Heart, cost and caption are lined up as one group around the button's centre, so a longer cost
// shifts all three. refreshResource comes last, as it colours the labels made here.
void PopupStageInfoWindow::initStartButton(const StageTemplate& stage) {
    m_startButton = kit::button(m_pSpriteStageInfo, kStartButton, kStartPlace, [this] { onStart(); });
    if (stageEntry::isFree()) {
        // On the button's upper left corner, clear of the heart under it.
        auto* flag =
            kit::image(m_startButton, "ui_nonpack/common_eventflag_b.png", {.at = {16, 60}, .scale = 0.88f, .z = 1});
        kit::label(flag, kFreeEntry, {.at = flag->getContentCenter(), .size = 8, .color = palette::kBrown});
    }
    auto* heart = kit::image(m_startButton, ResourceManager::getSmallResourceIconName(ResourceType::Heart));
    m_costLabel = kit::label(m_startButton, std::to_string(stageEntry::cost(stage)), {.size = 10, .outline = true});
    m_startLabel = kit::label(m_startButton, stageEntry::kStartCaption, {.size = 15, .outline = true});
    kit::lineUp({heart, m_costLabel, m_startLabel}, m_startButton->getContentCenter(), anchor::kCenter, 4);
    refreshResource();
}

// Can be called before the button exists or without a stage, and then does nothing. It changes
// colours and scale but not the cost text, which is set when the button is built.
void PopupStageInfoWindow::refreshResource() {
    if (!m_startButton || !currentStage()) return;
    const bool payable = canEnter(*currentStage(), false);
    // Being unable to pay is tested first, so red wins over the gold of a free entry. White is
    // left for an ordinary cost that can be paid.
    m_costLabel->setColor(!payable ? palette::kRed : stageEntry::isFree() ? palette::kGold : palette::kWhite);
    m_startLabel->setColor(payable ? palette::kWhite : palette::kRed);
    m_startLabel->setScale(payable ? 1 : 0.9f);
}

// Previous is open from stage 2 on, next while the stage is below the highest one the player has
// reached. At stage 1 with a highest stage of 1, both are dimmed.
void PopupStageInfoWindow::initArrows(int stage) {
    const auto add = [this](int step, bool usable) {
        // The step is both direction and offset: -1 puts the arrow at x = 29 and 1 puts it at x =
        // 205, either side of the start button at 117. The picture points back, so the forward
        // arrow is mirrored.
        const Vec2 at = kStartPlace + Vec2{88.0f * static_cast<float>(step), 0};
        const auto picture = [step](std::string_view name) {
            Sprite* sprite = kit::sprite(name);
            sprite->setFlippedX(step > 0);
            return sprite;
        };
        if (usable) {
            kit::faceButton(m_pSpriteStageInfo, picture(kArrow), picture(kHeldArrow), at,
                            [this, step] { onArrow(step); });
        } else {
            kit::image(m_pSpriteStageInfo, kArrow, {.at = at, .flipped = step > 0})->setOpacity(100);
        }
    };
    add(-1, stage > 1);
    add(1, stage < player().getMaxStage());
}

void PopupStageInfoWindow::initGuides() {
    if (player().getMaxStage() <= 1) {
        RigAniNode* finger =
            kit::skeleton(this, "sysguide", {.animation = "touch", .loop = true, .at = {116, -122}, .z = 10});
        if (finger) finger->scheduleUpdate();
    }

    auto* cookies = CookieManager::sharedCookieManager();
    // A zero point means that no hint is waiting. The hint is shown only on the stage of the
    // current adventure, and the point is cleared just after that, so it appears once; on another
    // stage it is kept.
    const Vec2 point = cookies->getAdventurePoint(kAdventurePoint);
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    if (point == Vec2{} || !goal || !goal->m_template) return;
    if (goal->m_template->stage_id != StageManager::getInstance()->getStage()) return;
    createFingerRig(m_pSpriteStageInfo, point);
    cookies->resetAdventurePoint(kAdventurePoint);
}

// The finger is removed before the rebuild, since it may hang on the panel that initStageInfo
// takes away.
void PopupStageInfoWindow::onArrow(int step) {
    removeFingerRig();
    const int stage = StageManager::getInstance()->getStage() + step;
    if (stage < 1 || stage > globals().m_maxStage) return;
    // If the stage has no template the current one stays, and the rebuild shows it again.
    if (const StageTemplate* row = TemplateManager::sharedTemplateManager()->findStageTemplateByStage(stage))
        StageManager::getInstance()->initStage(row);
    initStageInfo();
}

void PopupStageInfoWindow::onStart() {
    log("PopupStageInfoWindow::onStart");
    const StageTemplate* stage = currentStage();
    if (stage && canEnter(*stage, true)) requestStart(*stage, false);
}

// The shared path of a tapped start and an automatic repeat. The window is disabled before
// anything opens or is sent, so a second tap can't start the stage twice.
void PopupStageInfoWindow::requestStart(const StageTemplate& stage, bool repeating) {
    rememberOnMap(stage.kind);
    disableWindow();
    // With repeat switched on, a tapped start opens the options and sends nothing from here. A
    // repeat under way skips this, or it would stop at the options before each battle.
    if (!repeating && repeat().isEnableContinueBattleButton() && repeat().isPossibleContinueBattleStage()) {
        return kit::open(PopupType::ContinueBattleOption);
    }
    // Registered before the request is sent, so that a refusal finds its handler and the start
    // button doesn't stay off.
    onRefusal(this, Command::SingleStart, [this] { enableStartMenu(); });
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(stage.kind, repeating);
}

// Redraws the toggle from ContinueBattleManager's state. Both faces use one picture and differ in
// tint; the animation is added only when repeat is possible here and switched on.
void PopupStageInfoWindow::refreshRepeatToggle() {
    if (!m_repeatToggle) return;
    const bool available = repeat().isPossibleContinueBattleStage();
    // A stage that can't be repeated also ends a repeat under way, because enableWindow would
    // otherwise keep the window disabled.
    if (!available) repeat().setPlayContinueBattle(false);

    const auto face = [available](Color3 tint) {
        Sprite* sprite = kit::sprite("ui_nonpack/stageinfo_toggle_continuous_off.png");
        sprite->setColor(tint);
        if (available && repeat().isEnableContinueBattleButton()) ResourceManager::setAniContinueBattleButton(sprite);
        return sprite;
    };
    m_repeatToggle->removeAllChildren();
    kit::faceButton(m_repeatToggle, face(available ? palette::kWhite : palette::kDimmed),
                    face(available ? palette::kGreyedOut : Color3{85, 85, 85}), {}, [this] { onRepeatToggle(); });
    kit::label(m_repeatToggle, kRepeatCaption, {.at = {0, 22}, .size = 9, .color = palette::kBrown});
}

// The level is tested before the stage, so a player who falls short of both is told about the
// level first.
void PopupStageInfoWindow::onRepeatToggle() {
    const int openLevel = globals().m_continueBattleOpenLevel;
    if (player().getLevel() < openLevel) return kit::showMessage(formatText(kRepeatNeedsLevel, openLevel));
    if (!repeat().isPossibleContinueBattleStage()) return kit::showMessage(kRepeatNeedsStars);
    repeat().setToggleContinueBattleButton();
    refreshRepeatToggle();
}

void PopupStageInfoWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::PartiesSaved) onPartiesSaved();
    // The exchange lets the opening steps run once. A later PopupOpened finds m_opened already
    // true and can't start another repeat.
    if (code == RefreshCode::PopupOpened && !std::exchange(m_opened, true)) onOpened();
}

void PopupStageInfoWindow::onOpened() {
    if (!repeat().isPlayContinueBattle())
        return SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::StageInfoOpened);
    repeat().checkOption() ? startNextRepeat() : endRepeat();
}

// Starts the next battle if hearts and gold both suffice. Gold isn't looked at when hearts are
// short, so the message then speaks of hearts even if both are lacking.
void PopupStageInfoWindow::startNextRepeat() {
    const StageTemplate* stage = currentStage();
    if (!stage) return endRepeat();
    const bool hasHearts = canEnter(*stage, false);
    if (hasHearts && ResourceManager::getInstance()->IsEnough(ResourceType::Gold, stage->continue_gold, false)) {
        return requestStart(*stage, true);
    }
    // Comes before the message so that the popup count in endRepeat is taken first, and so that
    // the play flag is already cleared when the window is enabled again.
    endRepeat();
    kit::showMessage(hasHearts ? kRepeatOutOfGold : kRepeatOutOfHearts);
}

// The flag must be cleared before enableWindow, which turns into disableWindow as long as it is
// set. A count of 1 means that this popup is the only one open.
void PopupStageInfoWindow::endRepeat() {
    repeat().setPlayContinueBattle(false);
    refreshRepeatToggle();
    // Not every stop opens a popup, whose closing would do this.
    if (PopupManager::sharedPopupManager()->getPopupCount() == 1) enableWindow();
}

void PopupStageInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable()) return;
    const Vec2 point = touches.front().location;
    // The previews on the panel and then the party get the touch first, and the one that takes it
    // ends the handling. A reward's tooltip is tried last, where 0 means that no reward was hit.
    if (m_pSpriteStageInfo->previewAt(point) || m_party->greetAt(point)) return;
    if (const int reward = m_pSpriteStageInfo->getRewardAt(point); reward > 0)
        SceneManager::sharedSceneManager()->ShowToolTip(reward, point);
}

void PopupStageInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
}

void PopupStageInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    disableStartMenu();
}

// Refuses while a repeat is running, so that a popup closing above this one can't give the
// controls back between two battles.
void PopupStageInfoWindow::enableWindow() {
    if (repeat().isPlayContinueBattle()) return disableWindow();
    PopupBaseWindow::enableWindow();
    if (m_startButton) m_startButton->setUsable(true);
    refreshBadges();
    SceneManager::sharedSceneManager()->UpdateBadge();
}

// Called after a refused start. If another popup is open above this one, just the start button is
// kept off; otherwise the whole window is enabled.
void PopupStageInfoWindow::enableStartMenu() {
    PopupManager::sharedPopupManager()->getPopupCount() > 1 ? disableStartMenu() : enableWindow();
}

void PopupStageInfoWindow::disableStartMenu() {
    if (!m_startButton) return;
    m_startButton->setUsable(false);
    m_startButton->setColor(palette::kDimmed);
}
