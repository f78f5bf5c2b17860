// The result screen's bottom row.
#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/results/ResultMotion.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "foundation/Text.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/DayBossTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using enum ResultType;

namespace {

constexpr TextId kPreviousStage{570};
constexpr TextId kNextStage{571};
constexpr TextId kNextFloor{589};
constexpr TextId kPreviousFloor{590};
constexpr TextId kLeave{1013};
constexpr TextId kRetry{8847};
constexpr TextId kNextSiege{63330};
constexpr TextId kPlaysLeft{81008};
constexpr TextId kStreakAtStake{720000020};

// addBottomButton puts this name on the caption label, and initRetryButton looks the label up by
// it to fill m_retryCaption.
constexpr std::string_view kCaptionName = "caption";

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
GameManager& game() {
    return *GameManager::sharedGameManager();
}
int stageNumber() {
    return StageManager::getInstance()->getStage();
}

// The tag is a child of the button, so its place is given in the button's own coordinates, 27
// points above the centre.
void addTag(Node* button, const std::string& text) {
    auto* tag = kit::image(button, "ui_nonpack/common_texttag_bg.png", button->getContentCenter() + Vec2{0, 27});
    kit::label(tag, text, {.at = tag->getContentCenter(), .size = 8, .color = palette::kGold, .fit = 42});
}

// With the last play spent the retry rests; past the limit it stays open, and its handler explains the limit.
void showPlaysLeft(kit::Button* button, int plays) {
    addTag(button, formatText(kPlaysLeft, plays));
    // The test is for exactly zero: 3 allowed plays with 3 used give 0 and a resting button, while
    // 3 allowed with 4 used give -1 and leave it open to taps.
    if (plays != 0) return;
    button->setOpacity(GameUIResultLayer::kDimmedOpacity);
    button->setEnabled(false);
}

}  // namespace

void GameUIResultLayer::initBottomButtonsAfter(float seconds) {
    scheduleOnce(seconds, [this] { initBottomButtons(); });
}

// Builds the row for the mode, starts its motion and hands input back through checkEnableLayer. It
// runs from the timer of initBottomButtonsAfter or from onRouletteIdle, which reads
// m_hasBottomButtons so that a later idle does not build the row twice.
void GameUIResultLayer::initBottomButtons() {
    switch (m_resultType) {
        case Single: initSingleBottomButtons(); break;
        case Temple: initTempleBottomButtons(); break;
        case Arena: initArenaBottomButtons(); break;
        case WorldBoss: initWorldBossBottomButtons(); break;
        case Siege: initMultiBottomButtons(); break;
        // These modes have no case in retry(), so their row offers nothing but the way out.
        case FriendlyArena:
        case FriendlySiege:
        case GuildRaid: initLeaveButton(Slot::Middle); break;
        case ChapterBoss:
        case Quest:
        case DayBoss:
            if (game().isWin()) {
                initLeaveButton(Slot::Middle);
            } else {
                initLeaveButton(Slot::Left);
                initRetryButton(Slot::Right);
            }
            break;
        case None: break;
    }
    // This has to follow the switch, because arrangeForRepeat moves and hides the buttons just
    // made.
    if (is({Single})) checkContinueBattle();
    refreshResource();
    // No mode's row holds all four buttons, so this loop also passes on the pointers of buttons
    // the row does without.
    for (Node* button : {m_leave, m_previous, m_retry, m_next}) resultMotion::runActionBottomButton(button);
    m_hasBottomButtons = true;
    checkEnableLayer();

    if (is({Siege}) && MultiGameManager::sharedInstance()->isReplayMode()) return;
    // The tier popup takes the place of the adventure alarm here, as the return skips the
    // scheduling below.
    if (is({Siege}) &&
        MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->getTierGradeState() != TierGradeState::None) {
        return kit::open(PopupType::TierGradeEffect);
    }
    scheduleOnce(0.5f, onAdventureAlram);
}

void GameUIResultLayer::initArenaBottomButtons() {
    if (ArenaManager::sharedInstance()->isEncounterMode()) return initLeaveButton(Slot::Middle);
    initLeaveButton(Slot::Left);
    initRetryButton(Slot::Right);
}

void GameUIResultLayer::initWorldBossBottomButtons() {
    initLeaveButton(Slot::Left);
    initRetryButton(Slot::Right);
}

void GameUIResultLayer::initMultiBottomButtons() {
    if (MultiGameManager::sharedInstance()->isReplayMode()) return initLeaveButton(Slot::Middle);
    initLeaveButton(Slot::Left);
    initRetryButton(Slot::Right);
}

void GameUIResultLayer::onAdventureAlram() {
    constexpr int kBattleGoals = 1;
    constexpr int kLobbyGoals = 8;
    auto* adventure = AdventureDataManager::sharedAdventureDataManager();
    adventure->updateAdventureAlarm(kBattleGoals);
    // The second group of goals is updated only when the stage holds at least one star.
    if (StageManager::getInstance()->getStarCount() != 0) adventure->updateAdventureAlarm(kLobbyGoals);
}

// A defeat offers the previous stage and a retry; a win offers the next stage, with a retry beside
// it unless the win opens something or ends a chapter.
void GameUIResultLayer::initSingleBottomButtons() {
    if (!result().win) {
        if (stageNumber() > 1) initPrevButton(Slot::Left);
        // m_previous tells whether the left slot is taken: a defeat on stage 5 puts the retry on
        // the right, one on stage 1 leaves it alone in the middle.
        return initRetryButton(m_previous ? Slot::Right : Slot::Middle);
    }
    // The flag set here is what doMultiUnlockStage or doWarfareUnlockStage finds when the player
    // taps on. These branches build no retry, so m_retry stays null and the next button takes the
    // middle.
    if (isMultiUnlockStage()) {
        game().setGainVillageDirect(true);
    } else if (isWarfareUnlockStage()) {
        game().setGainWarfareDirect(true);
    } else if (!isCheckEndChapter()) {
        // Past the last stage there is nothing to go on to, so the retry stands alone.
        if (stageNumber() == tables().globals().m_maxStage) return initRetryButton(Slot::Middle);
        initRetryButton(Slot::Left);
    }
    initNextButton(m_retry ? Slot::Right : Slot::Middle);
}

void GameUIResultLayer::initTempleBottomButtons() {
    if (!result().win && stageNumber() == 1) return initLeaveButton(Slot::Middle);
    initLeaveButton(Slot::Left);
    // With a top floor of 50, a win on floor 12 leads up to 13; a defeat on 12 or a win on 50
    // leads to the floor below.
    const bool goesUp = result().win && stageNumber() != TempleManager::sharedInstance()->getMaxFloorOnStage();
    goesUp ? initNextButton(Slot::Right) : initPrevButton(Slot::Right);
}

kit::Button* GameUIResultLayer::addBottomButton(std::string_view frame, bool flipped, TextId caption, Slot slot,
                                                std::function<void()> onTap) {
    const auto face = [&] {
        Sprite* sprite = kit::sprite(frame);
        sprite->setFlippedX(flipped);
        return sprite;
    };
    // The normal and the held state each need a sprite of their own, so the face is made twice and
    // only the held one gets the overlay.
    Sprite* held = face();
    kit::overlay(held, "result_b_tap.png");
    kit::Button* button = kit::faceButton(this, face(), held, {}, std::move(onTap));
    kit::label(button, caption, {.at = {button->getContentWidth() / 2, 2}, .size = 9})->setName(kCaptionName);
    setStateBottomButton(button, slot, true);
    return button;
}

void GameUIResultLayer::setStateBottomButton(kit::Button* button, Slot slot, bool visible) const {
    // arrangeForRepeat passes both neighbours of the retry without looking, and one of them may
    // not exist.
    if (!button) return;
    // The numeric value of Slot counts steps of 30 points from m_middle, so renumbering the enum
    // would move the buttons.
    button->setPosition(m_middle + 30.0f * static_cast<float>(slot), 34);
    button->setVisible(visible);
}

void GameUIResultLayer::initLeaveButton(Slot slot) {
    // The tap goes straight to leave(); the m_enable check and the click sound belong to
    // onLeave().
    m_leave = addBottomButton("result_b_exit_normal.png", false, kLeave, slot, [this] { leave(); });
}

void GameUIResultLayer::initNextButton(Slot slot) {
    m_next = addBottomButton("result_b_next_normal.png", false, is({Temple}) ? kNextFloor : kNextStage, slot,
                             [this] { onNext(); });
}

void GameUIResultLayer::initPrevButton(Slot slot) {
    // Previous shares the frame of the next button, mirrored by the flipped argument.
    m_previous = addBottomButton("result_b_next_normal.png", true, is({Temple}) ? kPreviousFloor : kPreviousStage, slot,
                                 [this] { onPrev(); });
}

void GameUIResultLayer::initRetryButton(Slot slot) {
    const bool atOnce = is({Arena, WorldBoss, ChapterBoss, Siege, DayBoss});
    m_retry = addBottomButton(atOnce ? "result_b_retryinstantly_normal.png" : "result_b_retry_normal.png", false,
                              is({Siege}) ? kNextSiege : kRetry, slot, [this] { retry(); });
    m_retryCaption = m_retry->getChildByName(kCaptionName);

    const GlobalTemplate& globals = tables().globals();
    // A stage id without a row in the tables leaves m_retryCost as it was.
    const auto watchCost = [this](ResourceType resource, int stageId) {
        if (const StageTemplate* stage = tables().findStageTemplate(stageId))
            m_retryCost = RetryCost{resource, stage->use_value};
    };
    if (is({Siege})) {
        const int plays = VipDataManager::sharedVipDataManager()->getSiegePlayAllowance();
        showPlaysLeft(m_retry, plays - ResourceManager::getInstance()->getMultiPlayCount());
    } else if (is({WorldBoss})) {
        showPlaysLeft(m_retry, globals.m_worldBossPlayCount - WorldBossManager::getInstance()->getWorldBossPlayCount());
    } else if (is({DayBoss})) {
        const DayBossData* boss = DayBossDataManager::getInstance()->getSelectedBossData();
        if (boss && boss->getTemplate()) watchCost(ResourceType::BattlePoint, boss->getTemplate()->stage_id);
    } else if (is({Arena})) {
        watchCost(ResourceType::ArenaPoint, globals.m_arenaStageId);
        // The tag names the win being played for: a streak of 3 shows 4, and a streak of 0 gets no
        // tag.
        if (const int streak = ArenaManager::sharedInstance()->getMyCurRelayWinCount(); streak > 0)
            addTag(m_retry, formatText(kStreakAtStake, streak + 1));
    }
}

bool GameUIResultLayer::isEnabledBottomRestartButton() const {
    return m_retry && m_retry->isEnabled() && acceptsTaps();
}

void GameUIResultLayer::checkContinueBattle() {
    if (!ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle()) return;
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    // A goal reward that is waiting and has not been announced ends the repeating before any
    // countdown starts.
    if (goal && goal->isRewardWaiting() && !goal->m_alarmShown) return m_hud->endContinueBattle();
    arrangeForRepeat(true);
    m_hud->startCountdown();
}

void GameUIResultLayer::endContinueBattle() {
    refreshTopButtons();
    arrangeForRepeat(false);
}

// While the battle repeats, only the retry button shows.
void GameUIResultLayer::arrangeForRepeat(bool repeating) {
    // A retry without neighbours already stands in the middle, so there is nothing to rearrange.
    if (!m_retry || (!m_next && !m_previous)) return;
    setStateBottomButton(m_next, Slot::Right, !repeating);
    setStateBottomButton(m_previous, Slot::Left, !repeating);
    // After repeating, the retry returns to the side its neighbour leaves free: left beside a next
    // button, right beside a previous one.
    setStateBottomButton(m_retry, repeating ? Slot::Middle : m_next ? Slot::Left : Slot::Right, true);
}
