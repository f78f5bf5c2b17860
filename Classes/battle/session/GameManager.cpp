/*
 * Starts battles and keeps the running one's figures in m_battle, such as its state, play time,
 * energy, gains, cannon angle and tower health. A start turns the modes off, empties those
 * figures, loads the stage and goes to the loading scene, setting its own mode only after the
 * reset. During play the figures change through small methods, many of which clamp the value and
 * then have the HUD redraw it.
 */
#include "battle/session/GameManager.h"

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/Managers.h"
#include "battle/session/SceneGame.h"
#include "battle/session/WaveManager.h"
#include "data/Lookup.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/TempleManager.h"
#include "data/modes/WorldBossManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "net/platform/PushManager.h"
#include "templates/GlobalTemplate.h"
#include "ui/kit/Prompts.h"

using engine::log;
using namespace session;

namespace {

constexpr float kFastBattleSpeed = 1.5f;
constexpr int kGameOverVibration = 250;  // Milliseconds.

// Angles grow downwards, so the highest aim is the smallest number: turning up subtracts and
// turning down adds.
constexpr float kHighestCannonAngle = -30;
constexpr float kLowestCannonAngle = 50;
constexpr float kLowestDwarfCannonAngle = 52;

// A stage's "unit_cooltime_type"
constexpr int kOwnCooltime = 1;
constexpr int kSharedCooltime = 2;

const GlobalTemplate& globals() {
    return templates().globals();
}

// Does nothing while there is no HUD, so the figures can change without one on screen.
void refreshHud(void (GameUILayer::*refresh)()) {
    if (GameUILayer* hud = UtilGame::getGameUILayer()) (hud->*refresh)();
}

}  // namespace

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

void GameManager::startSingleGame(int number, const StageTemplate* row) {
    if (!row) return;
    startStageGame(*row);
    // Has to follow startStageGame(), whose reset turns the world boss mode off.
    WorldBossManager::getInstance()->setWorldBossMode(row->stageType() == StageType::WorldBoss);
    player().setCurStage(number);
    kit::goTo(SceneType::Loading);
}

void GameManager::startQuestGame(const StageTemplate* row) {
    if (!row) return;
    startStageGame(*row);
    kit::goTo(SceneType::Loading);
}

void GameManager::startStageGame(const StageTemplate& row) {
    resetGameMode();
    resetInGame();
    stage().initStage(&row);
    // Asks the stage about its mode, so initStage() must already have taken the new row.
    if (stage().isStageModeTypeArena()) arena().loadArenaWaveAtStage(row.arena_wave_id);
    WaveManager::sharedWaveManager()->reload(row.wave_id);
}

void GameManager::startMultiGame(const StageTemplate* row) {
    log("[GameManager::startMultiGame]");
    startSiege(row, false);
}

void GameManager::startMultiReplayGame(const StageTemplate* row) {
    log("[GameManager::startMultiReplayGame]");
    startSiege(row, true);
}

void GameManager::startSiege(const StageTemplate* row, bool replay) {
    if (!row) return;
    resetGameMode();
    resetInGame();
    // The modes are set after resetGameMode(), which would clear them again. The replay flag is
    // written either way, so a live siege doesn't inherit it from an earlier replay.
    siege().setMultiMode(true);
    siege().setStandby(false);
    siege().setReplayMode(replay);
    stage().initStage(row);
    // A replay goes to the loading scene without this step.
    if (!replay) siege().initMulti();
    kit::goTo(SceneType::Loading);
}

void GameManager::startGuildRaidGame(const StageTemplate* row) {
    log("[GameManager::startGuildRaidGame]");
    if (!row) return;
    resetGameMode();
    resetInGame();
    // A guild raid runs the siege's initMulti() as well, but under its own mode: multi mode stays
    // off.
    guilds().setGuildRaidMode(true);
    stage().initStage(row);
    siege().initMulti();
    kit::goTo(SceneType::Loading);
}

// The modes are separate flags held by different managers, so one left on would last into the next
// battle and mislead checks such as the one in getUnitCooltime(). A new mode needs its line here
// too.
void GameManager::resetGameMode() {
    arena().setArenaMode(false);
    TempleManager::sharedInstance()->setTempleMode(false);
    guilds().setGuildRaidMode(false);
    siege().setMultiMode(false);
    WorldBossManager::getInstance()->setWorldBossMode(false);
}

void GameManager::resetInGame() {
    log("[GameManager::resetInGame]");
    // Puts the whole battle back to its defaults, the result and the ended flag included. The
    // state is set afterwards, as it lives in the same struct.
    m_battle = {};
    resetLogInGame();
    setGameState(GameState::Reset);
}

void GameManager::initInGame() {
    // Comes first, since it would wipe the two numen values set below.
    resetInGame();
    m_battle.numenType = UtilGame::getNumenTypeAtGame();
    m_battle.numenItemCount = UtilGame::getNumenNeedSummonItemCount();
    log("[GameManager::initInGame] numen type : {} need item count : {}", m_battle.numenType, m_battle.numenItemCount);
}

void GameManager::setRandomSeed(int seed) {
    m_randomSeed = seed;
    Util::setRandomSeed(seed);
}

void GameManager::refreshRandomSeed() {
    // Whole seconds, since a count of milliseconds would not fit an int. Two calls within one
    // second give the same seed.
    const auto seconds = static_cast<long long>(Util::getMillisecondNow() / 1000);
    setRandomSeed(static_cast<int>(seconds));
}

void GameManager::setGameState(GameState state) {
    log("[GameManager::setGameState] gameState({})", static_cast<int>(state));
    m_battle.state = state;
    // Decided anew at each change of state, so leaving Play brings the speed back to 1. A tutorial
    // runs at normal speed even if the player has chosen fast battles.
    const bool fast = state == GameState::Play && player().isFastBattle() && !player().isTutorial();
    engine::Director::get().setGameSpeed(fast ? kFastBattleSpeed : 1);
}

void GameManager::gameOver(bool win) {
    log("[GameManager::gameOver] isWin : {}", win);
    if (isGameOver()) return;
    // A battle that has ended but left the game-over state only gets that state back. The first
    // result stands, and the scene isn't told a second time.
    if (isEnded()) return setGameState(GameState::GameOver);

    // The result is stored before the scene is told, so it can be read from there.
    m_battle.ended = true;
    m_battle.win = win;
    characters().hideHPBarAllCharacters();
    setGameState(GameState::GameOver);
    if (SceneGame* scene = SceneGame::current()) scene->gameOver();

    const bool shakes = !stage().isStageModeTypeBoss() && (stage().isStageTypeSingle() || stage().isStageTypeTemple());
    if (shakes && player().isVibration()) PushManager::getInstance()->vibrate(kGameOverVibration);
}

void GameManager::update(float) {
    if (!isPlaying() || !stage().isStageModeTypeTimeDefense()) return;
    // In a time defense, holding out past the countdown is the victory.
    if (Util::isAbove(m_battle.playTime, double{stage().getStageTimeCountdown()})) gameOver(true);
}

void GameManager::updatePlayTime(float dt) {
    // A tutorial's clock stands still, so the time event below can't fire in it either.
    if (player().isTutorial()) return;
    m_battle.prePlayTime = m_battle.playTime;
    m_battle.playTime += dt;

    const StageTemplate* row = stage().getStageTemplate();
    if (!row || m_battle.playTimeOver) return;
    // The stars counted so far choose the entry: none takes the first, and the clamp keeps a full
    // count on the last one instead of reading past the array.
    const int nextStar = std::clamp(stage().getStarCount(), 0, GameDataManager::kMaxStars - 1);
    const StageTemplate::Countdown& event = row->countdowns[nextStar];
    const double time = event.time;
    // The event fires in the step that passes its time, as a step from 29.9 to 30.1 does for 30.
    // Comparing with both ends is needed because the clock seldom lands on the exact value.
    const bool crossed = Util::isAbove(time, m_battle.prePlayTime) && Util::isUnder(time, m_battle.playTime);
    if (!Util::isOver(time, 0.0) || !crossed) return;

    const auto x = static_cast<float>(event.pos_x);
    log("[GameManager::updatePlayTime] time event : {:f}, skillID({}), posX({:f})", time, event.skill_id, x);
    GameEventManager::getInstance()->addGlobalSkill(event.skill_id, x);
    // One event per battle: once this is set, later entries are passed over until resetPlayTime()
    // or a new battle clears it.
    m_battle.playTimeOver = true;
}

void GameManager::resetPlayTime() {
    m_battle.playTime = 0;
    m_battle.prePlayTime = 0;
    m_battle.playTimeOver = false;
}

// Counts down from the siege's full time and stops at 0.
double GameManager::getMultiPlayTime() const {
    const double left = templates().getMultiPlayTime() - m_battle.playTime;
    return Util::isUnder(left, 0.0) ? 0 : left;
}

// Slots count from 1. Sieges and guild raids come before the stage's own type and give each slot
// the same cooltime. Otherwise the type chooses between the shared value and that of the unit in
// the slot; an empty slot, another type or a missing stage gives 0.
double GameManager::getUnitCooltime(int slot) const {
    if (slot < 1 || slot > kDeckSlots) return 0;
    if (siege().isMultiMode() || guilds().isGuildRaidMode()) {
        return globals().m_multiUnitCooltime;
    }
    const StageTemplate* row = stage().getStageTemplate();
    if (!row) return 0;
    if (row->unit_cooltime_type == kSharedCooltime) return globals().m_unitCooltime;
    if (row->unit_cooltime_type != kOwnCooltime) return 0;
    const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot);
    return unit ? unit->m_fullStats[ItemOptionType::Cooltime] : 0;
}

void GameManager::addCurEnergy(int amount) {
    // The cap is cut to a whole number, so a stage value of 99.5 stops at 99.
    m_battle.energy = std::min(m_battle.energy + amount, static_cast<int>(stage().getStageEnergyValue()));
    refreshHud(&GameUILayer::refreshBottomEnergy);
}

void GameManager::minusCurEnergy(int amount) {
    if (isEnergyFull()) return;
    m_battle.energy = std::max(m_battle.energy - amount, 0);
    refreshHud(&GameUILayer::refreshBottomEnergy);
}

// Energy lives in one of two places: a stage of the fixed type uses the counter in m_battle, and
// one of the charge type uses the tank's own gauge, which is passed over when there is no tank.
void GameManager::refillFullEnergy() {
    HumanTank* tank = characters().getHumanTank();
    if (stage().isStageEnergyTypeFix()) m_battle.energy = static_cast<int>(stage().getStageEnergyValue());
    if (stage().isStageEnergyTypeCharge() && tank) tank->setEnergyCur(tank->getEnergyMax());
    refreshHud(&GameUILayer::refreshBottomEnergy);
}

bool GameManager::isFullEnergy() const {
    if (stage().isStageEnergyTypeFix()) {
        return Util::isAbove(static_cast<float>(m_battle.energy), stage().getStageEnergyValue());
    }
    // A charge stage without a tank counts as not full.
    const HumanTank* tank = characters().getHumanTank();
    return stage().isStageEnergyTypeCharge() && tank && tank->isFullEnergy();
}

void GameManager::addGainGold(int gold) {
    m_battle.gainGold += gold;
    refreshHud(&GameUILayer::refreshGold);
}

void GameManager::addGainDiamond(int diamonds) {
    m_battle.gainDiamond += diamonds;
    refreshHud(&GameUILayer::refreshDiamond);
}

void GameManager::rotateCannonUp(float dt) {
    float& angle = m_battle.cannonAngle;
    angle -= dt * m_cannonRotationSpeed;
    if (Util::isBelow(angle, kHighestCannonAngle)) angle = kHighestCannonAngle;
}

void GameManager::rotateCannonDown(float dt) {
    const HumanTank* tank = characters().getHumanTank();
    // A dwarf tank can aim 2 further down; with no tank the common limit holds.
    const float limit = tank && tank->isDwarf() ? kLowestDwarfCannonAngle : kLowestCannonAngle;
    float& angle = m_battle.cannonAngle;
    angle += dt * m_cannonRotationSpeed;
    if (Util::isAbove(angle, limit)) angle = limit;
}

void GameManager::initInGameTankSkillUseValue() {
    // Stages that don't count skill uses leave the values as the reset set them.
    if (!stage().isStageTankSkillTypeCount()) return;
    for (int index = 0; index < kTopSkills; ++index) {
        m_battle.tankSkillUses[index] = UtilGame::getTankSkillUseValue(index);
    }
}

void GameManager::minuseTankSkillUseCount(int index) {
    // An index outside the array yields null and is passed over, and the count stops at 0.
    if (int* uses = elementAt(m_battle.tankSkillUses, index)) *uses = std::max(*uses - 1, 0);
}

int GameManager::getCurTankSkillUseValue(int index) const {
    const int* uses = elementAt(m_battle.tankSkillUses, index);
    return uses ? *uses : 0;
}

void GameManager::addTotalTowerHP(int hp) {
    m_battle.totalTowerHP += hp;
    log("[GameManager::addTotalTowerHP] totalTowerHP : {}", m_battle.totalTowerHP);
}

void GameManager::minusCurTowerHP(int hp) {
    // Damage beyond what is left is dropped, so the share shown for the towers can't fall below 0.
    m_battle.curTowerHP = std::max(m_battle.curTowerHP - hp, 0);
    refreshHud(&GameUILayer::refreshTopEnemyHP);
}

float GameManager::getTowerHPPercentage() const {
    // Keeps the division from running on 0 before a tower has been added. The casts matter as
    // well: 150 of 600 is 0.25, where whole numbers would give 0.
    if (m_battle.totalTowerHP <= 0) return 0;
    return static_cast<float>(m_battle.curTowerHP) / static_cast<float>(m_battle.totalTowerHP);
}

bool GameManager::isEinherjarBerserkerMode() const {
    return m_battle.berserkerCount >= globals().m_einherjarBerserkerCount;
}

void GameManager::fullEinherjarBerserkerCount() {
    // Keeps a count already past the threshold from being lowered to it, and spares the HUD a
    // redraw.
    if (isEinherjarBerserkerMode()) return;
    m_battle.berserkerCount = globals().m_einherjarBerserkerCount;
    refreshHud(&GameUILayer::UpdateEinherjarGage);
}
