/*
 * Plays a stage's wave rows against the clock and turns each due row into enemy units.
 * WaveSchedule keeps the rows and the time, while this class decides when time may pass, which way
 * a unit enters, and what the enemy's HP bar counts. Each update advances the schedule, and for
 * each due row createUndeadUnit runs first, then nextWave looks at the row after it. One shared
 * instance serves all stages, so its rows and flags persist until they are released or reset.
 */
#include "battle/session/WaveManager.h"

#include "battle/effects/BattleEffects.h"
#include "battle/session/Managers.h"
#include "battle/towers/TowerBase.h"
#include "battle/units/CharacterBase.h"
#include "data/modes/TempleManager.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "templates/SkillTemplate.h"

using engine::log;
using namespace session;

namespace {

constexpr int kBigWave = 1;
constexpr float kSnowDropY = 320;
constexpr float kDropY = 330;

/// In these stages the enemy's bar shows what is left of the waves.
bool isWonByKillingAll() {
    return stage().isStageModeTypeArena() || stage().isStageModeTypeDieAllMonsters();
}

// A stage with a boss is excluded, so load and spawnSummon leave the enemy's HP totals alone
// there.
bool wavesFillEnemyBar() {
    return isWonByKillingAll() && !stage().hasStageBoss();
}

void fillEnemyBar(int hp) {
    arena().setCurHPEnemy(hp);
    arena().setTotalHPEnemy(hp);
}

// Changes only x, so the unit keeps its height. Without a portal it stays where it was created.
void moveToPortal(CharacterBase& unit) {
    if (const TowerBase* portal = towers().getPortal()) {
        unit.setPositionX(portal->getPositionX());
    }
}

/// A snow hero falls from the sky when the player has come near enough.
CharacterBase* spawnSnowUnit(const WaveTemplate& row, const CharacterTemplate& kind) {
    // Without an appearance skill the row brings no unit at all.
    const SkillTemplate* skill = templates().findSkillTemplate(kind.skill_appearance);
    if (!skill) return nullptr;
    const float distance = UtilGame::getDistanceFirstTarget(false, UtilGame::getUndeadPortalPos());
    // While the nearest target is not yet within the skill's distance of the portal, the row's own
    // unit is created in the ordinary way. Once it is, the unit named by the skill's
    // summon_wave_id drops in at the skill's target x instead.
    if (!Util::isBelow(distance, skill->distance)) {
        return characters().createUndead(row.unit_id, row.unit_level, {}, row.effect_type);
    }
    CharacterBase* unit = characters().createCharacter({.templateId = skill->summon_wave_id,
                                                        .level = row.unit_level,
                                                        .humanTeam = false,
                                                        .alternativeSkin = row.effect_type});
    if (unit) unit->setPosition(UtilGame::getSkillAutoTargetPosX(skill, false, false), kSnowDropY);
    return unit;
}

// Wave rows do not list the summoned unit, so load could not count it. Its HP is added to both the
// total and the current value, which keeps the bar in step with what must be killed.
void spawnSummon(const CharacterBase& summoner, int level) {
    const CharacterBase* summon = characters().createUndead(summoner.getSummonWaveID(), level);
    if (!summon || !wavesFillEnemyBar()) return;
    const int hp = static_cast<int>(summon->getHPMax());
    arena().addTotalHPEnemy(hp);
    arena().addCurHPEnemy(hp);
}

void reservePack(const CharacterBase& leader, const WaveTemplate& row) {
    // Counts from 1 because the leader is already on the field. With spawn_num 4 and
    // spawn_per_time 0.5, three copies follow after 0.5, 1.0 and 1.5 seconds; a spawn_num of 0 or
    // 1 reserves none.
    for (int copy = 1; copy < leader.row().spawn_num; ++copy) {
        characters().addSpawnReserve({.delay = leader.row().spawn_per_time * static_cast<float>(copy),
                                      .templateId = row.unit_id,
                                      .level = row.unit_level,
                                      .humanTeam = false,
                                      .alternativeSkin = row.effect_type,
                                      .x = leader.getPositionX()});
    }
}

CharacterBase* spawnUnit(const WaveTemplate& row) {
    CharacterBase* unit = characters().createUndead(row.unit_id, row.unit_level, {}, row.effect_type);
    if (!unit) return nullptr;

    const CharacterTemplate& kind = unit->row();
    // The first matching kind wins, so the order of the branches matters. Flyers, bosses and
    // catapults that match none of the earlier ones keep the position createUndead gave them.
    if (kind.isWraithNormal()) {
        unit->setPositionX(UtilGame::getRandomHalfX());
        unit->playAction(ActionType::Stand, ActionArgument::kSpawn);
    } else if (kind.isSpiderNormal()) {
        unit->setPosition(UtilGame::getRandomHalfX(), kDropY);
        unit->playAction(ActionType::Drop, ActionArgument::kSpawn);
    } else if (kind.isSpore()) {
        unit->setPosition(UtilGame::getRandomHalfX(), kDropY);
    } else if (kind.isFreyr()) {
        spawnSummon(*unit, row.unit_level);
    } else if (kind.isBeastWarrior()) {
        // The leader must be moved before the pack is reserved, since the copies take over its x.
        moveToPortal(*unit);
        reservePack(*unit, row);
    } else if (!kind.isFlyType() && !kind.isBossType() && !kind.isCatapult()) {
        moveToPortal(*unit);
    }
    return unit;
}

// Temple stages keep spawning in states other than Play, and stop only for a pause or game over.
bool areWavesRunning() {
    const GameState state = game().getGameState();
    if (!stage().isStageTypeTemple()) return state == GameState::Play;
    return state != GameState::Pause && state != GameState::GameOver;
}

}  // namespace

WaveManager* WaveManager::sharedWaveManager() {
    static WaveManager instance;
    return &instance;
}

void WaveManager::load(int waveId) {
    log("[WaveManager::load] id : {}", waveId);
    m_schedule.load(waveId);
    int total = 0;
    // Sums all rows held by the schedule, including those of an earlier load that were not
    // released.
    for (const WaveTemplate& row : m_schedule.rows()) {
        const int hp = getHP(row.unit_id, row.unit_level);
        total += hp;
        log("[WaveManager::load] addHP : {}, totalHPEnemy : {}, unitID : {}, unitLevel : {}", hp, total, row.unit_id,
            row.unit_level);
    }
    if (wavesFillEnemyBar()) {
        fillEnemyBar(total);
        log("[WaveManager::load] totalHPEnemy : {}", total);
    }
    // Must follow the loading of the rows, as it marks the waves as ended when none is upcoming.
    init();
}

void WaveManager::init() {
    m_ended = !m_schedule.upcoming();
}

void WaveManager::reset() {
    m_paused = false;
    m_ended = false;
    m_schedule.rewind();
}

void WaveManager::reload(int waveId) {
    release();
    reset();
    if (waveId > 0) load(waveId);
}

// Replays the rows already in memory from the first one, without reading the wave file again.
void WaveManager::restartWave() {
    reset();
    init();
    calculateHP();
}

void WaveManager::calculateHP() {
    if (!isWonByKillingAll()) return;
    int total = 0;
    for (const WaveTemplate& row : m_schedule.rows()) total += getHP(row.unit_id, row.unit_level);
    fillEnemyBar(total);
    log("[WaveManager::calculateHP] totalHPEnemy : {}", total);
}

int WaveManager::getHP(int unitId, int level) {
    const CharacterTemplate* kind = templates().findCharacterTemplate(unitId);
    if (!kind) return 0;
    const int hp = static_cast<int>(kind->getHP(level, 0));
    // A spawn_num of 0 counts as a single unit. With 200 HP each, a spawn_num of 4 gives 800,
    // while 0 or 1 gives 200. The HP is cut to a whole number before it is multiplied.
    return kind->spawn_num != 0 ? hp * kind->spawn_num : hp;
}

void WaveManager::update(float dt) {
    if (arena().isArenaMode() || m_ended || m_paused || !areWavesRunning()) return;
    m_schedule.advance(dt, [this](const WaveTemplate& row) {
        createUndeadUnit(row);
        // Runs even if the row produced no unit, so a missing template cannot keep the waves from
        // ending.
        nextWave();
    });
}

void WaveManager::nextWave() {
    // The schedule has already stepped past the spawned row, so this is the one after it. The big
    // wave alert therefore sounds when the row before the big wave spawns, not with the big wave
    // itself.
    const WaveTemplate* row = m_schedule.upcoming();
    m_ended = !row;
    BattleEffects* effects = BattleEffects::current();
    if (!row || row->alert != kBigWave || !effects) return;
    effects->playAlertBigWaveUI();
    SoundManager::getInstance()->playEffect(SoundId::Alert);
}

void WaveManager::createUndeadUnit(const WaveTemplate& row) {
    const CharacterTemplate* kind = templates().findCharacterTemplate(row.unit_id);
    if (!kind) return;
    // In temple mode snow units enter like all the others.
    const bool snow = kind->isSnowSeries() && !TempleManager::sharedInstance()->isTempleMode();
    CharacterBase* unit = snow ? spawnSnowUnit(row, *kind) : spawnUnit(row);
    if (unit && row.weapon_collection > 0) unit->initItemOPtionValueWave(row.weapon_collection);
}
