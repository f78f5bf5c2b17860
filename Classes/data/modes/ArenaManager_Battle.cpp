// The running battle: the wave script, the teams' HP and the decision.
#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/WaveManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

// Bounds the work of one update. Rows that are due beyond this number stay in place and are
// spawned in the following updates.
constexpr int kMostRowsPerStep = 101;

StageManager& stage() {
    return *StageManager::getInstance();
}
bool isArenaGoalStage() {
    return stage().getStageModeType() == StageModeType::Arena;
}
bool isTempleStage() {
    return stage().getStageType() == StageType::Temple;
}

/// How many copies of a unit one row of the script brings, and how far apart.
struct Squad {
    int size = 1;
    float interval = 0;
};

// An unknown template counts as a single unit without an interval, so the HP sum still has a
// factor of 1 and no followers are queued.
Squad squadOf(int templateId) {
    const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(templateId);
    return row ? Squad{row->spawn_num, row->spawn_per_time} : Squad{};
}

// Puts the unit just past its team's edge: with a front half-width of 40, the player's side starts
// at -40 and the other side 40 beyond the right edge. A null unit is accepted, so callers can pass
// on the result of a creation call directly.
void placeOffScreen(CharacterBase* unit, bool humanTeam) {
    if (!unit) return;
    const float reach = unit->getWidthHalfFront();
    unit->setPositionX(humanTeam ? -reach : engine::Director::get().getWinSize().width + reach);
    // Comes after the move, since the effect's position has to follow the new place.
    unit->refreshSpriteScopeEffectPos();
}

/// Queues the copies that follow the first.
void reserveFollowers(int templateId, int level, bool humanTeam, const UnitRecord& record) {
    const Squad squad = squadOf(templateId);
    // Starts at 1 because the caller has already created the leader. A size of 3 with an interval
    // of 0.5 queues copies at 0.5 and 1.0; a size of 1 queues none.
    for (int copy = 1; copy < squad.size; ++copy) {
        CharacterManager::sharedCharacterManager()->addSpawnReserve({.delay = squad.interval * static_cast<float>(copy),
                                                                     .templateId = templateId,
                                                                     .level = level,
                                                                     .humanTeam = humanTeam,
                                                                     .record = record});
    }
}

void spawnSquad(int templateId, int level, bool humanTeam, const UnitRecord& record) {
    const UnitSpawn leader{.templateId = templateId, .level = level, .humanTeam = humanTeam, .record = record};
    placeOffScreen(CharacterManager::sharedCharacterManager()->createCharacter(leader), humanTeam);
    reserveFollowers(templateId, level, humanTeam, record);
}

}  // namespace

void ArenaManager::setGameUILayer(GameUILayer* hud) {
    m_hud = hud;
}

// Run it on a fresh m_battle with the script loaded. It sets wavesEnded for an empty script but
// never clears it, so a leftover true would stop the new run from spawning.
void ArenaManager::initWave() {
    m_battle.waveCount = static_cast<int>(m_waves.size());
    m_battle.waveIndex = 0;
    if (m_waves.empty()) m_battle.wavesEnded = true;
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        // Rows of type 8, the scripted units, fall outside the hero classes. They are not counted,
        // and their HP is not part of the team's total.
        m_battle.unitCounts[unitClass] =
            static_cast<int>(std::ranges::count(m_waves, unitClass, &ArenaWaveTemplate::unit_type));
    }
    // Has to follow the counting, because the totals are multiplied from unitCounts.
    calculateHP();
    m_battle.startDelay =
        isTempleStage() ? TemplateManager::sharedTemplateManager()->globals().m_arenaWaveStartTime : 0;
}

// An arena match uses the arena deck, a stage with an arena goal the units selected for play.
// Elsewhere the result is null, and the script adds no HP or followers for the player.
ItemDataUnit* ArenaManager::getFightingUnit(int unitClass) const {
    if (m_arenaMode) return getMyUnit(unitClass);
    return isArenaGoalStage() ? ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass).get()
                              : nullptr;
}

int ArenaManager::getHP(const ItemDataUnit* unit) {
    // Rounds to the nearest whole number, so 1234.6 becomes 1235. A missing unit counts as 0.
    return unit ? static_cast<int>(std::lround(unit->m_fullStats[ItemOptionType::MaxHP])) : 0;
}

// Totals the HP that the whole script will bring, before anything has spawned. Three rows for a
// class whose squad has 2 units of 500 HP add 3 * 2 * 500 = 3000. Both teams use the same row
// counts, because createUnit spawns both sides from one row, but each has its own squad size and
// HP. Outside an arena match the opponent's total stays 0.
void ArenaManager::calculateHP() {
    m_myHP = m_enemyHP = {};
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        const int rows = m_battle.unitCounts[unitClass];
        if (rows == 0) continue;
        if (const ItemDataUnit* mine = getFightingUnit(unitClass)) {
            const int size = squadOf(mine->m_templateId).size;
            const int added = rows * size * getHP(mine);
            m_myHP.total += added;
            if (m_arenaMode) {
                engine::log(
                    "[ArenaManager::calculateHP] totalHPMe : {}, addHP : {}, unitType: {}, unitCount : {}, spawnNum : "
                    "{}",
                    m_myHP.total, added, unitClass, rows, size);
            } else {
                engine::log(
                    "[ArenaManager::calculateHP] totalHPMe : {}, unitType: {}, unitHP : {}, unitCount : {}, spawnNum : "
                    "{}",
                    m_myHP.total, unitClass, getHP(mine), rows, size);
            }
        }
        if (m_arenaMode) {
            const ItemDataUnit& enemy = m_enemy.m_units[unitClass];
            const int size = squadOf(enemy.m_templateId).size;
            m_enemyHP.total += rows * size * getHP(&enemy);
            engine::log("[ArenaManager::calculateHP] totalHPEnemy : {}, unitType: {}, unitCount : {}, spawnNum : {}",
                        m_enemyHP.total, unitClass, rows, size);
        }
    }
    // Both teams start full, units still to come included, so the gauges fall only through damage.
    m_myHP.current = m_myHP.total;
    m_enemyHP.current = m_enemyHP.total;
    if (m_arenaMode) {
        engine::log("[ArenaManager::calculateHP] totalHPMe : {}, totalHPEnemy : {}", m_myHP.total, m_enemyHP.total);
    } else if (isArenaGoalStage()) {
        engine::log("[ArenaManager::calculateHP] totalHPMe : {}", m_myHP.total);
    }
}

void ArenaManager::addCurHPMe(int hp) {
    // Healing cannot lift the team above its total: 950 of 1000 plus 100 gives 1000.
    m_myHP.current = std::min(m_myHP.current + hp, m_myHP.total);
    if (m_hud) m_hud->refreshTopMyHP();
}

void ArenaManager::addCurHPEnemy(int hp) {
    m_enemyHP.current = std::min(m_enemyHP.current + hp, m_enemyHP.total);
    if (m_hud) m_hud->refreshTopEnemyHP();
}

void ArenaManager::minusCurHPMe(int hp) {
    // Stops at 0 when a hit is larger than what is left: 30 minus 50 gives 0. checkGameOver reads
    // this value to see whether the team's HP is spent.
    m_myHP.current = std::max(m_myHP.current - hp, 0);
    if (m_hud) m_hud->refreshTopMyHP();
}

void ArenaManager::minusCurHPEnemy(int hp) {
    m_enemyHP.current = std::max(m_enemyHP.current - hp, 0);
    if (m_hud) m_hud->refreshTopEnemyHP();
}

void ArenaManager::update(float dt) {
    auto* game = GameManager::sharedGameManager();
    const GameState state = game->getGameState();
    const bool halted = state == GameState::Pause || state == GameState::GameOver;
    // A temple stage keeps running in each state except Pause and GameOver; other stages run only
    // in Play.
    if (isTempleStage() ? halted : state != GameState::Play) return;

    if (m_arenaMode || isArenaGoalStage()) {
        // Spawning comes before the check, so units brought in this step are already on the field
        // when the teams are tested.
        updateWave(dt);
        checkGameOverAtArena(dt);
    } else if (stage().getStageModeType() == StageModeType::KillAllMonsters) {
        // This goal uses WaveManager's waves, not the arena script. The field may be empty between
        // waves, so it counts as cleared only after the last one.
        if (WaveManager::sharedWaveManager()->isEndWave() && checkGameOver(false)) game->gameOver(true);
    }
}

void ArenaManager::updateWave(float dt) {
    if (m_battle.wavesEnded) return;
    // The step that finishes the delay also returns here, so the script's clock starts with the
    // next update.
    if (isTempleStage() && Util::isOver(m_battle.startDelay, 0.0f)) {
        timers::countDownToZero(m_battle.startDelay, dt);
        return;
    }
    m_battle.elapsed += dt;
    // Several rows can fall due in one step: with rows at 1.0, 1.0 and 1.5 and elapsed at 1.6, all
    // three are spawned now. nextWave advances waveIndex, which ends the loop after the last row.
    for (int spawned = 0; spawned < kMostRowsPerStep && m_battle.waveIndex < m_battle.waveCount; ++spawned) {
        const ArenaWaveTemplate* row = elementAt(m_waves, m_battle.waveIndex);
        if (!row || !Util::isAbove(m_battle.elapsed, row->time)) break;
        createUnit(row->unit_type, row->unit_id, row->unit_lv);
        nextWave();
    }
}

void ArenaManager::nextWave() {
    setCurWaveTemplate(m_battle.waveIndex + 1);
}

// Moving past the last row ends the script. Otherwise the row now waiting is checked for an alert,
// so the warning comes as soon as the row before it has spawned, ahead of its own time.
void ArenaManager::setCurWaveTemplate(int index) {
    m_battle.waveIndex = index;
    if (index >= m_battle.waveCount) {
        m_battle.wavesEnded = true;
    } else if (auto* effects = BattleEffects::current(); effects && m_waves[index].alert) {
        effects->playAlertBigWaveUI();
        SoundManager::getInstance()->playEffect(SoundId::Alert);
    }
}

// A scripted row spawns its own unit_id at the row's level, for the player's side only and without
// an owned record. Any other type is a class: each side brings its own unit of that class at its
// own level, and the row's id and level are not used.
void ArenaManager::createUnit(int unitType, int unitId, int level) {
    constexpr int kScriptedUnit = 8;
    if (unitType == kScriptedUnit) {
        spawnSquad(unitId, level, true, nullptr);
        return;
    }
    // Creates only the leader; its followers are queued separately below. spawnSquad does both for
    // the opponent.
    placeOffScreen(CharacterManager::sharedCharacterManager()->createSelectedHuman(unitType, false), true);
    if (const ItemDataUnit* mine = getFightingUnit(unitType)) {
        reserveFollowers(mine->m_templateId, mine->m_level, true, mine);
    }
    // A class that the opponent lacks has a record without a template, which makes no unit.
    if (const ItemDataUnit* enemy = m_arenaMode ? getEnemyUnit(unitType) : nullptr)
        spawnSquad(enemy->m_templateId, enemy->m_level, false, enemy);
}

// An empty field settles it at once. Otherwise the HP must be spent and all units on the field
// dead, because the total includes followers still to spawn, and HP that is left may belong to
// them.
bool ArenaManager::checkGameOver(bool mySide) const {
    const auto* units = CharacterManager::sharedCharacterManager();
    if (mySide) return units->getHumanCharacters().empty() || (m_myHP.current < 1 && units->isHumanCharactersAllDie());
    // Flying units are kept in a list of their own, so both lists have to be empty.
    if (units->getUndeadCharacters().empty() && units->getUndeadFlyCharacters().empty()) return true;
    return m_enemyHP.current <= 0 && units->isUndeadCharactersAllDie();
}

void ArenaManager::checkGameOverAtArena(float dt) {
    // Tested first, so the end is handled from the step after the decision. An arena match then
    // waits for a possible double knock-out, while a stage ends directly.
    if (m_battle.decided) {
        m_arenaMode ? awaitEnd(dt) : gameOver();
        return;
    }
    decide();
    // Running out of time has the last word and replaces what decide set in this step. The player
    // wins with at least as much HP as the opponent, so 400 against 400 is a win, but on a boss
    // stage time running out is a loss.
    if (Util::isBelow(stage().getStageTimeCountdown() - GameManager::sharedGameManager()->getPlayTime(), 0.0)) {
        m_battle.win = !stage().hasStageBoss() && m_myHP.current >= m_enemyHP.current;
        gameOver();
    }
}

void ArenaManager::decide() {
    const bool lost = m_battle.wavesEnded && checkGameOver(true);
    if (m_arenaMode) {
        // When both teams are beaten in the same step of an arena match, the loss takes
        // precedence.
        m_battle.win = m_battle.wavesEnded && !lost && checkGameOver(false);
    } else {
        // On a stage the enemies come from WaveManager, so its waves have to be over, not the
        // arena script.
        m_battle.win = !stage().hasStageBoss() && WaveManager::sharedWaveManager()->isEndWave() && checkGameOver(false);
    }
    m_battle.decided = lost || m_battle.win;
    // Set once, because decide no longer runs after decided is true. Stages need no delay.
    if (m_arenaMode && m_battle.decided)
        m_battle.endDelay = TemplateManager::sharedTemplateManager()->globals().m_arenaTimeValue;
}

// Missiles still in the air may yet fell the winner, which makes a double knock-out.
void ArenaManager::awaitEnd(float dt) {
    // Does nothing once the delay has been used up, so the ending below runs a single time.
    if (!Util::isOver(m_battle.endDelay, 0.0f)) return;
    // Asks about the team that is winning: after a win it tests the player's team, after a loss
    // the opponent's.
    const bool winnerBeaten = checkGameOver(m_battle.win);
    m_battle.endDelay -= dt;
    // The wait ends early if the winner falls too; otherwise it lasts until the delay drops below
    // zero.
    if (!winnerBeaten && !Util::isBelow(m_battle.endDelay, 0.0f)) return;
    m_battle.endDelay = 0;

    // A friendly match keeps the result already decided, even if both teams fell.
    if (!winnerBeaten || m_friendlyMatch) {
        gameOver();
    } else if (m_encounterMode) {
        // In an encounter a double knock-out counts as a win for the player.
        m_battle.win = true;
        gameOver();
    } else {
        // This path does not go through gameOver, so it has to restore normal speed itself.
        engine::Director::get().setGameSpeed(1);
        m_doubleKO = true;
        // After leaving the battle scene m_doubleKO stays set, but neither the animation nor the
        // message to the server follows.
        if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::Game) return;
        GameManager::sharedGameManager()->setGameState(GameState::GameOver);
        if (m_hud) m_hud->playDoubleKO();
        NetworkManager::sharedNetworkManager()->sendArenaDoubleKO();
    }
}

// Restores normal speed before handing over the result, and drops the answer about keeping
// victories from an earlier battle.
void ArenaManager::gameOver() {
    engine::Director::get().setGameSpeed(1);
    m_keepVictories = false;
    GameManager::sharedGameManager()->gameOver(m_battle.win);
}

void ArenaManager::requestResult() {
    // The next match draws its script by rate again, whatever the outcome here.
    m_arenaFirst = false;
    if (m_encounterMode) {
        NetworkManager::sharedNetworkManager()->requestArenaEncountResult(m_battle.win, false);
    } else if (!m_battle.win && m_curRelayWins > 0) {
        PopupManager::sharedPopupManager()->showPopup(PopupType::ArenaKeepVictories);
    } else {
        NetworkManager::sharedNetworkManager()->requestArenaResult(m_battle.win, false);
    }
}

// Sends the result that requestResult held back. It relies on m_battle.win still being that of the
// finished battle, so m_battle must not be reset before the answer.
void ArenaManager::keepVictories(bool keep) {
    m_keepVictories = keep;
    GameManager::sharedGameManager()->setGameState(GameState::GameOver);
    NetworkManager::sharedNetworkManager()->requestArenaResult(m_battle.win, keep);
}

void ArenaManager::createResult() {
    // After giving up, the player goes straight to the lobby and no result panel is built.
    if (m_giveUp) {
        SceneManager::sharedSceneManager()->changeScene(SceneType::ArenaLobby);
    } else if (m_hud) {
        m_hud->createArenaResult();
    }
}
