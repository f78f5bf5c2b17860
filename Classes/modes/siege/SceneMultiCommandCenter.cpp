/*
 * Runs a scrolling base field that is shown under construction, as the player's own base or in
 * standby before a battle, with visits handled apart through isVisit. initScene picks m_mode and,
 * for an unlocked base, sends requests whose replies come back through refreshScene; initMain then
 * lays out the field from the current stage. Menus are not built there but in the entry steps,
 * where isDue and perform answer for this screen's own steps and pass the rest to SceneHub. A
 * pending intro scroll runs before the menus, which then slide in. Touches on the field share
 * m_towerTouchAllowed with the scroll view, so that a drag does not open a tower.
 */
#include "modes/siege/SceneMultiCommandCenter.h"

#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerInitData.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/marks/BadgeSlot.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "templates/modes/WarfareTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using enum EntryStep;

namespace {

const SceneRow<SceneMultiCommandCenter> kRow{SceneType::MultiCommandCenter};

constexpr TextId kMapCaption{720000011};
constexpr TextId kSiegeCaption{63402};
constexpr TextId kBattleLogCaption{63210};
constexpr TextId kSettling{720000015};
constexpr TextId kSettlingNow{720000018};

constexpr int kHeaderLayerZ = 98;
constexpr int kScrollZ = 28;
constexpr int kGroundZ = 28;
// These layers are children of the scene and lie below the scroll view's 28, so they stay behind
// the field. kGroundZ is also 28 but counts inside the scroll container, not against these values.
constexpr std::array kBackgroundZ{22, 24, 25, 26, 27};
constexpr int kBottomLayerZ = 85;
// Order within the ground layer: castle, then tier flag, gate and sign, then builders, then the
// towers of an unlocked base in front.
constexpr int kCastleZ = 50;
constexpr int kTowerZ = 58;
constexpr int kFlagZ = 51;
constexpr int kBuilderZ = 57;

constexpr float kTowerY = 80;
// The castle is measured from the right end of the field, not from its stage slot: a field 1200
// wide puts it at x 1050.
constexpr float kCastleFromEnd = 150;
constexpr float kCastleY = 53.5f;
constexpr float kIntroSeconds = 2;
constexpr float kIntroStopBeforeArrow = 120;
constexpr float kSkippedIntroSpeed = 5;
constexpr float kLayersSlideSeconds = 1.5f;
// Zero means that the walk-in has not begun. WalkIn sets the started value, and the second
// DefendersInPlace sets the ended one.
constexpr int kGainSequenceStarted = 1;
constexpr int kGainSequenceEnded = 5;

constexpr Color3 kPressedTower{120, 120, 120};
constexpr Color3 kClosedButton{102, 102, 102};

constexpr int kArrowTowerChoice = 2;
constexpr int kCannonTowerChoice = 1;
// Grades of the current adventure goal for which this screen shows the pointing finger and records
// progress.
constexpr int kGuideToStart = 19;
constexpr int kGuideToStandby = 31;

constexpr int kContentsGroup = 0;
constexpr int kSiegeStartButton = 9;
constexpr std::array kSeenButtons{4, 10};

constexpr kit::ButtonLook kWorldMapButton{.image = "ui_nonpack/b_header_worldmap_normal.png",
                                          .overlay = "ui_nonpack/b_menu_s_tap.png"};
constexpr kit::ButtonLook kBattleLogButton{.image = "ui_nonpack/multi_b_menu_battlelog_normal.png",
                                           .overlay = "ui_nonpack/common_menu_s_tap.png"};

GameManager& game() {
    return *GameManager::sharedGameManager();
}
MultiGameManager& siege() {
    return *MultiGameManager::sharedInstance();
}
MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}
TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
const GlobalTemplate& globals() {
    return tables().globals();
}
CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

bool isCastle(const TowerBase& tower) {
    return tower.row().isMultiCastle() || tower.row().isMultiConstructionCastle();
}

// The goal's template, or null when there is no current adventure; callers test it before reading
// the grade.
const AdventureTemplate* guidedGoal() {
    const AdventureData* goal = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    return goal ? goal->m_template : nullptr;
}

}  // namespace

// Hands SceneHub the entry steps that this screen takes part in. The walk-in sequence goes back to
// 0 because perform starts it only from that value.
SceneMultiCommandCenter::SceneMultiCommandCenter()
    : SceneHub({WalkIn, FirstVisit, Menus, LevelUp, TankCollection, AdventureAlarm, AdventureFinished, ReservedDeck,
                ReservedPopup}) {
    setType(SceneType::MultiCommandCenter);
    game().setGainWarfareSequence(0);
}

// The opening stage itself is not enough: with m_warfareOpenStage at 30, a highest stage of 30
// keeps the base under construction and 31 opens it.
bool SceneMultiCommandCenter::isUnlockWarfare() {
    return GameDataManager::sharedGameDataManager()->getMaxStage() > globals().m_warfareOpenStage;
}

// Compares the plays already used with the base allowance plus the VIP extra. With 5 and 2, a
// count of 6 still allows a siege and 7 does not.
bool SceneMultiCommandCenter::canBattleStart() {
    return ResourceManager::getInstance()->getMultiPlayCount() <
           globals().m_warfarePlayCount + VipDataManager::sharedVipDataManager()->getBenefitWarfarePlayCount();
}

bool SceneMultiCommandCenter::isVisit() {
    return OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState();
}

bool SceneMultiCommandCenter::isStandby() {
    return siege().isStandby();
}

// Entering

void SceneMultiCommandCenter::initScene() {
    // A waiting chapter scenario takes over before anything is set up or requested here.
    if (ChapterScenarioManager::sharedInstance()->hasChapterScenarioByScenetype(SceneType::MultiCommandCenter)) {
        return kit::goTo(SceneType::ChapterScenario);
    }
    log("SceneMultiCommandCenter::initScene()");
    PushManager::getInstance()->adbrixRetention("openCommandCenter");
    game().resetGameMode();
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});

    // A visit leaves the method here, so none of the marks, modes and requests of the player's own
    // base below apply to it.
    if (isVisit()) {
        if (isStandby()) return startMulti();
        return initVisitMain();
    }

    auto* marks = NewObjectManager::sharedInstance();
    for (const int button : kSeenButtons) {
        marks->SetContentsButtonStatus(kContentsGroup, button, ContentsButtonState::Open);
    }
    // While the start button still counts as just opened, the own base is entered with the
    // walk-in, which isDue tests through this flag. The status changes to Open when the player
    // taps the start button.
    if (marks->GetContentsButtonStatus(kContentsGroup, kSiegeStartButton) == ContentsButtonState::JustOpened) {
        game().setGainWarfareDirect(true);
    }

    // The lock is tested first, so a base that is not yet unlocked is under construction whatever
    // the standby flag says.
    m_mode = !isUnlockWarfare() ? Mode::Construction : isStandby() ? Mode::Standby : Mode::OwnBase;
    // The construction site needs no decks from the server and is laid out at once. The other
    // modes wait for the SiegeDecksInfo refresh, or for a refusal.
    if (m_mode == Mode::Construction) {
        initMain();
    } else {
        // Without the towers' decks the base is still laid out, as after a standing that did not come, so that its
        // menus and its way back are there.
        onRefusal(this, Command::WarfareGetDecksInfo, [this] {
            if (!m_dataReady && !isVisit()) initMain();
        });
        network().requestWarfareGetDecksInfo();
        standings().init();
        network().requestWarfareGetMyInfo();
    }
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    network().requestRewardResetTime();
}

// Takes down what stands on the field before the character and skeleton resources are released,
// and leaves the base class for last.
void SceneMultiCommandCenter::releaseScene() {
    log("SceneMultiCommandCenter::releaseScene");
    releaseTierInfo();
    releaseBackground();
    TowerManager::sharedTowerManager()->delAll();
    CharacterResourceManager::getInstance()->release();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    notifications::remove(this, "DeckWindowOnStartButton");
    SceneBase::releaseScene();
}

// The controls are tested for null because the scene can be enabled before the entry steps have
// built them. During the intro scroll the field stays closed to touch; onEndScrollViewMove opens
// it later.
void SceneMultiCommandCenter::enableScene() {
    SceneHub::enableScene();
    if (m_battleInfoButton) m_battleInfoButton->setEnabled(true);
    if (m_scrollView && !m_introScrollRunning) m_scrollView->setTouchEnabled(true);
    setStandbyButtonsEnabled(true);
}

void SceneMultiCommandCenter::disableScene() {
    SceneHub::disableScene();
    if (m_battleInfoButton) m_battleInfoButton->setEnabled(false);
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
    setStandbyButtonsEnabled(false);
}

// The field

void SceneMultiCommandCenter::initMain() {
    // Construction uses the stage that follows the normal one: a base value of 500 would give 501.
    // The stage has to be set first, since the scroll view, the background and the towers all read
    // it from StageManager.
    const int stageId = globals().m_commandCenterValue + (m_mode == Mode::Construction ? 1 : 0);
    if (const StageTemplate* stage = tables().findStageTemplate(stageId)) StageManager::getInstance()->initStage(stage);
    initScrollView();
    initLayer();
    initBG();
    initBackground();
    // Returns the field to where it was last scrolled; scrollViewDidScroll keeps that offset in
    // the game manager.
    if (m_scrollView) m_scrollView->setContentOffset({game().getMultiCommandCenterScrollOffset(), 0});

    if (m_mode == Mode::Standby) {
        // Marks the intro scroll as pending, so that perform runs it at the Menus step before it
        // builds the standby screen.
        game().setFirstMultiCommandCenter(true);
        m_standbyTime = tables().getMultiStandbyTime();
        initStandbyTowers();
    } else if (m_mode == Mode::Construction) {
        initTowers();
    } else if (!game().isFirstMultiCommandCenter()) {
        updateFingerRig();
    }
    __DoSceneEnterEvent();
}

// A second layout, after a failed reply, starts from a clean field.
void SceneMultiCommandCenter::initScrollView() {
    // The background was built partly into the ground layer, so it is released before the scroll
    // view that holds that layer is removed. The pointers below are cleared because their nodes
    // went with the view; clearing m_groundLayer also makes the later steps return early if no
    // stage is found.
    releaseBackground();
    removeAndClear(m_scrollView);
    m_groundLayer = nullptr;
    m_tierFlag = nullptr;
    m_gate = m_sign = nullptr;
    m_builders.clear();
    TowerManager::sharedTowerManager()->delAll();

    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage) return;
    m_fieldWidth = stage->scroll_width;
    m_scrollView = addChild(make<ScrollView>(m_winSize), kScrollZ);
    m_scrollView->setContainerSize({m_fieldWidth, m_winSize.height});
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setBounceable(false);
    m_scrollView->scrollViewDidScroll = [this] { scrollViewDidScroll(); };
    StageManager::getInstance()->setScrollWidth(m_fieldWidth);
}

// Movement of the field takes back the permission to touch a tower, so that lifting the finger
// after a drag opens nothing. update gives it back once the view no longer reports a moved touch.
void SceneMultiCommandCenter::scrollViewDidScroll() {
    m_towerTouchAllowed = false;
    game().setMultiCommandCenterScrollOffset(m_scrollView->getContentOffset().x);
}

void SceneMultiCommandCenter::initLayer() {
    // The top layer is made once and kept, because menus hang on it, while the background layers
    // are made anew at each layout.
    if (!m_topLayer) m_topLayer = addChild(make<Layer>(), kHeaderLayerZ);
    for (Layer* layer : m_backgroundLayers) removeChild(layer);
    m_backgroundLayers.clear();
    for (const int z : kBackgroundZ) m_backgroundLayers.push_back(addChild(make<Layer>(), z));
    if (!m_scrollView) return;
    m_groundLayer = m_scrollView->getContainer()->addChild(make<Layer>(), kGroundZ);
    // Both managers receive the new ground layer before initTowers asks them for towers and
    // builders.
    TowerManager::sharedTowerManager()->setGroundLayer(m_groundLayer);
    CharacterManager::sharedCharacterManager()->setCharacterLayer(m_groundLayer);
}

void SceneMultiCommandCenter::initBG() {
    // The strip is looked up by name, so a second layout on the kept top layer does not add
    // another one.
    if (m_topLayer->getChildByName("header strip")) return;
    auto* strip = kit::image(m_topLayer, "ui_nonpack/common_header_bg.png",
                             {.at = {m_winSize.width / 2, m_winSize.height}, .anchor = anchor::kTop});
    strip->setScaleX(m_winSize.width / 34);
    strip->setName("header strip");
}

void SceneMultiCommandCenter::initBackground() {
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage || !m_groundLayer) return;
    // Relies on initLayer having made all five background layers; the first, second and fifth are
    // used here, with the ground layer between them.
    m_background.initBackground(m_backgroundLayers[0], m_backgroundLayers[1], m_groundLayer, m_backgroundLayers[4],
                                tables().findMapTemplate(stage->map));
    m_backgroundBuilt = true;
}

void SceneMultiCommandCenter::releaseBackground() {
    // Reads the flag and clears it in one step, so each built background is released once, however
    // often this is called.
    if (std::exchange(m_backgroundBuilt, false)) m_background.releaseBackground();
}

// Replaces all towers with those of the current stage. It runs on each layout and again after a
// tower upgrade, so the old towers and builders are removed first.
void SceneMultiCommandCenter::initTowers() {
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    if (!stage || !m_groundLayer) return;
    releaseTowers();
    AnimationResourceManager::sharedInstance()->initAnimation();
    const int arrowId = DeckManager::sharedDeckManager()->GetTowerId(DeckType::DefenceArrowTower);
    const int cannonId = DeckManager::sharedDeckManager()->GetTowerId(DeckType::DefenceCannonTower);
    const bool unlocked = isUnlockWarfare();

    std::vector<TowerBase*> made;
    for (const StageTemplate::Tower& slot : stage->towers) {
        const TowerTemplate* row = slot.id > 0 ? tables().findTowerTemplate(slot.id) : nullptr;
        if (!row) continue;
        TowerInitData data{.templateId = slot.id, .position = {slot.x, kTowerY}};
        // A tower picked in the defence deck takes the place of the stage's arrow or cannon tower;
        // an id of 0 or less keeps the stage's own. The tests go on using the slot's row, so the
        // replacement keeps the role of its slot.
        if (row->isMultiArrow() && arrowId > 0) data.templateId = arrowId;
        if (row->isMultiCannon() && cannonId > 0) data.templateId = cannonId;
        const bool castle = row->isMultiCastle() || row->isMultiConstructionCastle();
        if (castle) data.position = {m_fieldWidth - kCastleFromEnd, kCastleY};
        int z = kCastleZ;
        // In an unlocked base the castle stays at z 50, behind the flag, and the towers move to
        // 58. Under construction everything stays at 50, so that the builders at 57 stand in
        // front, and each piece is shifted by its row's offset.
        if (unlocked) {
            z = row->isMultiCastle() ? kCastleZ : kTowerZ;
        } else {
            data.position.y += row->offset;
        }
        if (TowerBase* tower = TowerManager::sharedTowerManager()->createTower(data, z)) made.push_back(tower);
    }
    if (unlocked) return;

    // Each building site except the castle's gets one builder, standing at the tower's x on the
    // ground line. Only builders that were added to the layer enter m_builders, since update and
    // releaseTowers work through that list.
    for (TowerBase* tower : made) {
        if (tower->row().isMultiConstructionCastle()) continue;
        CharacterBase* builder =
            CharacterManager::sharedCharacterManager()->createUnitNode(tables().getCharacterBuilderID(), 1);
        if (!builder) continue;
        builder->setTargetTower(tower);
        builder->setPosition(tower->getPositionX(), CharacterManager::getLineHeight(0));
        builder->playAction(ActionType::Move);
        if (!m_groundLayer->addChild(builder, kBuilderZ)) continue;
        m_builders.push_back(builder);
    }
}

void SceneMultiCommandCenter::releaseTowers() {
    TowerManager::sharedTowerManager()->delAll();
    for (CharacterBase* builder : m_builders) builder->removeFromParent();
    m_builders.clear();
}

void SceneMultiCommandCenter::initTierFlag() {
    if (!m_groundLayer) return;
    removeAndClear(m_tierFlag);
    // In standby the flag shows the opponent's tier and rank, otherwise the player's.
    const bool enemy = isStandby();
    const WarfareTemplate* tier =
        tables().findWarfareTemplate(enemy ? siege().getEnemyWarfareID() : siege().getFlagMyWarfareID());
    const int rank = enemy ? siege().getEnemyRanking() : siege().getFlagMyRanking();

    m_tierFlag = kit::group(m_groundLayer, {}, kFlagZ);
    const Vec2 at{m_fieldWidth - 152, 251.5f};
    kit::image(m_tierFlag, "ui_nonpack/multi_tierflag_bg.png", at);
    if (tier) kit::image(m_tierFlag, fmt::format("ui_nonpack/multi_tierflag_0{}.png", tier->type), at + Vec2{-3, 5});
    constexpr int kRibbons = 3;
    // Only ranks 1 to 3 have a ribbon; a rank of 0 or of 4 and above shows the tier alone.
    if (rank >= 1 && rank <= kRibbons) {
        kit::image(m_tierFlag, fmt::format("ui_nonpack/multi_tierflag_ranking_{}.png", rank), at + Vec2{-5, -55});
    }
}

// Per frame

void SceneMultiCommandCenter::update(float dt) {
    SceneHub::update(dt);
    // In an unlocked base nothing on the field moves until the decks have arrived and set
    // m_dataReady. Construction and visits do not depend on that flag and go on.
    if (isUnlockWarfare() && !m_dataReady && !isVisit()) return;
    if (m_scrollView) m_background.update(dt, m_scrollView->getContentOffset());
    TowerManager::sharedTowerManager()->update(dt);
    if (!m_towerTouchAllowed && m_scrollView && !m_scrollView->isTouchMoved()) m_towerTouchAllowed = true;
    for (CharacterBase* builder : m_builders) builder->update(dt);
    // Called every frame so that the countdown runs and the start button changes by itself when
    // the settlement begins or ends.
    updateRewardResetLabel();
    IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->update(dt);
}

void SceneMultiCommandCenter::refreshResource() {
    SceneBase::refreshResource();
}

void SceneMultiCommandCenter::updateBadge() {
    SceneBase::updateBadge();
    if (m_battleInfoBadge) TeamUIManager::updateBadgeSpritebyType(m_battleInfoBadge, BadgeSlot::Siege);
}

void SceneMultiCommandCenter::refreshScene(RefreshCode code, RefreshData* data) {
    switch (code) {
        case RefreshCode::SiegeDecksInfo:
            if (isVisit()) return;
            // The layout comes first, because it clears the old field and makes the ground layer
            // on which the towers and the flag are placed. m_dataReady is set last and lets update
            // run.
            initMain();
            if (!isStandby()) {
                initTowers();
                initTierFlag();
            }
            m_dataReady = true;
            return updateBadge();
        case RefreshCode::SiegeInfo: return initTierInfo();
        case RefreshCode::SiegeInfoFailed: return initMain();
        case RefreshCode::TowerUpgraded:
            if (!isStandby()) initTowers();
            return;
        case RefreshCode::DefendersInPlace:
            // The first call is only counted; the second ends the walk-in. The direct flag has to
            // be cleared before the entry events resume, or WalkIn would be due again and, with
            // the sequence no longer 0, perform would return without doing anything.
            if (++m_refresh95Count < 2) return;
            game().setGainWarfareDirect(false);
            game().setGainWarfareSequence(kGainSequenceEnded);
            return __DoSceneEnterEvent();
        case RefreshCode::EnterActionContinues: return __DoSceneEnterEvent();
        case RefreshCode::SiegeGiveUpConfirmed:
            if (!isStandby()) return;
            // Standby is cleared before the same scene is entered again, so that initScene chooses
            // the own base this time.
            siege().setStandby(false);
            return kit::goTo(SceneType::MultiCommandCenter);
        default: return SceneHub::refreshScene(code, data);
    }
}

// The entry events

void SceneMultiCommandCenter::__DoSceneEnterEvent() {
    // A visit does not go through the list of steps; it goes straight to perform with None.
    if (!isVisit()) return SceneHub::__DoSceneEnterEvent();
    m_sceneEnterStep = 0;
    perform(None);
}

bool SceneMultiCommandCenter::isDue(EntryStep step) {
    switch (step) {
        case WalkIn: return m_mode == Mode::OwnBase && game().isGainWarfareDirect();
        // In standby the first-visit step is held back; elsewhere SceneHub decides.
        case FirstVisit: return !isStandby() && SceneHub::isDue(step);
        case ReservedDeck:
            if (!cookies().IsReservedDeckPopup()) return false;
            // This test also acts. The deck type is kept in m_sceneEnterValue for perform, and it
            // is read before the cookies are told that the popup was opened.
            m_sceneEnterValue = static_cast<int>(cookies().GetReservedDeckPopupType());
            cookies().OpendDeckPopup();
            return true;
        default: return SceneHub::isDue(step);
    }
}

void SceneMultiCommandCenter::perform(EntryStep step) {
    switch (step) {
        case WalkIn:
            // A walk-in that has begun is not started twice; the step then waits for the refresh
            // that ends it.
            if (game().getGainWarfareSequence() != 0) return;
            runScrollView();
            return game().setGainWarfareSequence(kGainSequenceStarted);
        case Menus:
            // With an intro pending this step only starts the scroll. runScrollView clears the
            // flag, and when onRunScrollViewMove resumes the entry events the same step comes
            // through to buildScreen.
            if (game().isFirstMultiCommandCenter()) return runScrollView();
            // The step can be reached several times, but the menus are built once.
            if (m_menusBuilt) return;
            return buildScreen();
        case ReservedDeck: return DeckManager::sharedDeckManager()->ShowDeck(DeckType{m_sceneEnterValue}, true);
        default: return SceneHub::perform(step);
    }
}

void SceneMultiCommandCenter::buildScreen() {
    switch (m_mode) {
        case Mode::OwnBase:
            initTopMenu();
            initMyInfo();
            initBackButton();
            initBottomControls();
            createBattleInfoButton();
            initTierInfo();
            InitSideMenu();
            break;
        case Mode::Standby: initStandbyScreen(); break;
        case Mode::Construction:
            initMyInfo();
            initBackButton();
            break;
        case Mode::Undecided: break;
    }
    if (m_mode != Mode::Standby) initMultiBattleGate();
    // Set before the entry events go on, since they may come back to the Menus step.
    m_menusBuilt = true;
    // After an intro the layers were put out of view, so they slide in now and onEndShowAllLayers
    // resumes the entry events. Without an intro the events go on at once.
    if (m_introScrolled) return showAllLayers();
    appearBtnAdviceAlways(false);
    __DoSceneEnterEvent();
}

// The header and the controls of the own base

void SceneMultiCommandCenter::initTopMenu() {
    const float c = m_winSize.width / 2;
    SceneBase::initTopMenu(TopSlot::SiegePlays, c - 66);
    SceneBase::initTopMenu(TopSlot::HonorPoint, c + 11);
    SceneBase::initTopMenu(TopSlot::Gold, c + 89);
    SceneBase::initTopMenu(TopSlot::Diamond, c + 165);
    refreshResource();
    createChatButton();
}

void SceneMultiCommandCenter::initMyInfo() {
    SceneHub::initMyInfo(m_topLayer, m_winSize.width / 2 - 170, true, {.tooltipX = 295, .vipY = 305});
}

void SceneMultiCommandCenter::initBackButton() {
    m_backButton = kit::button(m_topLayer, kWorldMapButton, {m_winSize.width / 2 - 216, 300}, [this] { onBack(); });
    kit::label(m_backButton, kMapCaption, {.at = {19, -1}, .size = 8, .outline = true});
}

void SceneMultiCommandCenter::initBottomControls() {
    InitBaseBottomMenu();
    InitSingleBottomMenu(BottomButton::SiegeStart);
    Widget* start = getMenuButton(BottomButton::SiegeStart);
    if (!start) return;
    // The price on the button is the use_value of this stage row, or 0 if the row is not found.
    // Red marks that no plays are left; the colour is chosen when the controls are built.
    const StageTemplate* battle = tables().findStageTemplate(globals().m_multiRewardValue);
    const Color3 color = canBattleStart() ? palette::kWhite : palette::kRed;
    // Kept as a list so that updateRewardResetLabel can hide the whole caption while the
    // settlement runs.
    m_startDecorations = {
        kit::image(start, "ui_nonpack/common_icon_walfare.png", {.at = {30, 34}, .z = 1}),
        kit::label(start, fmt::format("{}", battle ? battle->use_value : 0),
                   {.at = {42, 34}, .size = 10, .color = color, .outline = true, .z = 1}),
        kit::label(start, kSiegeCaption, {.at = {85, 34}, .size = 15, .color = color, .outline = true, .z = 1}),
    };
    updateRewardResetLabel();
}

void SceneMultiCommandCenter::createBattleInfoButton() {
    if (!m_bottomLayer) m_bottomLayer = addChild(make<Layer>(), kBottomLayerZ);
    m_battleInfoButton =
        kit::button(m_bottomLayer, kBattleLogButton, {m_winSize.width / 2 + 70, 42}, [this] { onBattleInfo(); });
    m_battleInfoButton->setZOrder(2);
    auto* plate = kit::image(m_battleInfoButton, "ui_nonpack/b_menu_name_bg.png",
                             {.at = {m_battleInfoButton->getContentWidth() / 2, 3}, .z = 1});
    kit::label(plate, kBattleLogCaption, {.at = plate->getContentCenter(), .size = 10, .color = palette::kGold});
    const int unread = NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Siege);
    m_battleInfoBadge =
        m_battleInfoButton->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::Notification, unread), 3);
    if (m_battleInfoBadge) m_battleInfoBadge->setPosition(44, 44);
}

// Every tap on the gate or the sign walks back into the lobby, after a little bounce.
void SceneMultiCommandCenter::initMultiBattleGate() {
    if (!m_groundLayer) return;
    const auto add = [this](std::string_view picture, std::string_view name, Vec2 at, bool flipped,
                            void (SceneMultiCommandCenter::*handler)()) {
        // Both faces use the same picture, the held one darkened, and both are flipped together so
        // that the button does not turn round under the finger.
        auto* normal = kit::sprite(picture);
        auto* held = kit::sprite(picture);
        held->setColor(kPressedTower);
        normal->setFlippedX(flipped);
        held->setFlippedX(flipped);
        auto* button = kit::faceButton(m_groundLayer, normal, held, at, [this, handler] { (this->*handler)(); });
        // The button itself is silent because its handler plays the click, and only after it has
        // accepted the tap.
        button->setSound(SoundId::None);
        button->setZOrder(kFlagZ);
        button->setName(std::string(name));
        return button;
    };
    m_gate = add("ui_nonpack/gate_outside.png", "gate", {m_fieldWidth - 152, 140}, false,
                 &SceneMultiCommandCenter::onMultiGate);
    m_sign = add("ui_nonpack/multi_sign.png", "sign", {m_fieldWidth - 230, 110}, true,
                 &SceneMultiCommandCenter::onMultiSign);
}

void SceneMultiCommandCenter::initTierInfo() {
    // Old plates go first, so a repeated SiegeInfo refresh replaces them instead of stacking new
    // ones.
    releaseTierInfo();
    const auto plate = [this](Node* parent, Vec2 at, bool flipped) {
        auto* plate = kit::image(parent, "ui_nonpack/header_desc_bg_multi.png", {.at = at, .flipped = flipped, .z = 3});
        m_tierPlates.push_back(plate);
        return plate;
    };
    // Accepts a null child, so a label or icon that could not be made is left out without further
    // tests.
    const auto place = [](Node* parent, Node* child, Vec2 at, Vec2 anchorPoint = anchor::kCenter) {
        if (!child || !parent->addChild(child)) return;
        child->setPosition(at);
        if (anchorPoint != anchor::kCenter) child->setAnchorPoint(anchorPoint);
    };
    // Standby shows two plates, the player's from the standings on the left panel and the
    // opponent's from the siege manager, mirrored, on the right. A panel that does not exist yet
    // is passed over.
    if (getType() == SceneType::MultiCommandCenter && isStandby() && !isVisit()) {
        if (m_leftPanel) {
            auto* mine = plate(m_leftPanel, {m_leftPanel->getContentWidth() / 2 - 25, -8}, false);
            place(mine, standings().createTierInfoLabel(), {13, 6}, anchor::kLeft);
            place(mine, standings().createTierIconSprite(0.25f, 0.3f, {3, -8}), {0, 6});
        }
        if (m_rightPanel) {
            auto* theirs = plate(m_rightPanel, {25 + m_rightPanel->getContentWidth() / 2, -8}, true);
            const float width = theirs->getContentWidth();
            place(theirs, siege().createTierInfoLabel(), {width - 13, 6}, anchor::kRight);
            place(theirs, siege().createTierIconSprite(0.25f, 0.3f, {3, -8}), {width, 6});
        }
    } else if (isVisit() && m_topLayer) {
        auto* visited = plate(m_topLayer, {m_winSize.width / 2 - 42, 304}, false);
        place(visited, siege().createTierInfoLabel(), {13, 6}, anchor::kLeft);
        place(visited, siege().createTierIconSprite(0.25f, 0.3f, {3, -8}), {0, 6});
    }
}

void SceneMultiCommandCenter::releaseTierInfo() {
    for (Node* plate : m_tierPlates) plate->removeFromParent();
    m_tierPlates.clear();
}

// Switches the start button between its normal caption and a grey face with a countdown. Outside
// the own base, or before the button exists, it does nothing, so update may call it freely.
void SceneMultiCommandCenter::updateRewardResetLabel() {
    Widget* start = getMenuButton(BottomButton::SiegeStart);
    if (!start || m_mode != Mode::OwnBase) return;
    standings().updateRewardResetTime();
    const bool closed = standings().isRewardResetTime();
    for (Node* decoration : m_startDecorations) decoration->setVisible(!closed);
    if (!closed) {
        start->setColor(palette::kWhite);
        if (m_rewardResetLabel) m_rewardResetLabel->setVisible(false);
        return;
    }
    start->setColor(kClosedButton);
    // The label is made at the first settlement and afterwards only shown or hidden.
    if (!m_rewardResetLabel) {
        m_rewardResetLabel =
            kit::label(start, "", {.at = start->getContentCenter(), .size = 16, .box = {200, 100}, .z = 2});
    }
    // The rest comes in milliseconds, and whole hours are dropped: 754000 becomes 754 seconds,
    // shown as 12 : 34.
    const long long seconds = static_cast<long long>(standings().getRewardResetEnd_RemainTime() / 1000) % 3600;
    m_rewardResetLabel->setText(fmt::format("{} : {}\n{}", seconds / 60, seconds % 60, formatText(kSettling)));
    m_rewardResetLabel->setVisible(true);
}

void SceneMultiCommandCenter::updateFingerRig() {
    const AdventureTemplate* goal = guidedGoal();
    if (!goal) return;
    // The goal for starting points at slot 0 on the own base and slot 1 in standby; the standby
    // goal uses 1 and 2. Other grades leave the slot at -1 and show no finger.
    int slot = -1;
    if (goal->grade == kGuideToStart) slot = isStandby() ? 1 : 0;
    if (goal->grade == kGuideToStandby) slot = isStandby() ? 2 : 1;
    if (slot >= 0) showFingerAtAdventurePoint(slot);
}

// The intro scroll

void SceneMultiCommandCenter::runScrollView() {
    log("[SceneMultiCommandCenter::runScrollView]");
    // Without a pending intro, or without a field to scroll, only the finger is shown.
    if (!game().isFirstMultiCommandCenter() || !m_scrollView) return updateFingerRig();
    game().setFirstMultiCommandCenter(false);
    m_introScrollRunning = true;
    // Stays true after the scroll, unlike m_introScrollRunning, because buildScreen uses it to
    // tell that the layers still have to slide in.
    m_introScrolled = true;
    setHidePosLayer();
    // Starts at the right end, where the castle stands: a field of 1200 in a window of 568 gives
    // an offset of -632.
    m_scrollView->setContentOffset({-(m_fieldWidth - m_winSize.width), 0});
    m_scrollView->setTouchEnabled(false);
    runAction(act::sequence(act::delay(0), act::call([this] { onRunScrollViewMove(); }), act::delay(kIntroSeconds),
                            act::call([this] { onEndScrollViewMove(); })));
}

void SceneMultiCommandCenter::onRunScrollViewMove() {
    log("[SceneMultiCommandCenter::onRunScrollViewMove]");
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    const float arrowX = stage ? stage->towers[0].x : 0;
    // The first stage tower stops 120 short of the window's right edge. With a window of 568 and
    // the tower at 900 the target is -452, which shows it at x 448. Under construction the scroll
    // runs to the left end.
    const float target = isUnlockWarfare() ? m_winSize.width - arrowX - kIntroStopBeforeArrow : 0;
    m_scrollView->setContentOffsetInDuration({target, 0}, kIntroSeconds);
    // A visit has no Menus step to bring its layers in, so they are shown directly.
    if (isVisit()) return showAllLayers();
    __DoSceneEnterEvent();
}

void SceneMultiCommandCenter::onEndScrollViewMove() {
    log("[SceneMultiCommandCenter::onEndScrollViewMove]");
    m_introScrollRunning = false;
    // Touch comes back only if the scene is enabled at that moment; otherwise enableScene turns it
    // on, since the running flag is now off.
    if (m_scrollView) m_scrollView->setTouchEnabled(isEnable());
    // Restores the normal speed in case a touch had sped the intro up.
    Director::get().setGameSpeed(1);
    if (!game().isFirstMultiCommandCenter()) updateFingerRig();
}

void SceneMultiCommandCenter::setHidePosLayer() {
    hideTopLayer();
    HideBottomLayer();
    if (!isStandby()) return HideSideLayer();
    // In standby the side layers carry the two players' panels, which are wider than the menus.
    constexpr float kPanelOutOfView = 220;
    // The panels' layers may not exist at this point, so they are made here and are already out of
    // view when the standby screen is filled.
    if (!m_sideLeftLayer) m_sideLeftLayer = addChild(make<Layer>(), kBottomLayerZ);
    if (!m_sideRightLayer) m_sideRightLayer = addChild(make<Layer>(), kBottomLayerZ);
    m_sideLeftLayer->setPosition(-kPanelOutOfView, 0);
    m_sideRightLayer->setPosition(kPanelOutOfView, 0);
}

void SceneMultiCommandCenter::showAllLayers() {
    appearTopLayer();
    AppearBottomLayer();
    AppearSideLayer();
    if (m_mode == Mode::OwnBase) appearBtnAdviceAlways(true);
    // The entry events wait for the length of the slide, so that the next step does not start over
    // moving menus.
    scheduleOnce(kLayersSlideSeconds, [this] { onEndShowAllLayers(); });
}

void SceneMultiCommandCenter::onEndShowAllLayers() {
    log("[SceneMultiCommandCenter::onEndShowAllLayers]");
    __DoSceneEnterEvent();
}

// Handlers

void SceneMultiCommandCenter::onBack() {
    kit::goTo(SceneType::WorldMap);
}

void SceneMultiCommandCenter::onVillage() {
    kit::goTo(SceneType::MainLobby);
}

void SceneMultiCommandCenter::onMultiGate() {
    // A tap during the bounce is ignored, so the bounce is not started twice and the lobby is
    // entered once.
    if (!acceptsTaps() || !m_gate || m_gate->getRunningActionCount() > 0) return;
    kit::playClick();
    m_gate->runAction(
        act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call([this] { onVillage(); })));
}

void SceneMultiCommandCenter::onMultiSign() {
    if (!acceptsTaps() || !m_sign || m_sign->getRunningActionCount() > 0) return;
    kit::playClick();
    m_sign->runAction(
        act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1), act::call([this] { onVillage(); })));
}

void SceneMultiCommandCenter::onBattleInfo() {
    kit::open(PopupType::SiegeInfo);
}

void SceneMultiCommandCenter::onBottomMultiStart() {
    if (!passesTapGuard()) return;
    log("[SceneMultiCommandCenter::onBattleStart]");
    kit::playClick();
    // Marked as open before the checks, so even a tap that is turned away ends the just-opened
    // state that triggers the walk-in.
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kContentsGroup, kSiegeStartButton,
                                                                ContentsButtonState::Open);
    // During the settlement the tap ends here, before the guide's progress below is recorded.
    if (standings().isRewardResetTime()) return kit::showMessage(kSettlingNow);
    if (canBattleStart()) {
        // A siege started from this button is an ordinary one, so marks left from a rematch or a
        // revenge are cleared before an opponent is sought.
        siege().setRematch(false);
        siege().setRevenge(false);
        kit::goTo(SceneType::MultiFindUser);
    } else {
        kit::open(PopupType::SiegeStartWarning);
    }
    // Progress is recorded only while the finger is shown, and also when the warning popup was
    // opened instead of a battle.
    const AdventureTemplate* goal = hasFingerRig() ? guidedGoal() : nullptr;
    if (goal && goal->grade == kGuideToStart) cookies().setAdventurePoint(goal->points[1], 1);
    if (goal && goal->grade == kGuideToStandby) cookies().setAdventurePoint(goal->points[2], 2);
}

void SceneMultiCommandCenter::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return SceneBase::onKeyReleased(key);
    // As on every screen, the key waits out a fade: the one into a friendly siege has set the battle up already.
    if (isVisit()) {
        if (!isFading()) onEndVisit();
        return;
    }
    // In standby the key asks about giving the siege up instead of going back to the world map.
    if (isStandby()) return onStandbyGiveUp();
    if (!acceptsTaps()) return;
    kit::playClick();
    onBack();
}

// Touching a tower

void SceneMultiCommandCenter::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    // A touch during the intro does not cut it short but runs the rest at five times the speed.
    // Clearing the flag makes this happen once; onEndScrollViewMove sets the speed back.
    if (std::exchange(m_introScrollRunning, false)) Director::get().setGameSpeed(kSkippedIntroSpeed);
    if (hasDialogue()) {
        m_towerTouchAllowed = true;
        return;
    }
    if (!isEnable() || !m_scrollView || touches.empty() || !m_towerTouchAllowed) return;
    // Screen to field coordinates: with the field scrolled to -400, a touch at x 100 means x 500
    // on the field.
    tintTowers(touches.front().location - m_scrollView->getContentOffset(), true);
}

void SceneMultiCommandCenter::onTouchesEnded(const Touches& touches) {
    SceneBase::onTouchesEnded(touches);
    if (hasDialogue()) {
        m_towerTouchAllowed = true;
        return;
    }
    if (!isEnable() || !m_scrollView || touches.empty()) return;
    const Vec2 point = touches.front().location - m_scrollView->getContentOffset();
    // The pressed look lasts as long as the touch, wherever it is lifted: a finger that slid off a tower without
    // moving the field would otherwise leave it dark.
    tintTowers(point, false);
    if (m_towerTouchAllowed) {
        const bool unlocked = isUnlockWarfare();
        for (const auto& tower : TowerManager::sharedTowerManager()->getTowers()) {
            if (tower->isDie() || !tower->getTouchRect().contains(point)) continue;
            // The finished castle of an unlocked base and the castle under construction cannot be
            // opened; the search goes on to a tower that may lie beneath the same point.
            if (unlocked ? tower->row().isMultiCastle() : tower->row().isMultiConstructionCastle()) continue;
            kit::playClick();
            onTowerTouched(*tower);
            // One touch opens one tower, even where touch areas overlap.
            break;
        }
    }
    m_towerTouchAllowed = true;
}

void SceneMultiCommandCenter::onTouchesCancelled(const Touches&) {
    m_towerTouchAllowed = true;
}

void SceneMultiCommandCenter::tintTowers(Vec2 point, bool pressed) {
    for (const auto& tower : TowerManager::sharedTowerManager()->getTowers()) {
        if (tower->isDie()) continue;
        // Pressing darkens only the living towers under the point, castles excepted. Releasing
        // ignores the point and turns every living tower white.
        if (!pressed) {
            tower->setColor(palette::kWhite);
        } else if (!isCastle(*tower) && tower->getTouchRect().contains(point)) {
            tower->setColor(kPressedTower);
        }
    }
}

void SceneMultiCommandCenter::onTowerTouched(TowerBase& tower) {
    if (isVisit() || isStandby()) return kit::open(PopupType::OpponentDeck);
    // Before the siege is unlocked a tower only plays its animation and, if its row has one, its
    // dialogue.
    if (!isUnlockWarfare()) {
        tower.playSelectedAction();
        if (tower.row().dialogue_id > 0) showDialogue(tower.row().dialogue_id);
        return;
    }
    // The choice is stored before the popup opens. A tower that is not an arrow tower counts as
    // the cannon here, since castles were sorted out in onTouchesEnded.
    cookies().setSelectedTower(tower.row().isMultiArrow() ? kArrowTowerChoice : kCannonTowerChoice);
    kit::open(PopupType::TowerInfo);
}
