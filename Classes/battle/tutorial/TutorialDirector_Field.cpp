// The field on which a tutorial begins.
#include "battle/machine/HumanTank.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerManager.h"
#include "battle/tutorial/TutorialDirector.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "templates/battle/TutorialSetupTemplate.h"

using namespace engine;

namespace {

constexpr int kPlayersTeam = 1;
constexpr int kFromParty = 1;
constexpr float kTankY = 60;
constexpr int kTankZ = 78;

enum class Facing { Right = 1, Left = 2 };
enum class CameraPlace { LeftEnd = 0, RightEnd = 1, AtPosition = 2 };

// The row gives x directly, while y follows from its line.
Vec2 positionOf(const TutorialSetupTemplate& row) {
    return {static_cast<float>(row.pos), CharacterManager::getLineHeight(row.line)};
}

CharacterBase* createAt(const TutorialSetupTemplate& row, int templateId, int level) {
    return CharacterManager::sharedCharacterManager()->createCharacterAtLine(
        {.templateId = templateId, .level = level, .humanTeam = row.team == kPlayersTeam},
        {.position = positionOf(row), .lane = row.line, .drawOrder = UtilGame::getDrawOrderUnit(row.line)});
}

// A boss-mode stage makes its boss through createUndeadBoss and then moves it to the row's place.
// Elsewhere the boss is an ordinary character of the row's team, which is then registered as the
// boss.
void placeBoss(const TutorialSetupTemplate& row) {
    CharacterManager* units = CharacterManager::sharedCharacterManager();
    UtilGame::doPreloadingCharacter(row.template_id);
    if (StageManager::getInstance()->isStageModeTypeBoss()) {
        if (CharacterBase* boss = units->createUndeadBoss(row.template_id, row.lv)) boss->setPosition(positionOf(row));
    } else if (CharacterBase* boss = createAt(row, row.template_id, row.lv)) {
        units->setBossCharacter(boss);
    }
}

// The height at which a tower stands, by its kind; the first match decides. A swamp, for instance,
// passes the first two tests and gets 60 on an Alfheim map and 70 on others, and 70 is also the
// height of any kind not named here.
float groundOf(const TowerTemplate& tower) {
    if (tower.isGimmickBigBomb() || tower.isGimmickPoisonBomb() || tower.isMissileShield()) return 65;
    if (tower.isTower() || tower.isGimmickLotus() || tower.isGimmickFireInsect() || tower.isGimmickCienaga() ||
        tower.isGimmickLava()) {
        return 80;
    }
    const bool pool = tower.isGimmickPoison() || tower.isGimmickSwamp();
    return pool && StageManager::getInstance()->isMapTypeAlfheim() ? 60 : 70;
}

void placeTower(const TutorialSetupTemplate& row) {
    const TowerTemplate* tower = TemplateManager::sharedTemplateManager()->findTowerTemplate(row.template_id);
    if (!tower) return;
    TowerInitData data;
    data.templateId = tower->id;
    data.position = {static_cast<float>(row.pos), groundOf(*tower)};
    TowerManager::sharedTowerManager()->createTower(data, TowerManager::getSingleDrawOrder(tower));
}

}  // namespace

void TutorialDirector::buildField() {
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getTutorialSetupTemplates())
        applySetup(*row);
    buildStage();  // A script that names no stage is played on the current one.
}

// Rows take effect in the order they are read, and some need what earlier ones made: a tank row
// does nothing while there is no ground layer, and a camera row nothing while there is no scroll
// view.
void TutorialDirector::applySetup(const TutorialSetupTemplate& row) {
    const TemplateManager* tables = TemplateManager::sharedTemplateManager();
    switch (TutorialSetupKind{row.type}) {
        case TutorialSetupKind::Stage:
            if (const StageTemplate* stage = tables->findStageTemplate(row.template_id)) {
                // The named stage becomes the current one before the layers are built, so that
                // they are built for it.
                StageManager::getInstance()->initStage(stage);
                buildStage();
            }
            return;
        case TutorialSetupKind::Unit: return placeUnit(row);
        case TutorialSetupKind::Tank:
            if (const TankTemplate* tank = tables->findTankTemplate(row.template_id)) {
                initTutorialTank(*tank, row.lv, static_cast<float>(row.pos));
            }
            return;
        case TutorialSetupKind::Boss: return placeBoss(row);
        case TutorialSetupKind::Camera: return placeCamera(row);
        case TutorialSetupKind::Preload: return UtilGame::doPreloadingCharacter(row.template_id);
        case TutorialSetupKind::UnitSlotLock: return lockSlot(row);
        case TutorialSetupKind::Tower: return placeTower(row);
    }
}

// Builds the layers once. When the ground already exists the call does nothing, which lets
// buildField call it after every script.
void TutorialDirector::buildStage() {
    if (m_scene.getGroundLayer()) return;
    m_scene.initLayer();
    m_scene.initBackground();
    m_scene.initScrollViewPos();
}

// A row either names its unit outright or, with kind 1, takes the player's own unit from deck slot
// class_, at the level the player has raised it to. With class_ 3 that is the unit selected for
// slot 3.
void TutorialDirector::placeUnit(const TutorialSetupTemplate& row) {
    int templateId = row.template_id;
    int level = row.lv;
    if (row.kind == kFromParty) {
        const ItemDataUnitPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(row.class_);
        templateId = owned ? owned->m_templateId : 0;
        if (owned) level = owned->m_level;
    }
    // Noted before the return below, so an empty party slot is entered as 0. The slot's lock is
    // not touched here; slots begin locked until lockSlot opens them.
    if (row.class_ > 0 && hasSlot(row.class_)) m_slots[row.class_].unitId = templateId;
    if (templateId == 0) return;

    UtilGame::doPreloadingCharacter(templateId);
    CharacterBase* unit = createAt(row, templateId, level);
    const Facing facing{row.direction};
    // A direction other than 1 or 2 leaves the unit facing as it was created.
    if (unit && (facing == Facing::Right || facing == Facing::Left)) unit->setFaceRight(facing == Facing::Right);
}

// The camera's x is the offset of the scrolled field, so looking further right means a more
// negative value: a pos of 400 becomes -400, and the right end is the whole hidden width, negated.
void TutorialDirector::placeCamera(const TutorialSetupTemplate& row) {
    if (!m_scene.m_scrollView) return;
    switch (CameraPlace{row.class_}) {
        case CameraPlace::LeftEnd: return m_scene.placeCamera(0);
        case CameraPlace::RightEnd: return m_scene.placeCamera(-m_scene.getHiddenWidth());
        case CameraPlace::AtPosition: return m_scene.placeCamera(-static_cast<float>(row.pos));
    }
}

// Kind 0 opens the slot and gives it the row's unit. Any other kind locks it and keeps the unit id
// it had.
void TutorialDirector::lockSlot(const TutorialSetupTemplate& row) {
    if (!hasSlot(row.class_)) return;
    DeckSlot& slot = m_slots[row.class_];
    slot.locked = row.kind != 0;
    if (!slot.locked) slot.unitId = row.template_id;
}

// A campaign stage uses the scene's own tank and takes just x from the script, so the level is
// ignored there. Other stages build one of the row's class and level and register it with the
// CharacterManager, which is where the EndTutorial step looks for it.
void TutorialDirector::initTutorialTank(const TankTemplate& row, int level, float x) {
    Layer* ground = m_scene.getGroundLayer();
    if (!ground) return;

    if (StageManager::getInstance()->isStageTypeSingle()) {
        m_scene.initHumanTank();
        if (m_scene.m_tank) m_scene.m_tank->setPositionX(x);
    } else {
        HumanTank* tank = HumanTank::create();
        tank->setGameScene(&m_scene);
        tank->initHumanTank(ground, {.kind = TankKind{row.class_}, .m_level = level, .position = {x, kTankY}}, true);
        m_scene.m_tank = ground->addChild(tank, kTankZ);
        CharacterManager::sharedCharacterManager()->setHumanTank(tank);
    }
    // The tank stays hidden until a SpawnTank step shows it.
    if (m_scene.m_tank) m_scene.m_tank->showTank(false);
}
