/*
 * Holds the player's account state, such as the server clock, level, stages and stars, parties,
 * options, buffs and boss damage. Many answers are worked out on demand from this state, the
 * template tables, the world map and the running stage, so the tables must be loaded before a
 * level or current stage is set. A won battle is seen in two steps: the IsWillUnlock pair asks
 * while the beaten stage still has no star, and the IsUnlock pair asks after setMaxStage has moved
 * the frontier.
 */
#include "data/player/GameDataManager.h"

#include <algorithm>

#include "battle/session/GameManager.h"
#include "data/Lookup.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/TempleManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/UserLevelTemplate.h"
#include "templates/worldmap/WorldMapDataManager.h"

using namespace engine;

namespace {

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

const WorldMapDataManager& worldMap() {
    return *WorldMapDataManager::sharedWorldMapDataManager();
}

const StageManager& currentStage() {
    return *StageManager::getInstance();
}

InvenSlotState slotState(int slotsNeeded, int size, int maxSize) {
    // With 50 slots out of at most 100, needing 51 is Expandable; with all 100 in place, needing
    // 101 is AtMaximum. Whether an expansion would be large enough isn't weighed.
    if (size >= slotsNeeded) return InvenSlotState::Fits;
    return size == maxSize ? InvenSlotState::AtMaximum : InvenSlotState::Expandable;
}

/// The furthest stage or temple floor that the player has reached is fought by hand and at normal speed.
bool isBehindFrontier(int maxStage) {
    const TempleManager* temple = TempleManager::sharedInstance();
    // In the temple the running stage number is compared with a floor, so it has to hold a floor
    // there and not a stage id.
    if (temple->isTempleMode()) return temple->getMyFloorOnStage() != currentStage().getStage();
    if (currentStage().isStageTypeBigBoss() || currentStage().isStageTypeWorldBoss()) return true;
    return maxStage != currentStage().getStage();
}

bool hasJustBeatenFrontier(const GameDataManager& player) {
    const int stage = currentStage().getStage();
    // No star means that the win isn't stored yet. Once setStageInfo records one this turns false,
    // so it has to be asked before that.
    return GameManager::sharedGameManager()->isWin() && player.getMaxStage() == stage && player.getStar(stage) == 0;
}

}  // namespace

GameDataManager* GameDataManager::sharedGameDataManager() {
    static GameDataManager instance;
    return &instance;
}

// Runs while sharedGameDataManager is still building its static, so nothing reached from init may
// call that function: entering it again at that point is undefined behaviour.
GameDataManager::GameDataManager() {
    init();
}

void GameDataManager::init() {
    ContinueBattleManager::sharedContinueBattleManager()->init();
    resetClientData();
}

void GameDataManager::setServerCurTime(double time) {
    log("[GameDataManager::setServerCurTime] server time : {:f}", time);
    m_serverTimeAtSync = time;
    m_localTimeAtSync = Util::getMillisecondNow();
}

double GameDataManager::getServerTime() const {
    // Adds the time passed since the sync to the server's time: synced at 5000 when the local
    // clock read 1000, a local 1300 gives 5300. Both marks must therefore be set together.
    return Util::getMillisecondNow() - m_localTimeAtSync + m_serverTimeAtSync;
}

void GameDataManager::setLevel(int level) {
    check(level != 0, "level is zero!!!!");
    m_level = std::min(level, tables().getMaxUserLevel());
}

const UserLevelTemplate* GameDataManager::getLevelTemplate(int level) const {
    // Level 0 stands for the player's own level, and so it does in getMaxExp, getExpPercentage and
    // getTankUnlockLevel.
    return tables().findUserLevelTemplate(level == 0 ? m_level : level);
}

int GameDataManager::getMaxExp(int level) const {
    const UserLevelTemplate* row = getLevelTemplate(level);
    return row ? row->max_exp : 0;
}

float GameDataManager::getExpPercentage(int level, int exp) const {
    const UserLevelTemplate* row = getLevelTemplate(level);
    if (!row || !check(exp >= row->min_exp, "curExp가 0보다 작을수 없다!!")) return 0;

    const int span = row->max_exp - row->min_exp;
    // A level whose bounds are equal would otherwise divide by zero.
    if (span <= 0) return 0;
    // The result is a fraction from 0 to 1: bounds of 100 and 300 with 150 give 50 / 200 = 0.25,
    // and experience past the upper bound stays at 1.
    return std::min(static_cast<float>(exp - row->min_exp) / static_cast<float>(span), 1.0f);
}

int GameDataManager::getTankUnlockLevel(int level) const {
    const UserLevelTemplate* row = getLevelTemplate(std::max(level, 0));
    return row ? row->tank_unlock_level : 0;
}

void GameDataManager::changeName(const std::string& name) {
    setName(name);
    saveClientData();
}

void GameDataManager::setCurStage(int stage) {
    // A stage past the table's last one is ignored, while one below 1 becomes 1.
    if (stage <= tables().getMaxStage()) m_curStage = std::max(stage, 1);
}

void GameDataManager::setMaxStage(int stage) {
    // Has to be compared before the new value is stored. Setting the same stage again clears the
    // flag, and with it what IsUnlockAutoBattle and IsUnlockFastBattle report.
    m_unlockNewStage = stage != m_maxStage;
    m_maxStage = stage;
    NewObjectManager::sharedInstance()->UpdateContentsButtonState(stage);
}

void GameDataManager::setStageInfo(const StageInfo& info) {
    // Stage 1 sits in slot 0; a stage outside the list is dropped.
    if (info.stage >= 1 && info.stage <= std::ssize(m_stageInfos)) m_stageInfos[info.stage - 1] = info;
}

int GameDataManager::getStar(int stage) const {
    return stage >= 1 && stage <= std::ssize(m_stageInfos) ? m_stageInfos[stage - 1].star : 0;
}

int GameDataManager::getStarCountByChapter(int chapter) const {
    const int lastStage = chapter * kStagesPerChapter;
    int stars = 0;
    // If kStagesPerChapter were 10, chapter 2 would add up stages 11 to 20.
    for (int stage = lastStage - kStagesPerChapter + 1; stage <= lastStage; ++stage) stars += getStar(stage);
    return stars;
}

int GameDataManager::getChapter(int stage) const {
    return worldMap().getChapter(stage);
}

int GameDataManager::getCurStageInChapter(int stage) const {
    const int chapter = getChapter(stage);
    if (!worldMap().getChapterMapDataByChapter(chapter)) return 0;
    if (chapter <= 1) return stage;

    const ChapterMapData* previous = worldMap().getChapterMapDataByChapter(chapter - 1);
    // Stage 25, after a chapter that ended at 20, is number 5 in its own.
    return previous ? stage - previous->getLastStageIndex() : 0;
}

void GameDataManager::setWorldMapScrollPos(int stage) {
    if (Vec2* stored = elementAt(m_worldMapScrollPos, getChapter(stage))) *stored = worldMap().getScrollPos(stage);
}

void GameDataManager::setWorldMapScrollPos(int chapter, Vec2 position) {
    const float leftmost = Director::get().getWinSize().width - worldMap().getChapterScrollWidth(chapter);
    // A window 1000 wide and a chapter 3000 wide let x run from -2000 to 0.
    position.x = std::max(std::min(position.x, 0.0f), leftmost);
    if (Vec2* stored = elementAt(m_worldMapScrollPos, chapter)) *stored = position;
}

Vec2 GameDataManager::getWorldMapScrollPos(int chapter) const {
    const Vec2* stored = elementAt(m_worldMapScrollPos, chapter);
    return stored ? *stored : Vec2{};
}

InvenSlotState GameDataManager::getItemInvenSlotState(int count) const {
    const int used = ItemDataManager::sharedItemDataManager()->getUsingItemSlotCount();
    return slotState(used + count, m_invenSize, tables().globals().m_maxItemInvenSize);
}

InvenSlotState GameDataManager::getUnitInvenSlotState(int count) const {
    const int used = ItemDataManager::sharedItemDataManager()->getUsingUnitSlotCount();
    return slotState(used + count, m_unitInvenSize, tables().globals().m_maxUnitInvenSize);
}

bool GameDataManager::isOpenParty(int party) const {
    return party >= 1 && party <= kPartyCount && m_level >= getPartyOpenLevel(party);
}

int GameDataManager::getPartyOpenLevel(int party) const {
    const int* level = elementAt(tables().globals().m_partyOpenLevel, party);
    return level ? *level : 0;
}

PartyState GameDataManager::getNormalPartyState(int party) const {
    // Asked first, so the selected party is reported as Selected even when it is locked or not
    // full.
    if (party == getSelectedPartyIndex()) return PartyState::Selected;
    if (!isOpenParty(party)) return PartyState::Locked;
    const bool full = DeckManager::sharedDeckManager()->isFullDeck(DeckManager::partyDeck(party));
    return full ? PartyState::Full : PartyState::Incomplete;
}

void GameDataManager::setSelectedPartyIndex(int party) {
    if (party >= 1 && party <= kPartyCount) m_client.selectedParty = party;
}

void GameDataManager::setPrologue(bool prologue) {
    log("[GameDataManager::setPrologue] isPrologue  : {}", prologue);
    m_client.prologue = prologue;
}

bool GameDataManager::isTutorial() const {
    if (isTutorialEnd()) return false;
    // Outside the prologue, it takes a running stage with a usable sequence and no star yet.
    return isPrologue() || (currentStage().isUsableSequence() && currentStage().getStarCount() == 0);
}

void GameDataManager::setOptionPush(PushOption option) {
    // Two flags hold the choice: DayAndNight sets both, DayOnly the first alone, and Off neither,
    // so night is not stored without day.
    m_client.pushAndSms = option == PushOption::DayAndNight || option == PushOption::DayOnly;
    m_client.pushNight = option == PushOption::DayAndNight;
}

PushOption GameDataManager::getOptionPush() const {
    if (!m_client.pushAndSms) return PushOption::Off;
    return m_client.pushNight ? PushOption::DayAndNight : PushOption::DayOnly;
}

void GameDataManager::setContinueBattleOption(ContinueBattleOption option, bool on) {
    if (bool* flag = elementAt(m_client.continueBattleOptions, static_cast<int>(option))) *flag = on;
}

bool GameDataManager::getContinueBattleOption(ContinueBattleOption option) const {
    const bool* flag = elementAt(m_client.continueBattleOptions, static_cast<int>(option));
    return flag && *flag;
}

bool GameDataManager::canAutoBattle() const {
    return currentStage().hasBasicAutoBattle() || isBehindFrontier(m_maxStage);
}

bool GameDataManager::canFastBattle() const {
    return currentStage().hasBasicFastBattle() || isBehindFrontier(m_maxStage);
}

bool GameDataManager::IsWillUnlockAutoBattle() const {
    return !currentStage().hasBasicAutoBattle() && hasJustBeatenFrontier(*this);
}

bool GameDataManager::IsWillUnlockFastBattle() const {
    return !currentStage().hasBasicFastBattle() && hasJustBeatenFrontier(*this);
}

bool GameDataManager::IsUnlockAutoBattle() const {
    return !currentStage().hasBasicAutoBattle() && m_unlockNewStage;
}

bool GameDataManager::IsUnlockFastBattle() const {
    return !currentStage().hasBasicFastBattle() && m_unlockNewStage;
}

BuffData GameDataManager::GetBuffData(int buffClass) const {
    // The end time isn't looked at here; hasBuffData tells whether the buff still runs.
    return valueOr(m_buffs, buffClass);
}

bool GameDataManager::hasBuffData(int buffClass) const {
    return buffDataRemainTime(buffClass) > 0;
}

double GameDataManager::buffDataRemainTime(int buffClass) const {
    const BuffData* buff = valueAt(m_buffs, buffClass);
    // Turns negative once the end has passed, which hasBuffData treats like having no buff.
    return buff ? buff->endTime - getServerTime() : 0;
}

int GameDataManager::getBossAccrueDamage() const {
    // Capped while still a double, because casting a value beyond the range of int is undefined
    // behaviour.
    return static_cast<int>(std::min<double>(m_bossAccrueDamage.value_or(0), std::numeric_limits<int>::max()));
}

void GameDataManager::addBossAccrueDamage(double damage) {
    // While the optional is empty the damage is dropped; neither this nor setBossAccrueDamage
    // gives it a first value.
    if (m_bossAccrueDamage) *m_bossAccrueDamage += damage;
}

void GameDataManager::setBossAccrueDamage(double damage) {
    if (m_bossAccrueDamage) m_bossAccrueDamage = damage;
}
