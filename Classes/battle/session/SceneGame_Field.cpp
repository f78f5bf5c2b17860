/*
 * Builds what the battle is played on and with: the stacked layers, the background, the tank, the
 * castle or the defender's base, the cage, the boss and the towers. initLayer has to run first,
 * because it sets the field's width, from which the right-hand places are measured, and makes the
 * ground layer that the other steps and the managers put their nodes in. Tank, castle and cage are
 * set up by initTank, while initTower and initBoss also run again on a restart.
 */
#include <fmt/format.h>

#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/Background.h"
#include "battle/session/Managers.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/Cage.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/DropItemManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Util.h"
#include "foundation/vocabulary/Palette.h"
#include "templates/TowerTemplate.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;
using namespace session;

namespace {

// In the scene
constexpr int kGameLayerZ = 20;
constexpr int kUILayerZ = 32;

// In the game layer
constexpr int kSkyBackZ = 21;
constexpr int kSkyZ = 22;
constexpr int kSkyFrontZ = 23;
constexpr int kBackZ = 24;
// The ground hangs in the scroll view's container, so this value only ranks it there. What sets it
// between back (24) and front (29) is the scroll view's own z in the game layer, also 28; a change
// to the scenery order has to consider both.
constexpr int kGroundZ = 28;
constexpr int kFrontZ = 29;
constexpr int kScreenEffectZ = 30;
constexpr int kFlashZ = 81;

// On the ground
constexpr int kSiegeCastleZ = 50;
constexpr int kTierFlagZ = 51;
constexpr int kSiegeTowerZ = 58;
constexpr int kCastleZ = 74;
constexpr int kCageZ = 76;
constexpr int kTankZ = 78;

constexpr Vec2 kTankPosition{130, 60};
// Left of the field's edge: in a siege the tank drives in from x -50 to 130, a way of 180 points,
// and only its x is given a destination.
constexpr Vec2 kSiegeTankStart{-50, 70};
constexpr int kRanksWithFlag = 3;

// A siege stage's tower slots
constexpr int kArrowSlot = 0;
constexpr int kCannonSlot = 1;
constexpr int kCastleSlot = 2;

// The scroll width must be set before this is used. On a field of 1500, a distance of 150 gives x
// 1350.
Vec2 fromRightEnd(float distance, float y) {
    return {stage().getScrollWidth() - distance, y};
}

std::optional<TankInitData> findTankData() {
    TankInitData data;
    if (siege().isReplayMode()) {
        // A replay fights with the recorded tank and skill levels, not with the one the player has
        // selected now.
        const ReplayManager* replay = ReplayManager::sharedInstance();
        data = {.kind = static_cast<TankKind>(replay->getTankType()), .m_level = replay->getTankLevel()};
        for (int slot = 0; slot < TankSkill::kCount; ++slot) data.skillLevels[slot] = replay->getTankSkillLevel(slot);
    } else if (const ItemDataTankPtr owned = ItemDataManager::sharedItemDataManager()->getSelectedTankItemData()) {
        data = {.kind = static_cast<TankKind>(owned->m_class),
                .m_level = owned->m_level,
                .skillLevels = owned->m_skillLevels};
    } else {
        return std::nullopt;
    }
    // Filled in last, because both branches above assign the whole structure and would wipe an
    // earlier position.
    data.position = siege().isMultiMode() ? kSiegeTankStart : kTankPosition;
    return data;
}

// The first test that holds decides, and 70 is for the kinds that none of them names. Poison and
// swamp leave it only on the Alfheim map, where they lie at 60.
float towerY(const TowerTemplate& tower) {
    if (tower.isGimmickBigBomb() || tower.isGimmickPoisonBomb() || tower.isMissileShield()) return 65;
    if (tower.isTower() || tower.isGimmickLotus() || tower.isGimmickFireInsect() || tower.isGimmickCienaga() ||
        tower.isGimmickLava()) {
        return 80;
    }
    if ((tower.isGimmickPoison() || tower.isGimmickSwamp()) && stage().isMapTypeAlfheim()) return 60;
    return 70;
}

void placeStageTowers(const StageTemplate& row) {
    const bool areTheGoal = stage().isStageModeTypeDestroyAllTower();
    for (const StageTemplate::Tower& slot : row.towers) {
        // An empty slot is skipped before the random draw, so it uses up no number. With a rate of
        // 30, draws of 0 to 29 place the tower and higher ones leave the slot bare.
        if (slot.id <= 0 || Util::getRandom(100) >= slot.rate) continue;
        const TowerTemplate* kind = templates().findTowerTemplate(slot.id);
        if (!kind) continue;

        const int spread = static_cast<int>(slot.x_rand);
        // Taking off half the spread centres the shift on the slot: for a spread of 100, a draw of
        // 0 moves the tower by -50 and a draw of 99 by 49.
        const float x = slot.x + static_cast<float>(Util::getRandom(spread) - spread / 2);
        TowerBase* tower = towers().createTower({.templateId = slot.id, .position = {x, towerY(*kind)}},
                                                TowerManager::getSingleDrawOrder(kind));
        if (tower && areTheGoal) tower->countTowardTotalHP();
    }
    // Has to follow the loop: the current HP starts at the total, which is complete only once the
    // last tower has been counted.
    if (areTheGoal) game().setCurTowerHP(game().getTotalTowerHP());
}

void placeDefendersBase(const StageTemplate& row) {
    const MultiEnemyInfo& defender =
        siege().isReplayMode() ? ReplayManager::sharedInstance()->getEnemyInfo() : siege().getEnemyInfo();
    int totalHP = 0;
    for (const MultiTowerData& listed : defender.m_towers) {
        const TowerTemplate* kind = templates().findTowerTemplate(listed.m_towerId);
        if (!kind) continue;
        // The defender's list says which towers stand, the stage row says where: arrow towers at
        // slot 0, cannons at slot 1, and other kinds at x 0. The row must therefore have its three
        // slots filled in this order.
        const float x = kind->isMultiArrow()    ? row.towers[kArrowSlot].x
                        : kind->isMultiCannon() ? row.towers[kCannonSlot].x
                                                : 0;
        const TowerBase* tower = towers().createTower({.templateId = kind->id, .position = {x, 80}}, kSiegeTowerZ);
        if (tower) totalHP += tower->getHPMax();
    }
    // Set before the castle is made, so the total covers the listed towers alone: two with 500 and
    // 700 HP give 1200, whatever the castle has.
    siege().setTowerTotalHP(totalHP);

    const TowerTemplate* castle = templates().findTowerTemplate(row.towers[kCastleSlot].id);
    if (!castle || !castle->isMultiCastle()) return;
    towers().createTower({.templateId = castle->id, .position = fromRightEnd(150, 53.5f)}, kSiegeCastleZ);
}

}  // namespace

void SceneGame::initLayer() {
    m_gameLayer = addChild(make<Layer>(), kGameLayerZ);
    initScrollView();
    m_backgroundLayers.clear();
    const MapTemplate* map = stage().getMapTemplate();
    // Without a map there is no ground layer either, which is why the later steps test
    // m_groundLayer before they add to it.
    if (!map) return;

    const auto addScenery = [this](int key, int z) {
        insertBackGroundLayer(key, m_gameLayer->addChild(make<Layer>(), z));
    };
    addScenery(Background::kSky, kSkyZ);
    for (int i = 0; i < map->sky_front_count; ++i) addScenery(Background::kFirstSkyFront + i, kSkyFrontZ);
    for (int i = 0; i < map->sky_back_count; ++i) addScenery(Background::kFirstSkyBack + i, kSkyBackZ);
    addScenery(Background::kBack, kBackZ);
    addScenery(Background::kFront, kFrontZ);

    m_groundLayer = m_scrollView->getContainer()->addChild(make<Layer>(), kGroundZ);
    m_groundLayer->setAnchorPoint({});
    insertBackGroundLayer(Background::kGround, m_groundLayer);
    shareGroundLayer(m_groundLayer);

    m_uiLayer = addChild(make<Layer>(), kUILayerZ);
    // Starts hidden, as an opaque white layer would cover the battlefield. Its z of 81 counts only
    // inside the game layer, so the UI layer, at 32 against 20 in the scene, still lies above it.
    Layer* flash = m_gameLayer->addChild(make<LayerColor>(Color4(palette::kWhite, kOpaque)), kFlashZ);
    flash->setVisible(false);
    m_effects->setLayers({.game = m_gameLayer,
                          .ground = m_groundLayer,
                          .screen = m_gameLayer->addChild(make<Layer>(), kScreenEffectZ),
                          .flash = flash});
}

// Units, missiles, towers and dropped items all get the same parent, so their z values are
// compared with one another and they scroll together. It has to happen before any of them is
// created.
void SceneGame::shareGroundLayer(Layer* ground) {
    characters().setCharacterLayer(ground);
    MissileManager::sharedMissileManager()->setMissileLayer(ground);
    towers().setGroundLayer(ground);
    DropItemManager::sharedDropItemManager()->setDropItemLayer(ground);
}

void SceneGame::initBackground() {
    m_background = std::make_unique<Background>();
    m_background->initBackground(m_backgroundLayers, stage().getMapTemplate());
}

void SceneGame::initTank() {
    if (arena().isArenaMode() || !stage().isStageUsableTank()) return;
    initHumanTank();
    // A siege has neither portal nor cage: its castle is a tower, which placeDefendersBase makes.
    if (!siege().isMultiMode()) {
        initUndeadPortal();
        initCage();
    }
    game().initInGameTankSkillUseValue();
}

void SceneGame::initHumanTank() {
    const std::optional<TankInitData> data = findTankData();
    if (!data || !m_groundLayer) return;

    m_tank = HumanTank::create();
    m_tank->setGameScene(this);
    m_tank->initHumanTank(m_groundLayer, *data, true);
    m_groundLayer->addChild(m_tank, kTankZ);
    characters().setHumanTank(m_tank);
    if (m_hud) m_hud->setHumanTank(m_tank);

    if (!siege().isMultiMode()) return;
    m_tank->playTankAni(TankAniType::MoveFront);
    m_tank->setMoveDestX(kTankPosition.x);
}

void SceneGame::initUndeadPortal() {
    if (!stage().isStageModeTypeDestroyCastle() || !m_groundLayer) return;
    m_castle = make<UndeadPortal>();
    m_castle->initUndeadPortal(this);
    m_groundLayer->addChild(m_castle, kCastleZ)->setPosition(fromRightEnd(85, 40));
    characters().setUndeadPortal(m_castle);
}

void SceneGame::initCage() {
    const StageTemplate* row = stage().getStageTemplate();
    if (!row || row->cage == 0 || !m_groundLayer) return;
    // This holds only for a cage with a cage_cha; one without it comes back however many stars the
    // stage has.
    if (row->cage_cha > 0 && stage().getStarCount() > 0) return;  // Rescued already.

    m_cage = make<Cage>();
    m_cage->initCage();
    m_groundLayer->addChild(m_cage, kCageZ)->setPosition(fromRightEnd(row->isGravestone() ? 220 : 250, 65));
}

void SceneGame::initBoss() {
    if (siege().isMultiMode() || !stage().hasStageBoss()) return;
    const StageTemplate* row = stage().getStageTemplate();
    CharacterBase* boss = characters().createUndeadBoss(row->boss_id, row->boss_lv);
    if (!boss) return;

    const float margin = stage().isStageTypeTemple() ? 125 : 50;
    // Measured to the boss's back, so that its body stays inside the field: with a width of 1500,
    // a back half of 60 and a margin of 50 it stands at 1390, and a Freyr's summon at 1350.
    boss->setPositionX(stage().getScrollWidth() - boss->getWidthHalfBack() - margin);
    if (!boss->row().isFreyr()) return;
    if (CharacterBase* summon = characters().createUndead(boss->getSummonWaveID(), row->boss_lv)) {
        summon->setPositionX(boss->getPositionX() - 40);
    }
}

void SceneGame::initTower() {
    const StageTemplate* row = stage().getStageTemplate();
    if (!row || arena().isArenaMode()) return;
    if (siege().isMultiMode()) {
        placeDefendersBase(*row);
    } else {
        placeStageTowers(*row);
    }
    towers().sortTowers();
}

void SceneGame::initTierFlag() {
    if (!siege().isMultiMode() || !m_groundLayer) return;
    const auto hoist = [this](const std::string& name, Vec2 at) {
        kit::image(m_groundLayer, "ui_nonpack/multi_tierflag_" + name + ".png", {.at = at, .z = kTierFlagZ});
    };
    hoist("bg", fromRightEnd(152, 251.5f));
    if (const WarfareTemplate* tier = templates().findWarfareTemplate(siege().getEnemyWarfareID())) {
        hoist(fmt::format("0{}", tier->type), fromRightEnd(155, 256.5f));
    }
    // Ranks 1 to 3 get a flag of their own, so rank 2 loads multi_tierflag_ranking_2.png; 0 or 4
    // adds nothing to the tier's flag.
    const int rank = siege().getEnemyRanking();
    if (rank >= 1 && rank <= kRanksWithFlag) hoist(fmt::format("ranking_{}", rank), fromRightEnd(157, 196.5f));
}

void SceneGame::doPreloadingCommon() {
    // Loaded ahead, so that the first use in battle does not have to wait for the file.
    for (const char* file : {"effect/alliance_critical_001_01.png", "effect/undead_critical_001_01.png",
                             "ui_nonpack/ingame_text_stage.png"}) {
        TextureCache::get().load(file);
    }
}
