/*
 * Loads what the prologue or a battle needs while a spinner turns, then changes scene. `initScene`
 * queues textures through `doLoading`; for a battle, the tank, units and stage are followed
 * through their templates to skills, missiles and effects, and the pictures end up in
 * `addLoading`. `loadingCallBack` counts finished textures, and `update` compares that count with
 * the total. When they meet, `doPreloading_skel` builds the skeletons named in `m_resourceNames`,
 * and `endLoading` moves on. If no texture arrives for too long, `update` goes to `endLoading`
 * directly.
 */
#include "scenes/lobby/SceneLoading.h"

#include <fmt/format.h>

#include "battle/session/Background.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/WaveManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataTank.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/SoundManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/lobby/story/ScenePrologue.h"
#include "templates/CharacterTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateReader.h"
#include "templates/TowerTemplate.h"
#include "ui/SceneTable.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const SceneRow<SceneLoading> kRow{SceneType::Loading};

constexpr TextId kLoading{100006};
constexpr int kSpinnerZ = 118;
constexpr float kSpinDegreesPerSecond = 180;
constexpr int kSkeletonMissile = 2;  // A missile's `resource_type`.

constexpr std::array kCommonEffects{
    "alliance_critical_001_01",
    "dot_damage_fire_001_01",
    "b_d_protective",
    "rock_dust_001_01",
    "destroy_001",
    "destroy_002",
    "sleipnir_drop2_001_01",
    "sleipnir_bomb_001_01",
    "undead_critical_001_01",
    "undead_portal_bomb",
    "die_gold_001_01",
    "g_spider_web_001_01",
    "g_spider_web_002_01",
    "g_spider_web_003_01",
    "skeleton_spark_001_01",
    "button_light_001_01",
    "bomb_001_01",
    "bomb_002_01",
    "bomb_001_02",
    "cannon_distroy",
    "cannon_distroy2",
    "firebomb_001_01",
    "missile_bomb_stalactite",
    "icebolt_bomb",
    "destroy_m_001",
};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

const StageTemplate* currentStage() {
    return StageManager::getInstance()->getStageTemplate();
}

// Templates say "nothing" in two ways: with empty text or with the word "empty".
bool namesSomething(std::string_view name) {
    return !name.empty() && name != "empty";
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// Without an extension. Two effects lie among the figures.
std::string effectFile(const std::string& name) {
    const bool isFigure = name == "alf_spore_001_01" || name == "nifl_spawn_stand_001_01";
    return (isFigure ? "cha/" : "effect/") + name;
}

/// Empty for a prisoner who has no face of their own.
std::string_view prisonerFace(const CharacterTemplate& unit) {
    if (unit.isRogue()) return "rogue";
    // Wizards borrow the archer's face.
    if (unit.isArcher() || unit.isWizard()) return "archer";
    if (unit.isDefender()) return "defender";
    if (unit.isGolem()) return "golem";
    if (unit.isWarlord()) return "warlord";
    if (unit.isNpc()) return "lumberjack";
    return {};
}

}  // namespace

void SceneLoading::initScene() {
    log("[SceneLoading::initScene] start");
    const Vec2 middle = winSize().center();
    // Must exist before the first `update`, which turns it without a check.
    m_pSpinner = kit::image(this, "title/common_loading_symbol.png", {.at = middle, .z = kSpinnerZ});
    m_pLoadingLabel = kit::label(this, kLoading, {.at = {middle.x, middle.y - 30}, .size = 8, .z = kSpinnerZ});
    doLoading();
    // Set once everything is queued, so `update` compares against the full total. If nothing had
    // to be queued, 0 of 0 counts as done on the next update.
    m_bLoading = true;
    log("[SceneLoading::initScene] end");
}

void SceneLoading::releaseScene() {
    log("[SceneLoading::releaseScene]");
    // For a scene left before `endLoading`, which cancels the loads as well.
    TextureCache::get().cancelAsyncLoads();
    SceneBase::releaseScene();
}

void SceneLoading::update(float dt) {
    // Wraps at a full turn: 350 degrees and a step of 0.1 seconds give 368, kept as 8.
    m_spinAngle = std::fmod(m_spinAngle + dt * kSpinDegreesPerSecond, 360.f);
    m_pSpinner->setRotation(m_spinAngle);
    // After `endLoading` the spinner still turns, but the scene change is not asked for again.
    if (!m_bLoading) return;

    // Measures the time since a texture last arrived, not the whole loading time, because
    // `loadingCallBack` winds it up again.
    m_watchdog -= dt;
    if (m_loadedTextureCount >= m_totalTextureCount) {
        log("[SceneLoading::loadingCallBack] loading end");
        doPreloading_skel();
    } else if (m_watchdog < 0) {
        // Goes on without the missing pictures, and without building skeletons in advance.
        endLoading();
    }
}

void SceneLoading::doLoading() {
    log("[SceneLoading::doLoading]");
    // Outside the tutorial the battle's resources are loaded instead, and none of the prologue's
    // below.
    if (!GameDataManager::sharedGameDataManager()->isTutorial()) return doLoadingGame();
    // The prologue's battle plays this script; a lesson of the campaign replaces it with its own.
    TemplateReader::sharedTemplateReader()->loadTutorialTemplates("template/tutorial_setup",
                                                                  "template/tutorial_sequence");
    for (int sheet = 1; sheet <= ScenePrologue::kSheets; ++sheet) {
        addLoading(fmt::format("prologue/prologue{}.png", sheet));
    }
}

void SceneLoading::doLoadingGame() {
    log("[SceneLoading::doLoadingGame] loading start");
    SpriteFrameCache::get().addSheet("ui/ui_game.plist");
    AnimationResourceManager::sharedInstance()->initAnimation();
    addLoading("ui_nonpack/ingame_text_stage.png");
    for (const char* effect : kCommonEffects) addResource(effect);
    // Entered in the list directly: its skeleton is built with the others, but no picture is
    // queued for it here.
    m_resourceNames.emplace_back("effect_star");

    loadTank();
    loadUnits();
    loadStage();
    // The same unit may come in many waves. The name lists drop figures and effects that were
    // queued before.
    for (const WaveTemplate& wave : WaveManager::sharedWaveManager()->getWaveTemplates()) loadUnit(wave.unit_id);
    for (const SoundId sound : {SoundId::TankSkillActive, SoundId::HumanDieGhost}) {
        SoundManager::getInstance()->preloadEffect(SoundManager::getFilename(sound));
    }
}

void SceneLoading::loadTank() {
    const ItemDataTankPtr selected = owned().getSelectedTankItemData();
    const TankTemplate* tank = selected ? templates().findTankTemplate(selected->m_templateId) : nullptr;
    // No tank selected, or one without a template, means there is nothing to load.
    if (!tank) return;

    // This one is a file name complete with its extension; the other three are names of effects,
    // which also get skeletons.
    if (namesSomething(tank->preload_1)) addLoading("tank/" + tank->preload_1);
    for (const std::string& effect : {tank->preload_2, tank->preload_3, tank->preload_4}) addResource(effect);
    for (int slot = 0; slot < TankTemplate::kSkillSlots; ++slot) {
        // The first skill grows with the tank itself, the others have levels of their own.
        const int level = slot == 0 ? selected->m_level : selected->m_skillLevels[slot];
        // The levels of a skill have consecutive ids, starting with the template's at level 1: an
        // id of 500 at level 3 leads to 502.
        loadSkill(tank->skills[slot] + level - 1);
    }
}

// Against another player, the deck in use and the units posted in the defender's towers are
// needed. Other stages take the selected hero of each class.
void SceneLoading::loadUnits() {
    if (currentStage() && currentStage()->stageType() == StageType::MultiCombat) {
        const auto* decks = DeckManager::sharedDeckManager();
        for (const UnitDeckData& unit : decks->GetDeckList(decks->GetUsingDeckIndex())) loadUnit(unit.templateId);
        const MultiEnemyInfo* defender = MultiGameManager::sharedInstance()->getEnemyInfoPointer();
        for (const MultiTowerData& tower : defender->m_towers) {
            for (const std::string& uniqueId : defender->getTowerDecks(tower.m_towerId)) {
                // Tower decks hold unique ids, which must be resolved to an owned unit before its
                // template is known.
                if (const ItemDataUnit* unit = defender->getItemDataUnit(uniqueId)) loadUnit(unit->m_templateId);
            }
        }
    } else {
        for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
            // A class with no selected hero is skipped.
            if (const ItemDataUnitPtr unit = owned().getSelectedUnitItemData(unitClass)) loadUnit(unit->m_templateId);
        }
    }
    // Wanted in both kinds of stage, hence outside the branches.
    if (const ItemDataUnitPtr numen = owned().getSelectedNumenItemData()) loadUnit(numen->m_templateId);
}

void SceneLoading::loadStage() {
    const StageTemplate* stage = currentStage();
    if (!stage) return;

    // The scenery is the battle's largest picture, too slow to decode while the battle builds itself.
    if (const MapTemplate* map = StageManager::getInstance()->getMapTemplate()) {
        const std::string scenery = SpriteFrameCache::getSheetImage(Background::getSheetFileName(*map));
        if (!scenery.empty()) addLoading(scenery);
    }

    // The castle type picks a castle or a portal picture; a type of 0 or less that is no castle
    // has neither.
    if (UtilGame::isStageCastle(stage->castle_type)) {
        addLoading(fmt::format("castle/undead_castle_{}.png", stage->castle_type));
    } else if (stage->castle_type > 0) {
        addLoading(fmt::format("castle/undead_portal_{}.png", stage->castle_type));
        addResource("undead_portal_bomb");
    }
    for (const StageTemplate::Tower& tower : stage->towers) loadTower(tower.id);
    if (const CharacterTemplate* prisoner = templates().findCharacterTemplate(stage->cage_cha)) {
        const std::string_view face = prisonerFace(*prisoner);
        // A prisoner without a face of their own queues nothing, as does a stage whose `cage_cha`
        // matches no character.
        if (!face.empty()) addLoading(fmt::format("ui_nonpack/dialogue_face_{}.png", face));
    }
    loadUnit(stage->boss_id);
    if (stage->stageType() == StageType::WorldBoss) {
        addResource("mus_bomb_001_01");
        addResource("mus_spawn_001_01");
    }
}

void SceneLoading::loadTower(int towerId) {
    const TowerTemplate* tower = templates().findTowerTemplate(towerId);
    if (!tower) return;
    // Only a name with a dot is taken for a file. The tower's effects and missile are loaded
    // either way.
    if (tower->plist_name.find('.') != std::string::npos) {
        // The sheets of the towers drawn by skeletons are named with their folder.
        const bool hasFolder = tower->plist_name.find('/') != std::string::npos;
        // The format has no dot before "png", so it counts on `getFilenameAtFullname` leaving the
        // name's own dot at the end.
        addLoading(
            fmt::format("{}{}png", hasFolder ? "" : "tower/", UtilString::getFilenameAtFullname(tower->plist_name)));
    }
    addResource(tower->preload_1);
    addResource(tower->preload_2);
    loadMissile(tower->missile_id);
}

void SceneLoading::loadUnit(int unitId) {
    const CharacterTemplate* unit = templates().findCharacterTemplate(unitId);
    // Ids that match no template end here, so callers can pass a stage's `boss_id` or a wave's
    // unit unchecked.
    if (!unit) return;
    addResource_character(unit->resource_name);
    for (const CharacterTemplate::SkillSlot& skill : unit->skills) loadSkill(skill.id);
    // The skill for the unit's appearance is kept apart from its slots and needs a call of its
    // own.
    loadSkill(unit->skill_appearance);
    addResource(unit->preload_1);
    addResource(unit->preload_2);
    if (namesSomething(unit->aura_resource_name)) addLoading(kit::uiFile(unit->aura_resource_name));
    SoundManager::getInstance()->preloadEffect(unit);
}

void SceneLoading::loadSkill(int skillId) {
    const SkillTemplate* skill = templates().findSkillTemplate(skillId);
    // An id without a template loads nothing, so empty skill slots need no test in the callers.
    if (!skill) return;
    addResource(skill->preload);
    loadMissile(skill->missile_id);
}

void SceneLoading::loadMissile(int missileId) {
    const MissileTemplate* missile = templates().findMissileTemplate(missileId);
    if (!missile) return;
    // Other types do not use `resource_name` as an effect here, but their two preloads are still
    // wanted.
    if (missile->resource_type == kSkeletonMissile) addResource(missile->resource_name);
    addResource(missile->preload_1);
    addResource(missile->preload_2);
}

// Queues an effect's picture and notes its name for `doPreloading_skel`. The name is noted even if
// the picture is already in the cache, since the skeleton may still have to be built.
void SceneLoading::addResource(std::string name) {
    // Both swords share one resource. Renaming them before the search lets the second find the
    // first one's entry.
    if (name == "ein_warlord_n_sword_001_01" || name == "ein_warlord_n_sword_001_02") name = "ein_warlord_n_sword";
    if (!namesSomething(name) || contains(m_resourceNames, name)) return;
    log("[SceneLoading::addResource] resourceName = {}", name);
    addLoading(effectFile(name) + ".png");
    m_resourceNames.push_back(std::move(name));
}

void SceneLoading::addResource_character(const std::string& name) {
    log("[SceneLoading::addResource_character] resourceName = {}", name);
    if (!namesSomething(name) || contains(m_characterResourceNames, name)) return;
    addLoading(fmt::format("cha/{}.png", name));
    // A list separate from `m_resourceNames`, so no skeletons are built for these figures in
    // `doPreloading_skel`.
    m_characterResourceNames.push_back(name);
}

void SceneLoading::addLoading(const std::string& path) {
    log("[SceneLoading::addLoading] - start");
    // A cached texture starts no load and so brings no callback; counting it would leave the total
    // out of reach.
    if (TextureCache::get().find(path)) return;
    // The total goes up inside this call's arguments, so the line does more than log: without it
    // `update` would have nothing to wait for.
    log("[SceneLoading::addLoading] filename : {}, totalCount : {}", path, ++m_totalTextureCount);
    TextureCache::get().loadAsync(path, whileAlive(this, [this](Texture* texture) { loadingCallBack(texture); }));
    log("[SceneLoading::addLoading] - end");
}

void SceneLoading::loadingCallBack(const Texture* texture) {
    // A failed load is logged but still counted below; otherwise one missing picture would hold
    // the scene until the watchdog ran out.
    if (!texture) log("[SceneLoading::loadingCallBack] pTexture is nullptr");
    m_watchdog = kWatchdogSeconds;
    log("[SceneLoading::loadingCallBack] {} / {}", ++m_loadedTextureCount, m_totalTextureCount);
}

void SceneLoading::doPreloading_skel() {
    log("[SceneLoading::doPreloading_skel] - start");
    for (const std::string& name : m_resourceNames) {
        log("[SceneLoading::doPreloading_skel] - effect createSkeletonData : {}", name);
        // "bomb_001_01" pairs "rig/bomb_001_01.skel" with "effect/bomb_001_01.plist". The sheet's
        // picture was queued under the same path by `addResource`.
        SkeletonDataResourceManager::sharedInstance()->createSkeletonData(fmt::format("rig/{}.skel", name),
                                                                          effectFile(name) + ".plist");
    }
    log("[SceneLoading::doPreloading_skel] - end");
    endLoading();
}

void SceneLoading::endLoading() {
    log("[SceneLoading::endLoading]");
    // After a timeout some loads are still pending, and nothing here waits for them any more.
    TextureCache::get().cancelAsyncLoads();
    kit::goTo(GameDataManager::sharedGameDataManager()->isPrologue() ? SceneType::Prologue : SceneType::Game);
    // Keeps later updates from ending the loading a second time.
    m_bLoading = false;
}
