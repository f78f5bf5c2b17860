// The frame that all result screens share.
#include "battle/results/GameUIResultLayer.h"

#include "battle/hud/GameUILayer.h"
#include "battle/hud/HudParts.h"
#include "battle/results/ResultHeader.h"
#include "battle/results/ResultMotion.h"
#include "battle/results/RewardRoulette.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/frame/ResourceCounter.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using enum ResultType;

namespace {

constexpr TextId kTimeOver{1035};
constexpr TextId kVillage{71010};
constexpr TextId kWorldMap{720000011};
constexpr TextId kCave{720000025};

constexpr float kPlateY = 202;
// For a lost campaign, temple or friendly battle, whose plate hangs 32 lower.
constexpr float kLowPlateY = 170;

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}
const StageManager& stage() {
    return *StageManager::getInstance();
}
bool isPopupOpen() {
    return PopupManager::sharedPopupManager()->getPopupCount() > 0;
}

// The ring turns half a circle each second, without end, to mark the button as active.
void addUnlockedButton(Node* header, std::string_view frame, Vec2 at) {
    Sprite* ring = kit::overlay(kit::image(header, frame, at), "ingame_img_active.png");
    ring->setScale(0.65f);
    ring->runAction(act::repeatForever(act::rotateBy(1, 180)));
}

}  // namespace

void GameUIResultLayer::initLayer(SceneGame* scene, GameUILayer* hud, ResultType type) {
    log("[GameUIResultLayer::initLayer]");
    // These fields come first because the steps below read them: is() needs the type, result() and
    // disableLayer() need the HUD, and the top menu hangs on the header.
    m_scene = scene;
    m_hud = hud;
    m_resultType = type;
    m_middle = winSize().width / 2;
    m_header = addChild(make<ResultHeader>(), 1);
    m_plateLayer = kit::group(this);

    initTopMenu();
    initStageText();
    initPlayTime();
    // Menus start closed. m_enable is still false too, so enableLayer has no effect until
    // checkEnableLayer has run.
    disableLayer();
    buildScreen();
}

const ResultData& GameUIResultLayer::result() const {
    return m_hud->getResultData();
}

bool GameUIResultLayer::is(std::initializer_list<ResultType> types) const {
    return std::ranges::count(types, m_resultType) > 0;
}

// Gold and diamonds are shown for every kind of battle; the counters before them depend on the
// kind, and a siege has two.
void GameUIResultLayer::initTopMenu() {
    log("[GameUIResultLayer::initTopMenu]");
    initTopButtons();
    if (is({Single})) m_header->addCounter(TopSlot::Heart, 15);
    if (is({ChapterBoss, Temple, DayBoss})) m_header->addCounter(TopSlot::BattlePoint, 15);
    if (is({Arena})) m_header->addCounter(TopSlot::ArenaPoint, 15)->holdLook(10);
    if (is({Siege})) {
        m_header->addCounter(TopSlot::SiegePlays, -66)->placeAmount(43);
        m_header->addCounter(TopSlot::HonorPoint, 11);
    }
    m_header->addCounter(TopSlot::Gold, 89);
    m_header->addCounter(TopSlot::Diamond, 166);
    m_header->addChatButton();
    if (is({Single})) initUnlockTags();
}

void GameUIResultLayer::initTopButtons() {
    // Made before the early return, so that refreshTopButtons has a group to show or hide even
    // when it holds no buttons.
    m_topButtons = kit::group(m_header);
    // A win that opens the village or the siege, or ends a chapter, offers no shortcuts up here.
    if (result().win && (isMultiUnlockStage() || isWarfareUnlockStage() || isCheckEndChapter())) return;

    const auto add = [this](std::string_view image, TextId caption, float x, kit::Button::TapHandler onTap) {
        auto* button = kit::button(m_topButtons, {.image = image, .overlay = "ui_nonpack/b_menu_s_tap.png"},
                                   {m_middle + x, 300}, std::move(onTap));
        kit::label(button, caption, {.at = {19, -1}, .size = 8});
    };
    // Strictly greater: with an opening stage of 10, a furthest stage of 10 still shows the cave
    // and 11 the village. Only picture and caption differ; both buttons call onMainLobby.
    const bool village = player().getMaxStage() > TemplateManager::sharedTemplateManager()->globals().m_multiOpenStage;
    add(village ? "ui_nonpack/b_header_main_normal.png" : "ui_nonpack/b_header_cave_normal.png",
        village ? kVillage : kCave, -216, [this] { onMainLobby(); });
    add("ui_nonpack/b_header_worldmap_normal.png", kWorldMap, -172, [this] { onWorldMap(); });
    refreshTopButtons();
}

bool GameUIResultLayer::isWon() {
    return GameManager::sharedGameManager()->isWin();
}

void GameUIResultLayer::refreshTopButtons() {
    // Hides both buttons together while battles are being repeated automatically.
    m_topButtons->setVisible(!ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
}

void GameUIResultLayer::initUnlockTags() {
    const bool automatic = player().IsUnlockAutoBattle();
    const bool fast = player().IsUnlockFastBattle();
    if (!automatic && !fast) return;

    const Size window = winSize();
    if (automatic) addUnlockedButton(m_header, "ingame_b_auto_normal.png", {window.width - 104, window.height - 54});
    if (fast) addUnlockedButton(m_header, "ingame_b_2x_normal.png", {window.width - 64, window.height - 54});
    // One tag serves both buttons, 40 apart, and is told which of them are unlocked.
    hud::unlockTag(m_header, {.at = {window.width - 68, 240}, .z = 10}, automatic, fast);
}

// Campaign stages read as name, class and place in the chapter, such as "Name 2-5"; temple stages
// use their second text. `row` is read only in these two branches, and other kinds get an empty
// label.
void GameUIResultLayer::initStageText() {
    const StageTemplate* row = stage().getStageTemplate();
    std::string name;
    if (stage().isStageTypeSingle()) {
        name = fmt::format("{} {}-{}", formatText(row->text_ids[0]), row->class_,
                           player().getCurStageInChapter(row->kind));
    } else if (stage().isStageTypeTemple()) {
        name = formatText(row->text_ids[1]);
    }
    kit::label(this, name, {.at = {52, 28}, .size = 8, .anchor = anchor::kLeft});
}

void GameUIResultLayer::initPlayTime() {
    const GameManager& game = *GameManager::sharedGameManager();
    const bool over = game.isPlayTimeOver();
    kit::image(this, "ui_nonpack/result_icon_playtime.png", {60, 14});
    // When time has run out, the red notice replaces the duration. Otherwise the play time is
    // multiplied by 1000 for getTimeString, 95 becoming 95000.
    kit::label(this, over ? formatText(kTimeOver) : Util::getTimeString(game.getPlayTime() * 1000),
               {.at = {72, 14}, .size = 10, .color = over ? palette::kRed : palette::kWhite, .anchor = anchor::kLeft});
}

void GameUIResultLayer::initBattleResultBG(bool win) {
    const bool low = !win && is({Single, Temple, FriendlyArena, FriendlySiege});
    m_titlePlate = kit::image(m_plateLayer, win ? "result_title_victory_new.png" : "result_title_lose_new.png",
                              {m_middle, low ? kLowPlateY : kPlateY});

    const bool boss = is({ChapterBoss, GuildRaid, DayBoss});
    // A loss reads "fail" for the boss kinds and "lose" for the rest. A win reads "success" for
    // the boss kinds, "finished" for the world boss and "victory" otherwise.
    const std::string_view title = !win   ? (boss ? "result_title_text_fail_kr.png" : "result_title_text_lose_kr.png")
                                   : boss ? "result_title_text_success_kr.png"
                                   : is({WorldBoss}) ? "result_title_text_finished_kr.png"
                                                     : "result_title_text_victory_kr.png";
    // The title is a child of the plate and is carried by the plate's rise, so it gets no lift of
    // its own.
    runActionResultBG(kit::image(m_titlePlate, title, {150, 118}), false);
    runActionResultBG(m_titlePlate, true);
}

void GameUIResultLayer::runActionResultBG(Node* node, bool lift) const {
    resultMotion::enter(node, 0, 0.15f, lift ? Vec2{0, 10} : Vec2{});
}

void GameUIResultLayer::initBrightBG() {
    // The longer wait is for a campaign stage held with fewer than the full stars, and for an
    // arena battle outside encounter mode. The others wait 0.15 second, just as long as the plate
    // takes to come in.
    const bool slamsFirst = is({Single}) ? stage().getStarCount() < GameDataManager::kMaxStars
                                         : is({Arena}) && !ArenaManager::sharedInstance()->isEncounterMode();
    scheduleOnce(slamsFirst ? 0.6f : 0.15f, [this] { endActionResultInfoBg(); });
}

void GameUIResultLayer::endActionResultInfoBg() {
    RigAniNode* show =
        kit::skeleton(m_plateLayer, "result_show", {.animation = "appearance", .at = {m_middle, kPlateY}, .z = -1});
    // The skeleton may be null, in which case the screen goes on without the show.
    if (show) show->scheduleUpdate();
}

void GameUIResultLayer::initResultInfoBG() {
    // Drawn behind the title plate, and hidden until the kind's delay has passed.
    m_infoBoard = kit::image(m_plateLayer, "result_desc_bg.png", {.at = {m_middle, 115}, .z = -1});
    runActionResultInfoBG(m_infoBoard, true);
}

// What is put on the node during this frame comes in with it.
void GameUIResultLayer::runActionResultInfoBG(Node* node, bool lift) {
    if (!node) return;
    node->setVisible(false);
    // The timer holds a bare pointer, so the node must live until the delay is over, up to 1.8
    // seconds.
    scheduleOnce(getInfoDelay(), [node, lift] {
        node->setVisible(true);
        resultMotion::enter(node, 0, resultMotion::kQuick, lift ? Vec2{0, -15} : Vec2{});
    });
}

float GameUIResultLayer::getInfoDelay() const {
    // m_unlockRewardAction starts out true, so a stage with no falling lock must clear it before
    // the delay is read, or it waits 1.8 seconds instead of 1.
    if (is({Single})) return m_unlockRewardAction ? 1.8f : 1;
    if (is({Temple})) return 0.7f;
    return is({Quest, FriendlyArena, FriendlySiege}) ? 0 : 1;
}

void GameUIResultLayer::updateLayer(float dt) {
    if (m_roulette) m_roulette->updateRandomRewardRoulette(dt);
    m_header->update(dt);
}

void GameUIResultLayer::refreshResource() {
    // While the roulette turns, the amounts in the header are left as they are; a call after it
    // has stopped brings them up to date.
    if (!m_roulette || !m_roulette->isRunning()) m_header->refreshAmounts();
    // A cost is set only along with the retry button and its caption, which are used below without
    // a test. With a price of 5 and 4 in hand, the button is dimmed and the caption turns red.
    if (!m_retryCost) return;
    const bool payable = ResourceManager::getInstance()->IsEnough(m_retryCost->resource, m_retryCost->amount, false);
    m_retry->setOpacity(payable ? 255 : kDimmedOpacity);
    m_retryCaption->setColor(payable ? palette::kWhite : palette::kRed);
}

void GameUIResultLayer::enableLayer() {
    log("[GameUIResultLayer::enableLayer]");
    // Two conditions hold the menus shut: the screen is not ready yet, or the roulette is turning
    // or handing out all its prizes.
    if (!m_enable || (m_roulette && (m_roulette->isRunning() || m_roulette->isGetAllState()))) return;
    m_menusEnabled = true;
    m_hud->setEnableContinueBattleButton(true);
}

// Leaves m_enable alone, so a later enableLayer can open the menus again.
void GameUIResultLayer::disableLayer() {
    log("[GameUIResultLayer::disableLayer]");
    m_menusEnabled = false;
    m_hud->setEnableContinueBattleButton(false);
}

void GameUIResultLayer::checkEnableLayer() {
    // Must be set first, since enableLayer refuses without it. Under a popup the screen is marked
    // ready but its menus stay closed.
    m_enable = true;
    isPopupOpen() ? disableLayer() : enableLayer();
}

bool GameUIResultLayer::acceptsTaps() const {
    // m_enable means that the screen is ready, m_menusEnabled that its menus are open at the
    // moment. Once removal has been asked for, no tap counts.
    return m_enable && m_menusEnabled && !m_delete && !isPopupOpen();
}

bool GameUIResultLayer::isShowTooltipResult() const {
    return m_roulette && acceptsTaps();
}

void GameUIResultLayer::onTouchBegan(Vec2 point) {
    if (!isShowTooltipResult() || isPopupOpen()) return;
    // An id of 0 or less means that no reward box lies under the point.
    if (const int reward = m_roulette->getTouchRewardID(point); reward > 0)
        SceneManager::sharedSceneManager()->ShowToolTip(reward, point);
}

bool GameUIResultLayer::isEnableTouch() const {
    // A siege counts only when it was really fought, not when it is watched as a replay.
    return is({Arena}) || (is({Siege}) && !MultiGameManager::sharedInstance()->isReplayMode());
}

void GameUIResultLayer::onTouch(Vec2) {
    // Taking the id also clears it, so a waiting dialogue opens once; 0 means that none waits.
    if (const int dialogue = std::exchange(m_pendingDialogue, 0)) {
        SceneManager::sharedSceneManager()->showDialogue(dialogue, false, SceneBase::kDialogueZ);
        // Shuts the screen beneath the dialogue: acceptsTaps turns false and enableLayer does
        // nothing until m_enable is set again.
        m_enable = false;
        m_scene->setNPCDIalogue(true);
    }
    // The opponent's card keeps its touches, so a touch that reaches here was made elsewhere.
    if (isEnableTouch()) OtherUserCommunityManager::sharedOtherUserCommunityManager()->disablePopupForGameResult();
}
