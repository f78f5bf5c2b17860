// The player's standing in the arena, the matched opponent, and the running arena battle: two teams that spawn by a
// wave script until one is beaten. Stages with an arena goal, and the temple, spawn the player's side by it too.
#pragma once

#include <json/forwards.h>

#include <optional>
#include <utility>

#include "data/modes/ArenaRecords.h"
#include "data/modes/RewardResetWindow.h"
#include "data/modes/SeasonRewards.h"
#include "engine/core/Ref.h"
#include "templates/modes/ArenaWaveTemplate.h"
#include "templates/modes/ArenaWaveTypeTemplate.h"

class GameUILayer;

// One shared instance that outlives each battle. What belongs to a single run sits in m_battle;
// the standing, the kind of match, the opponent and the script persist until they are set again.
class ArenaManager : public RewardResetWindow, public SeasonRewards {
public:
    static ArenaManager* sharedInstance();

    // Standing.
    void setAddGold(int gold) { m_addGold = gold; }
    int getAddGold() const { return m_addGold; }
    void setAddDiamond(int diamonds) { m_addDiamond = diamonds; }
    int getAddDiamond() const { return m_addDiamond; }
    void setMyOldRanking(int rank) { m_oldRank = rank; }
    int getMyOldRanking() const { return m_oldRank; }
    // Does not save the rank it replaces; call setMyOldRanking for that. setEnemyInfo also
    // overwrites the rank when a match reply carries one.
    void setMyRanking(int rank) { m_rank = rank; }
    int getMyRanking() const { return m_rank; }
    // The "myscore" of a match reply lands here too, not in m_score.
    void setMyArenaPoint(int points) { m_arenaPoint = points; }
    int getMyArenaPoint() const { return m_arenaPoint; }
    void setMyAddArenaPoint(int points) { m_addArenaPoint = points; }
    int getMyAddArenaPoint() const { return m_addArenaPoint; }
    void setMyWinCount(int count) { m_winCount = count; }
    int getMyWinCount() const { return m_winCount; }
    void setMyPlayCount(int count) { m_playCount = count; }
    int getMyPlayCount() const { return m_playCount; }
    void setMyBestRelayWinCount(int count) { m_bestRelayWins = count; }
    int getMyBestRelayWinCount() const { return m_bestRelayWins; }
    // The count being replaced becomes the old one: going from 4 to 5 leaves 4 as old. Setting 5 a
    // second time makes both 5, so call this once per result.
    void setMyCurRelayWinCount(int count) { m_oldRelayWins = std::exchange(m_curRelayWins, count); }
    int getMyCurRelayWinCount() const { return m_curRelayWins; }
    int getMyOldRelayWinCount() const { return m_oldRelayWins; }
    void setTotalUser(int count) { m_totalUsers = count; }
    int getTotalUser() const { return m_totalUsers; }
    void setMyScore(int score) { m_score = score; }
    int getMyScore() const { return m_score; }
    float getMyRankingRatio() const;

    void setLastSeasonRewardInfo(int score, int playCount, int bestRelayWins, int totalUsers, int rank) {
        // The values go in by position, and swapping two of them would still compile. Keep the
        // order of ArenaLastSeasonInfo's members.
        m_lastSeason = {score, playCount, bestRelayWins, totalUsers, rank, true};
    }
    void resetLastSeasonRewardInfo() { m_lastSeason = {}; }
    const ArenaLastSeasonInfo& getLastSeasonRewardInfo() const { return m_lastSeason; }

    // The kind of match.
    void setArenaMode(bool running) { m_arenaMode = running; }
    bool isArenaMode() const { return m_arenaMode; }
    void setEncounter(bool pending) { m_encounter = pending; }
    bool isEncounter() const { return m_encounter; }
    void setEncounterMode(bool running) { m_encounterMode = running; }
    bool isEncounterMode() const { return m_encounterMode; }
    // Set this before loadArenaWaveType, which reads it. requestResult clears it.
    void setArenaFirst(bool first) { m_arenaFirst = first; }
    bool isArenaFirst() const { return m_arenaFirst; }
    void setRematch(bool rematch) { m_rematch = rematch; }
    bool isRematch() const { return m_rematch; }
    // Also chooses the type of script that loadArenaWaveType draws from, and keeps a double
    // knock-out from being declared.
    void setFriendlyMatchMode(bool friendly) { m_friendlyMatch = friendly; }
    bool getFriendlyMatchMode() const { return m_friendlyMatch; }
    void setArenaGiveUp(bool givenUp) { m_giveUp = givenUp; }
    bool isArenaGiveUp() const { return m_giveUp; }
    bool isKeepVictories() const { return m_keepVictories; }
    bool isDoubleKO() const { return m_doubleKO; }

    // The opponent.
    void setEnemyInfo(const Json::Value& match);
    /// The fixed opponent of a player's first match.
    void setEnemyInfoFirst();
    /// Makes the opponent a copy of the player.
    void setEnemyMe();
    const ArenaEnemyInfo& getEnemyInfo() const { return m_enemy; }
    const std::string& getEnemyUUID() const { return m_enemy.m_uuid; }
    int getEnemyLevel() const { return m_enemy.m_level; }
    const std::string& getEnemyName() const { return m_enemy.m_name; }
    int getEnemyRanking() const { return m_enemy.m_rank; }
    int getEnemyScore() const { return m_enemy.m_score; }
    const std::string& getEnemyProfileUrl() const { return m_enemy.m_photoUrl; }
    const std::string& getEnemyPhotoUrl() const { return m_enemy.m_photoUrl; }
    /// A class that the opponent lacks has a record with template id 0.
    ItemDataUnit* getEnemyUnit(int unitClass);
    const std::vector<int>& getEnemyBuffs() const { return m_enemy.m_buffs; }

    // The player's team.
    void setCurArenaDeck();
    // Null for a class outside the heroes, so test the result before use.
    ItemDataUnit* getMyUnit(int unitClass) const;

    // The wave script.
    /// Draws a script for the kind of match, and loads it.
    void loadArenaWaveType();
    void loadArenaWave(int waveId);
    void loadArenaWaveAtStage(int waveId);
    // Needs the script loaded and m_battle reset. Running it again also refills both teams' HP.
    void initWave();
    void restartWave();
    // Leaves the script and both teams' HP alone; initWave renews the HP.
    void reset() { m_battle = {}; }
    // Does not touch waveCount, so a reset or a new initWave has to follow before the next update.
    void releaseWave() { m_waves.clear(); }
    bool isShowUnit(int unitClass) const;
    int getUnitCount(int unitClass) const;

    // The battle.
    void setGameUILayer(GameUILayer* hud);
    void update(float dt);
    void gameOver();
    void requestResult();
    void keepVictories(bool keep);
    void createResult();

    // The teams' HP, for the gauges.
    void calculateHP();
    static int getHP(const ItemDataUnit* unit);
    // The plain setters do not clamp and do not refresh the gauge, unlike the calls that add to or
    // subtract from the current HP.
    void setTotalHPEnemy(int hp) { m_enemyHP.total = hp; }
    void addTotalHPEnemy(int hp) { m_enemyHP.total += hp; }
    void setCurHPEnemy(int hp) { m_enemyHP.current = hp; }
    void addTotalHPMe(int hp) { m_myHP.total += hp; }
    int getCurHPMe() const { return m_myHP.current; }
    int getCurHPEnemy() const { return m_enemyHP.current; }
    // Clamped to the total, so raise the total first: at 900 of 1000, adding 300 gives only 1000.
    void addCurHPMe(int hp);
    void addCurHPEnemy(int hp);
    void minusCurHPMe(int hp);
    void minusCurHPEnemy(int hp);
    void addTotalHPMe2(int hp) { m_myHP.spawned += hp; }
    void addTotalHPEnemy2(int hp) { m_enemyHP.spawned += hp; }
    // A fraction from 0 to 1 despite the name: 250 of 1000 gives 0.25.
    float getHPMePercentage() const { return m_myHP.fraction(); }
    float getHPEnemyPercentage() const { return m_enemyHP.fraction(); }

private:
    struct TeamHP {
        // The casts come before the division, since whole numbers would give 0 for 250 / 1000. A
        // team without a total gives 0 instead of dividing by zero.
        float fraction() const { return total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0; }

        int current = 0;
        int total = 0;
        // A separate tally that neither the fraction nor the clamping reads. calculateHP sets it
        // back to 0.
        int spawned = 0;
    };

    // Everything that must start afresh with each run. reset assigns a new one, so a field added
    // here is cleared without further code, and one that must survive a restart belongs outside.
    struct Battle {
        // Has to equal the size of m_waves, because setCurWaveTemplate indexes the rows after
        // testing against this count alone.
        int waveCount = 0;
        int waveIndex = 0;
        // True once the last row has been spawned, or at once for an empty script. Until then
        // decide cannot count the player's team as beaten, even with nobody on the field.
        bool wavesEnded = false;
        // Indexed by unit class from 1; place 0 is not used.
        std::array<int, 8> unitCounts{};
        // Once set, decide is not run again, so the outcome stays fixed while endDelay runs.
        bool decided = false;
        bool win = false;
        float endDelay = 0;
        // Runs down before the script starts on temple stages. elapsed stands still meanwhile, so
        // row times count from the end of this delay.
        float startDelay = 0;
        float elapsed = 0;
    };

    /// The player's unit of that class in the running kind of battle.
    ItemDataUnit* getFightingUnit(int unitClass) const;
    void updateWave(float dt);
    void nextWave();
    void setCurWaveTemplate(int index);
    void createUnit(int unitType, int unitId, int level);
    // mySide names the team being tested, not the winner: true asks whether the player's team is
    // beaten.
    bool checkGameOver(bool mySide) const;
    void checkGameOverAtArena(float dt);
    void decide();
    void awaitEnd(float dt);

    // Weak, because the manager can outlive the battle screen. Test it before each use.
    engine::WeakPtr<GameUILayer> m_hud;

    int m_addGold = 0;
    int m_addDiamond = 0;
    int m_oldRank = 0;
    int m_rank = 0;
    int m_arenaPoint = 0;
    int m_addArenaPoint = 0;
    int m_winCount = 0;
    int m_playCount = 0;
    int m_bestRelayWins = 0;
    int m_curRelayWins = 0;
    int m_oldRelayWins = 0;
    int m_totalUsers = 0;
    int m_score = 0;
    ArenaLastSeasonInfo m_lastSeason;

    // Set by keepVictories and cleared by gameOver, so an answer given for one battle does not
    // carry into the next.
    bool m_keepVictories = false;
    // Decides where the player's units come from, whether the script also spawns the opponent's
    // side, and whether the end is delayed for a double knock-out.
    bool m_arenaMode = false;
    bool m_encounter = false;
    // The battle code goes by this one; m_encounter only records that an encounter is pending.
    bool m_encounterMode = false;
    bool m_rematch = false;
    bool m_arenaFirst = false;
    bool m_friendlyMatch = false;
    bool m_giveUp = false;
    // Kept outside m_battle, so restartWave leaves it set. Loading a script through
    // loadArenaWaveType or loadArenaWaveAtStage clears it.
    bool m_doubleKO = false;

    ArenaEnemyInfo m_enemy;
    std::array<std::string, 8> m_myUnitIds;  // Ids, because many replies replace every owned record.

    // Filled only by a draw. A script loaded by id leaves it as it was.
    std::optional<ArenaWaveTypeTemplate> m_waveType;
    // Must be in order of time: updateWave stops at the first row that is not due, and an earlier
    // time behind it would wait.
    std::vector<ArenaWaveTemplate> m_waves;
    Battle m_battle;
    TeamHP m_myHP;
    TeamHP m_enemyHP;
};
