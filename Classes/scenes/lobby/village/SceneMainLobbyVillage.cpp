/*
 * Builds a village wider than the screen inside a scroll view and runs the entry steps over it.
 * The tank, the units and the scenery are children of m_ground, which scrolls, and update moves
 * them each frame. __DoSceneEnterEvent drives the chain of steps, with isDue and perform adding
 * this scene's own cases; the walk-in and the opening sweep call it again when the chain may go
 * on. A finger that did not scroll becomes a tap in village coordinates. Another player's village
 * is only shown: it has no entry chain and no scrolling.
 */
#include "scenes/lobby/village/SceneMainLobbyVillage.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/towers/TowerVillageBuilding.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/rewards/EventManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/lobby/hub/TeamTags.h"
#include "templates/CharacterTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneMainLobbyVillage> kRow{SceneType::MainLobbyVillage};

constexpr TextId kSiegeSettling{720000015};

// The team starts this far to the left of its places: the tank, whose place is at 376, sets out
// from 115.
constexpr float kWalkInDistance = 261;
constexpr float kIntroEndOffset = -261;
constexpr float kVisitOffset = -250;
constexpr float kVillagersOffset = -773;
constexpr float kDeadMargin = 50;
constexpr float kSkippedIntroSpeed = 5;
constexpr int kShortcutToVillagers = 6;

constexpr Vec2 kTankPlace{376, 88};
constexpr Vec2 kTankTagOffset{-10, 140};
constexpr Vec2 kNumenPlace{750, 91};

// Where a unit stands, or where it ends up after the walk-in. tagLift is added to the unit's
// height to place its tag.
struct Stand {
    Vec2 at;
    bool facesLeft;
    int z;
    float tagLift;
};

// By unit class, from 1.
constexpr std::array kStands{
    Stand{{519, 77}, false, 5, 10}, Stand{{578, 81}, true, 4, 10},  Stand{{449, 77}, false, 5, 10},
    Stand{{484, 81}, false, 4, 10}, Stand{{413, 79}, false, 4, 10}, Stand{{700, 81}, true, 4, 20},
    Stand{{629, 77}, true, 5, 20},
};

struct Cloud {
    std::string_view picture;
    float x;
    float returnX;  // Behind the cliff, so that the jump is not seen.
};

// m_clouds keeps the pictures in the same order, so updateClouds finds each cloud's returnX by
// index.
constexpr std::array kClouds{
    Cloud{"main_village_02.png", 578, 250},
    Cloud{"main_village_03.png", 931, 299},
    Cloud{"main_village_03.png", 274, 299},
    Cloud{"main_village_02.png", -79, 250},
};
constexpr float kCloudSpeed = 10;
// The left edges of the ground pictures. The file numbers start at 1, so index 1 is
// main_village_bg_2.png at 205.5.
constexpr std::array<float, 3> kTileX{0, 205.5f, 773.5f};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Asked for again in releaseScene, so the name has to stay the same while the scene lives, or
// another sheet would be removed than the one added.
std::string villageSheet() {
    return EventManager::sharedEventManager()->getVillageFileName();
}

std::vector<EntryStep> entrySteps() {
    using enum EntryStep;
    return {WalkIn,      FirstVisit,     Menus,          Tutorial,          FirstVipLevel,   Notice,  SpecialSale,
            LimitedSale, Attendance,     SiegeSeason,    ArenaSeason,       WorldBossSeason, LevelUp, TankCollection,
            DefenceLog,  AdventureIntro, AdventureAlarm, AdventureFinished, ReservedPopup};
}

}  // namespace

SceneMainLobbyVillage::SceneMainLobbyVillage() : SceneMainLobby(entrySteps()) {}

void SceneMainLobbyVillage::initScene() {
    // The scene is left before anything is built. That is why update, onTouchesEnded and
    // refreshScene test m_ground, and enableScene and disableScene test m_scrollView.
    if (ChapterScenarioManager::sharedInstance()->hasChapterScenarioByScenetype(ownType())) {
        return kit::goTo(SceneType::ChapterScenario);
    }
    log("SceneMainLobbyVillage::initScene()");
    PushManager::getInstance()->adbrixRetention("openVillage");
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    SpriteFrameCache::get().addSheet(villageSheet());
    SoundManager::getInstance()->playBgm(MusicId::Intro);

    // Read before the scroll view exists, because its scroll handler overwrites the saved offset.
    const float lastOffset = game().getMainLobbyVillageScrollOffset();
    initScrollView();
    // Needs the scroll view's container, and gives the background, the tank and the units the
    // layer they are added to.
    initLayer();
    initBG();
    initTree();
    initTeamTank();
    for (int unitClass = kHeroClassCount; unitClass >= 1; --unitClass) initTeamUnit(unitClass);
    // A visit stops here, with a fixed view and without the numen, the villagers and the entry
    // steps.
    if (isVisit()) {
        initVisitTopMenu();
        m_scrollView->setContentOffset({kVisitOffset, 0});
        return m_scrollView->setTouchEnabled(false);
    }

    initNumen();
    initNpcs();
    initMultiGate();
    m_scrollView->setContentOffset({lastOffset, 0});
    // Comes after the saved offset is restored, because the opening sweep sets an offset of its
    // own, which the restored one would otherwise replace.
    __DoSceneEnterEvent();
    showAdventureFinger();
    ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
}

void SceneMainLobbyVillage::releaseScene() {
    log("SceneMainLobbyVillage::releaseScene");
    // Buildings and characters are deleted before the shared resources and skeleton data are
    // released, so that no figure outlives what it is drawn from.
    TowerManager::sharedTowerManager()->delAll();
    CharacterManager::sharedCharacterManager()->delAllHumanCharacters();
    CharacterResourceManager::getInstance()->release();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    SpriteFrameCache::get().removeSheet(villageSheet());
    SceneBase::releaseScene();
}

void SceneMainLobbyVillage::enableScene() {
    log("[SceneMainLobbyVillage::enableScene]");
    SceneHub::enableScene();
    // Enabling the scene must not give back the scrolling that initScene took away for a visit.
    if (m_scrollView) m_scrollView->setTouchEnabled(!isVisit());
}

void SceneMainLobbyVillage::disableScene() {
    log("[SceneMainLobbyVillage::disableScene]");
    SceneHub::disableScene();
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
}

void SceneMainLobbyVillage::initScrollView() {
    m_scrollView = addChild(make<ScrollView>(m_winSize), 1);
    m_scrollView->setContainerSize({kWidth, m_winSize.height});
    m_scrollView->setDirection(ScrollView::Direction::Horizontal);
    m_scrollView->setBounceable(false);
    m_scrollView->scrollViewDidScroll = [this] {
        // The finger that scrolled must not count as a tap when it lifts. update allows taps again
        // once the touch is no longer moving the view.
        m_tapAllowed = false;
        // Another player's village must not move the player's own.
        if (!isVisit()) game().setMainLobbyVillageScrollOffset(m_scrollView->getContentOffset().x);
    };
    StageManager::getInstance()->setScrollWidth(kWidth);
}

void SceneMainLobbyVillage::initLayer() {
    auto* ground = m_scrollView->getContainer()->addChild(make<Layer>(), 28);
    m_ground = ground;
    TowerManager::sharedTowerManager()->setGroundLayer(ground);
    CharacterManager::sharedCharacterManager()->setCharacterLayer(ground);
    NetworkManager::sharedNetworkManager()->requestRewardResetTime();
}

void SceneMainLobbyVillage::initBG() {
    initHeaderBackground();
    kit::image(this, "main_village_01.png", {.at = {m_winSize.width / 2, 320}, .anchor = anchor::kTop});
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        m_clouds[i] =
            kit::image(m_ground, kClouds[i].picture, {.at = {kClouds[i].x, 183}, .anchor = anchor::kBottomLeft});
    }
    // The tiles get z 1 and the clouds no z of their own, so a cloud can jump back unseen behind
    // the tiles.
    for (std::size_t i = 0; i < kTileX.size(); ++i) {
        kit::image(m_ground, fmt::format("main_village_bg_{}.png", i + 1),
                   {.at = {kTileX[i], 0}, .anchor = anchor::kBottomLeft, .z = 1});
    }
    auto* frame = kit::image(this, "ui_nonpack/bg_black_frame.png", {.at = m_winSize.center(), .z = 2});
    // Width and height are scaled separately, so the frame covers a window of any proportions.
    frame->setScale(m_winSize.width / frame->getContentWidth(), m_winSize.height / frame->getContentHeight());
}

void SceneMainLobbyVillage::initTeamTank() {
    const ItemDataTankPtr owned = shownTank();
    const TankTemplate* row = rowOf(owned);
    // Without a template row there is no tank, and updateTeam and updateWalkIn test m_tank for
    // that.
    if (!row) return;
    const bool walks = !isVisit() && game().isGainVillageDirect();
    const Vec2 at = kTankPlace - Vec2{walks ? kWalkInDistance : 0, 0};
    m_tank = m_ground->addChild(HumanTank::create(), 4);
    m_tank->initHumanTank(
        m_ground, {.kind = static_cast<TankKind>(row->class_), .m_level = owned->m_level, .position = at}, false);
    // updateWalkIn moves the tank only while it plays this animation.
    if (walks) m_tank->playTankAni(TankAniType::MoveFront);
    m_tankTag = m_ground->addChild(makeTankTag(*row, owned->m_level), 5);
    m_tankTag->setPosition(at + kTankTagOffset);
}

void SceneMainLobbyVillage::initTeamUnit(int unitClass) {
    const ItemDataUnitPtr owned = shownUnit(unitClass);
    // In the player's own village a class without a unit still gets a figure, made from the
    // class's character id; on a visit its place stays empty.
    if (!owned && isVisit()) return;
    // Class 1 takes the first stand, at 519, and class 7 the last, at 629. kStands needs an entry
    // for each class up to kHeroClassCount.
    const Stand& stand = kStands[unitClass - 1];
    const bool walks = !isVisit() && game().isGainVillageDirect();
    // A walking unit faces right, the way it goes, even if its stand faces left; updateWalkIn
    // turns it on arrival.
    CharacterBase* unit = addFigure(
        m_ground,
        owned ? owned->m_templateId : TemplateManager::sharedTemplateManager()->getCharacterHumanID(unitClass),
        stand.at - Vec2{walks ? kWalkInDistance : 0, 0}, stand.z, stand.facesLeft && !walks);
    if (!unit) return;
    m_units[unitClass] = unit;
    unit->addChild(makeUnitTag(unit->row(), owned.get(), false), 100)->setPositionY(unit->getHeight() + stand.tagLift);
    if (walks) unit->playAction(ActionType::Move);
}

void SceneMainLobbyVillage::initNumen() {
    const ItemDataUnitPtr numen = ItemDataManager::sharedItemDataManager()->getSelectedNumenItemData();
    const CharacterTemplate* row =
        numen ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(numen->m_templateId) : nullptr;
    // With no numen selected, or no template for it, there is no figure, and the hit test in onTap
    // allows for null.
    if (!row) return;
    m_numen = addFigure(m_ground, row->id, kNumenPlace, 3, true);
    // The companion stands on the same spot with z 2 against the numen's 3, so it is drawn behind.
    if (row->isFreyr()) {
        const int boar = TemplateManager::sharedTemplateManager()->getCharacterBossIDByBossType(
            static_cast<int>(BossClass::Gullinbursti));
        m_numenCompanion = addFigure(m_ground, boar, kNumenPlace, 2, true);
    }
}

void SceneMainLobbyVillage::update(float dt) {
    if (!m_ground) return SceneBase::update(dt);
    SceneMainLobby::update(dt);
    updateTeam(dt);
    updateClouds(dt);
    TowerManager::sharedTowerManager()->update(dt);
    if (!m_scrollView->isTouchMoved()) m_tapAllowed = true;
    IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->update(dt);
    updateReward(dt);
    updateRewardResetLabel(BottomButton::Siege, *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager(),
                           kSiegeSettling, false);
}

void SceneMainLobbyVillage::updateTeam(float dt) {
    if (m_tank) m_tank->update(dt);
    stepFigure(m_numen, dt);
    stepFigure(m_numenCompanion, dt);
    updateNpcs(dt);
    if (m_walkIn == WalkIn::Running) updateWalkIn(dt);
}

// Moves the tank itself, but only watches the units for the moment they pass their places. The
// walk-in ends in the first frame that finds the tank no longer moving and each existing unit in
// Stand. The frame in which the tank arrives still counts as walking.
void SceneMainLobbyVillage::updateWalkIn(float dt) {
    bool allStanding = true;
    if (m_tank && m_tank->getTankAniType() == TankAniType::MoveFront) {
        allStanding = false;
        // The step is cut at the tank's place: from 375, a step of 3 ends at 376 and not at 378,
        // so the test below is met exactly there.
        m_tank->setPositionX(std::min(
            m_tank->getPositionX() + TemplateManager::sharedTemplateManager()->getMultiTankSpeed() * dt, kTankPlace.x));
        // The tag is a child of the ground and not of the tank, so it has to be moved along.
        m_tankTag->setPosition(m_tank->getPosition() + kTankTagOffset);
        if (m_tank->getPositionX() >= kTankPlace.x) m_tank->playTankAni(TankAniType::Stand);
    }
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        CharacterBase* unit = m_units[unitClass];
        const Stand& stand = kStands[unitClass - 1];
        if (unit && unit->getNowAniType() == AniType::Move && unit->getPositionX() > stand.at.x) {
            unit->setFaceRight(!stand.facesLeft);
            unit->playAction(ActionType::Stand);
            greet(unit);
        }
        // Tested after the greeting, so if greet starts another animation, the walk-in waits until
        // the unit is back in Stand.
        if (unit && unit->getNowAniType() != AniType::Stand) allStanding = false;
    }
    if (!allStanding) return;
    // Cleared before the chain goes on. Still set, it would make WalkIn due again and keep touches
    // blocked.
    game().setGainVillageDirect(false);
    m_walkIn = WalkIn::Finished;
    __DoSceneEnterEvent();
}

void SceneMainLobbyVillage::updateClouds(float dt) {
    for (std::size_t i = 0; i < kClouds.size(); ++i) {
        const float x = m_clouds[i]->getPositionX() + kCloudSpeed * dt;
        // A cloud returns to its returnX and not to its start: the first begins at 578 but comes
        // back at 250.
        m_clouds[i]->setPositionX(x > kWidth + 1 ? kClouds[i].returnX : x);
    }
}

// A second to look at the villagers, and a second to sweep to the team.
void SceneMainLobbyVillage::runVillageScrollView() {
    // Both the WalkIn and the Menus step can come here. The flag is cleared at once, so the sweep
    // runs a single time, and a later Menus step builds the menus instead.
    if (!game().isFirstMainLobbyVillage()) return;
    game().setFirstMainLobbyVillage(false);
    m_introSkippable = true;
    hideAllLayers();
    // The lowest offset there is: the right edge of the village meets the right edge of the
    // window.
    m_scrollView->setContentOffset({m_winSize.width - kWidth, 0});
    m_scrollView->setTouchEnabled(false);
    scheduleOnce(1, [this] {
        m_scrollView->setContentOffsetInDuration({kIntroEndOffset, 0}, 1);
        __DoSceneEnterEvent();
    });
    // Falls at the end of the sweep, which starts after one second and lasts one. The speed goes
    // back to 1 because a touch may have raised it.
    scheduleOnce(2, [this] {
        m_introSkippable = false;
        // The scene may have been disabled during the sweep, so scrolling comes back only if it is
        // enabled now.
        m_scrollView->setTouchEnabled(isEnable());
        Director::get().setGameSpeed(1);
    });
}

void SceneMainLobbyVillage::showAdventureFinger() {
    const AdventureTemplate* goal = currentGoal();
    if (!goal || goal->shortcut != 0 || goal->shortcut_flag != kShortcutToVillagers) return;
    // The view moves to the villagers only if a finger was really shown; otherwise the restored
    // offset stays.
    if (showFingerAtAdventurePoint(0, m_scrollView->getContainer()))
        m_scrollView->setContentOffset({kVillagersOffset, 0});
}

void SceneMainLobbyVillage::onTouchesBegan(const Touches& touches) {
    if (!isEnable() || game().isGainVillageDirect()) return;
    SceneBase::onTouchesBegan(touches);
    // The first touch during the sweep raises the speed and clears the flag, so further touches
    // change nothing.
    if (std::exchange(m_introSkippable, false)) Director::get().setGameSpeed(kSkippedIntroSpeed);
}

void SceneMainLobbyVillage::onTouchesEnded(const Touches& touches) {
    if (!isEnable() || !m_ground) return;
    SceneBase::onTouchesEnded(touches);
    // Read and set back to true in one step, before the returns below, so that a scroll spoils
    // only its own tap.
    const bool scrolled = !std::exchange(m_tapAllowed, true);
    if (scrolled || m_removeDialogue || game().isGainVillageDirect() || currentStep() != EntryStep::None) return;

    const Vec2 point = touches.front().location;
    // Touches within 50 of the left or right edge are ignored. Subtracting the offset turns a
    // screen point into a village point: at offset -250, a tap at x 300 falls on 550.
    if (point.x >= kDeadMargin && point.x <= m_winSize.width - kDeadMargin)
        onTap(point - m_scrollView->getContentOffset());
}

void SceneMainLobbyVillage::onTap(Vec2 point) {
    const auto isHit = [point](const CharacterBase* figure) { return figure && figure->getRect().contains(point); };
    // The first hit wins, so a unit is greeted before a numen on the same spot, and both come
    // before the villagers and the tree.
    for (CharacterBase* figure : {unitAt(point), m_numen, m_numenCompanion}) {
        if (isHit(figure)) return greet(figure);
    }
    // On a visit the figures still greet, but nothing beyond them can be opened.
    if (isVisit()) return;
    for (VillageNpc& npc : m_npcs) {
        if (isHit(npc.figure)) return onNpcFigure(npc);
    }
    if (m_treeTower && m_treeTower->getRect().contains(point))
        openRewards(static_cast<int>(IntegratedRewardType::IdunTree));
}

void SceneMainLobbyVillage::refreshScene(RefreshCode code, RefreshData* data) {
    if (!m_ground) return;
    switch (code) {
        case RefreshCode::ServerChosen: return kit::goTo(SceneType::Title);
        case RefreshCode::VipShopOpened: return refreshVIPShopNPC();
        case RefreshCode::EnterActionContinues:
            // The level-up popup that the chain queued goes on with it when it is gone; going on now as well would
            // queue the next step's popup twice.
            if (!PopupManager::sharedPopupManager()->isQueuedPopup(PopupType::LevelUp)) __DoSceneEnterEvent();
            return;
        default: return SceneMainLobby::refreshScene(code, data);
    }
}

bool SceneMainLobbyVillage::isDue(EntryStep step) {
    if (step == EntryStep::WalkIn) return game().isGainVillageDirect();
    if (step != EntryStep::Tutorial) return SceneMainLobby::isDue(step);
    auto* cookies = CookieManager::sharedCookieManager();
    // Asking about this step uses it up: the cookie's value moves to m_sceneEnterValue and the
    // cookie is reset, so afterwards the value is found only in the member.
    m_sceneEnterValue = cookies->getTutorialType();
    cookies->resetTutorialType();
    return m_sceneEnterValue != 0;
}

void SceneMainLobbyVillage::perform(EntryStep step) {
    if (step == EntryStep::WalkIn && m_walkIn == WalkIn::NotStarted) {
        // Set before the sweep begins, so the walk-in cannot be started twice; from now on
        // updateTeam calls updateWalkIn.
        m_walkIn = WalkIn::Running;
        runVillageScrollView();
    } else if (step == EntryStep::Menus && game().isFirstMainLobbyVillage()) {
        // On the first entry the sweep takes the place of the menus here, and its scheduled call
        // continues the chain.
        runVillageScrollView();
    } else if (step == EntryStep::Menus && !m_menusBuilt) {
        initMenus(NewObjectManager::sharedInstance()->GetContentsButtonStatus(
                      0, static_cast<int>(BottomButton::Siege)) == ContentsButtonState::Open);
        presentMenus();
    } else {
        SceneMainLobby::perform(step);
    }
}

void SceneMainLobbyVillage::openReserved(PopupType type) {
    if (type != PopupType::Friend) return SceneMainLobby::openReserved(type);
    // The friends come back with the list: its reply is asked for by no list kind, so it reaches no popup by itself.
    notifications::observe(this, kResponseFriendList, [this](const std::any& payload) {
        // The observer removes itself first, so a later friend list does not open the popup again.
        notifications::remove(this, kResponseFriendList);
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing; that and an empty text open nothing.
        const auto* text = std::any_cast<std::string>(&payload);
        if (text && !text->empty()) kit::open(PopupType::Friend);
    });
    // Sent after the observer is in place, so the reply cannot come unheard. The chain then goes
    // on without waiting for it.
    NetworkManager::sharedNetworkManager()->requestFriendList();
    __DoSceneEnterEvent();
}
