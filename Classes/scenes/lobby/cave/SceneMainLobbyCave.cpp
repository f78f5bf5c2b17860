/*
 * Builds the cave lobby and plays the walk to the fire that ends the prologue. initScene lays out
 * the background and the team, then starts the chain of entry steps inherited from the hub; the
 * menus are built by a step of that chain. isDue and perform handle the cave's own steps and pass
 * the others to SceneMainLobby. m_walkIn joins the two halves of the walk: perform starts it, and
 * update watches the units until they stand and the arrival dialogue opens. Closing that dialogue
 * clears the prologue flag and lets the chain move on.
 */
#include "scenes/lobby/cave/SceneMainLobbyCave.h"

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "net/platform/PushManager.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/lobby/hub/TeamTags.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "ui/SceneTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Skeleton.h"

using namespace engine;

namespace {

const SceneRow<SceneMainLobbyCave> kRow{SceneType::MainLobbyCave};

constexpr int kArrivalDialogue = 610105010;
constexpr int kWideTankClass = 11;

// One unit class's place at the fire. Where walkFrom is not zero, its sign must put the start
// behind the unit's back: negative for one facing right, positive for one facing left.
// updateWalkIn judges arrival by facesLeft and counts on this.
struct Seat {
    Vec2 at;  // From the middle of the screen's foot.
    bool facesLeft;
    int z;
    float scale;
    float walkFrom;  // Where the unit comes from after the prologue.
};

// By unit class, from 1.
constexpr std::array kSeats{
    Seat{{-59, 76}, false, 15, 0.93f, -100}, Seat{{80, 72}, true, 19, 0.93f, 115},
    Seat{{-95, 95}, false, 11, 0.93f, -100}, Seat{{-137, 87}, false, 13, 0.93f, -50},
    Seat{{-31, 104}, false, 6, 0.93f, -150}, Seat{{79, 95}, true, 8, 0.93f, 95},
    Seat{{150, 84}, true, 17, 1.03f, 0},
};

// The order is the priority, as each pass of the chain takes the first step that is due. WalkIn
// leads, so nothing else comes up before the prologue's walk is over. Steps not listed, such as
// Attendance and DefenceLog, do not occur in the cave.
std::vector<EntryStep> entrySteps() {
    using enum EntryStep;
    return {WalkIn,       FirstVisit,     Menus,          FirstVipLevel,  Notice,
            SpecialSale,  LimitedSale,    SiegeSeason,    ArenaSeason,    WorldBossSeason,
            LevelUp,      TankCollection, AdventureIntro, AdventureAlarm, AdventureFinished,
            ReservedPopup};
}

}  // namespace

SceneMainLobbyCave::SceneMainLobbyCave() : SceneMainLobby(entrySteps()) {}

void SceneMainLobbyCave::initScene() {
    log("SceneMainLobby::initScene()");
    PushManager::getInstance()->adbrixRetention("openCave");
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height - 20});
    SoundManager::getInstance()->playBgm(MusicId::Intro);
    // Fire, light and team share this group, so their z values order them against one another: the
    // fire at 10 is behind the seats from 11 up and in front of those at 6 and 8, and the light at
    // 21 lies over all of them. It must exist before initBG and initTeam.
    m_figures = kit::group(this, {}, 1);
    initBG();
    initTeam();
    // A visit ends here: the entry chain is not started, and the stage and continue-battle
    // settings are left alone.
    if (isVisit()) return initVisitTopMenu();

    // Comes after initTeam, since a walk-in that finds no moving units counts as finished at once.
    __DoSceneEnterEvent();
    StageManager::getInstance()->setScrollWidth(m_winSize.width);
    ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(false);
}

void SceneMainLobbyCave::releaseScene() {
    log("SceneMainLobby::releaseScene");
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    SceneBase::releaseScene();
}

void SceneMainLobbyCave::initBG() {
    const float fireX = m_winSize.width / 2 + 13;
    kit::image(this, "ui_nonpack/lobby_bg.png", m_winSize.center());
    kit::image(m_figures, "ui_nonpack/cave_fire.png", {.at = {fireX, 96.5f}, .z = 10});
    m_fire =
        kit::skeleton(m_figures, "main_fire_001_01", {.animation = "fire", .loop = true, .at = {fireX, 95}, .z = 10});
    // If the skeleton could not be made, the still picture added above remains as the fire.
    if (m_fire) {
        m_fire->setScale(0.7f);
        m_fire->setBlendFunc(blend::kAdditive);
    }

    auto* light = kit::image(m_figures, "ui_nonpack/cave_light.png", {.at = {fireX, 117}, .scale = 2, .z = 21});
    light->setOpacity(120);
    light->setBlendFunc(blend::kAdditive);
    // One pulse lasts a second. It ends at 120, the opacity set above, so the loop repeats without
    // a jump.
    light->runAction(act::repeatForever(act::sequence(act::fadeTo(0.5f, 255), act::fadeTo(0.5f, 120))));
    initHeaderBackground();
}

void SceneMainLobbyCave::initTeam() {
    const ItemDataTankPtr tank = shownTank();
    // Without a row there is no turret, and the tank is not read for its level.
    if (const TankTemplate* row = rowOf(tank)) initTurret(*row, tank->m_level);
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) initUnit(unitClass);
}

// The background in m_figures stays, so initTeam can fill the seats again. m_units points to the
// same nodes as m_team and has to be emptied with it, or updateWalkIn would follow removed units.
void SceneMainLobbyCave::releaseTeam() {
    for (Node* node : std::exchange(m_team, {})) node->removeFromParent();
    m_units = {};
}

// Adds three nodes, the hidden tank, the turret picture and the tag, and puts all of them in
// m_team so that releaseTeam finds them. On a screen 480 wide the turret stands at x 126, or at
// 116 for the wide class.
void SceneMainLobbyCave::initTurret(const TankTemplate& row, int level) {
    const Vec2 at{m_winSize.width / 2 - (row.class_ == kWideTankClass ? 124 : 114), 204};
    // The machine itself stays out of sight: the cave shows its turret in its place.
    auto* tank = m_figures->addChild(HumanTank::create(), 8);
    tank->initHumanTank(m_figures, {.kind = static_cast<TankKind>(row.class_), .m_level = level, .position = at},
                        false);
    tank->setVisible(false);
    m_team.push_back(tank);
    m_team.push_back(
        kit::image(m_figures, fmt::format("ui_nonpack/cave_turret_{:02}.png", row.class_), {.at = at, .z = 4}));
    m_team.push_back(m_figures->addChild(makeTankTag(row, level), 5));
    m_team.back()->setPosition(at + Vec2{-10, 54});
}

// Expects a class from 1 to kHeroClassCount, as the table counts from 0. On a screen 480 wide,
// class 1 stands at 240 - 59 = 181.
Vec2 SceneMainLobbyCave::placeOf(int unitClass) const {
    return kSeats[unitClass - 1].at + Vec2{m_winSize.width / 2, 0};
}

// A class without a unit leaves its seat empty, and updateWalkIn skips it.
void SceneMainLobbyCave::initUnit(int unitClass) {
    const Seat& seat = kSeats[unitClass - 1];
    const ItemDataUnitPtr owned = shownUnit(unitClass);
    CharacterBase* unit =
        owned ? addFigure(m_figures, owned->m_templateId, placeOf(unitClass), seat.z, seat.facesLeft) : nullptr;
    if (!unit) return;
    m_units[unitClass] = unit;
    m_team.push_back(unit);
    unit->setScale(seat.scale);
    unit->addChild(makeUnitTag(unit->row(), owned.get(), true), 100)
        ->setPositionY((unit->getHeight() + 10) * seat.scale);

    // In the prologue the unit starts away from its seat, class 1 for example 100 to the left, and
    // is already moving when the scene appears. On a visit it stands in place whatever the flag
    // says.
    const bool walks = !isVisit() && GameDataManager::sharedGameDataManager()->isPrologue();
    if (walks) unit->setPositionX(unit->getPositionX() + seat.walkFrom);
    unit->playAction(walks ? ActionType::Move : ActionType::Stand);
}

void SceneMainLobbyCave::update(float dt) {
    if (currentStep() == EntryStep::WalkIn && m_walkIn == WalkIn::Walking) updateWalkIn();
    SceneMainLobby::update(dt);
    if (m_fire) m_fire->update(dt);
}

// The units move by their own action; this only watches for those that have gone past their seats.
// When none is moving any more, the tutorial ends and the dialogue opens.
void SceneMainLobbyCave::updateWalkIn() {
    bool anyWalking = false;
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        CharacterBase* unit = m_units[unitClass];
        if (!unit || unit->getNowActionType() != ActionType::Move) continue;
        const float past = unit->getPositionX() - placeOf(unitClass).x;
        // Past the seat means a positive distance for a unit walking right and a negative one for
        // a unit walking left. At -3 the class 1 unit walks on; at +2 it is put back exactly on
        // its seat. A distance of 0 is not yet past, so class 7, which starts on its seat, first
        // takes a step.
        if (kSeats[unitClass - 1].facesLeft ? past < 0 : past > 0) {
            unit->setPosition(placeOf(unitClass));
            unit->playAction(ActionType::Stand);
        } else {
            anyWalking = true;
        }
    }
    if (anyWalking) return;
    // The prologue flag stays set until the dialogue closes, so this state is what keeps the next
    // frame from opening the dialogue again.
    m_walkIn = WalkIn::Finished;
    GameDataManager::sharedGameDataManager()->setTutorialEnd(true);
    showDialogue(kArrivalDialogue);
}

void SceneMainLobbyCave::onTouchesEnded(const Touches& touches) {
    if (!isEnable()) return;
    SceneBase::onTouchesEnded(touches);
    // Units answer a tap only when the entry chain has nothing left to do, so a greeting does not
    // cut into a step.
    CharacterBase* unit = currentStep() == EntryStep::None ? unitAt(touches.front().location) : nullptr;
    if (!unit) return;
    kit::playClick();
    greet(unit);
}

bool SceneMainLobbyCave::isDue(EntryStep step) {
    return step == EntryStep::WalkIn ? GameDataManager::sharedGameDataManager()->isPrologue()
                                     : SceneMainLobby::isDue(step);
}

void SceneMainLobbyCave::perform(EntryStep step) {
    // The step stays due for the whole prologue, so the chain may arrive here again during the
    // walk. The state test keeps it from starting twice.
    if (step == EntryStep::WalkIn && m_walkIn == WalkIn::NotStarted) {
        TemplateManager::sharedTemplateManager()->releaseTutorialSetupTemplates();
        TemplateManager::sharedTemplateManager()->releaseTutorialSequenceTemplates();
        m_walkIn = WalkIn::Walking;
    } else if (step == EntryStep::Menus && !m_menusBuilt) {
        initMenus(false);
        auto* game = GameManager::sharedGameManager();
        // The flag is read before it is cleared. On the first time the layers are hidden before
        // presentMenus runs.
        if (game->isFirstMainLobbyCave()) hideAllLayers();
        game->setFirstMainLobbyCave(false);
        presentMenus();
    } else {
        SceneMainLobby::perform(step);
    }
}

// Called by hideDialogue before the chain is asked again. With the flag cleared, WalkIn is no
// longer due and the chain passes on to the next step.
void SceneMainLobbyCave::onDialogueClosed() {
    if (GameDataManager::sharedGameDataManager()->isPrologue())
        GameDataManager::sharedGameDataManager()->setPrologue(false);
}
