// Starts every kind of battle, keeps the values of the running one, and ends it once. It also holds what outlives a
// battle and has no other home: the screen's definition, the lobbies' memory, the developer console and the device.
#pragma once

#include <json/forwards.h>

#include <array>
#include <string>

#include "battle/session/GameState.h"
#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

class GameManager {
public:
    static GameManager* sharedGameManager();

    // Starting. Each leads through the loading screen, and does nothing without a row.
    void startSingleGame(int stage, const StageTemplate* row);
    void startQuestGame(const StageTemplate* row);
    void startMultiGame(const StageTemplate* row);
    void startMultiReplayGame(const StageTemplate* row);
    void startGuildRaidGame(const StageTemplate* row);
    /// Leaves the arena, temple, raid, siege and world-boss modes.
    void resetGameMode();
    void resetInGame();
    /// `resetInGame`, and the choice of the numen.
    void initInGame();
    void SetQuestId(int questId) { m_questId = questId; }
    int GetQuestId() const { return m_questId; }

    void setRandomSeed(int seed);
    void refreshRandomSeed();
    int getRandomSeed() const { return m_randomSeed; }

    // State and end
    /// Also sets the game speed, which is raised only in play.
    void setGameState(GameState state);
    GameState getGameState() const { return m_battle.state; }
    bool isPlaying() const { return m_battle.state == GameState::Play; }
    bool isGameOver() const { return m_battle.state == GameState::GameOver; }
    /// Every end of a battle comes here. It does nothing in the game-over state.
    void gameOver(bool win);
    /// Whether `gameOver` has taken effect. A boss's death enters the game-over state before that.
    bool isEnded() const { return m_battle.ended; }
    void setWin(bool win) { m_battle.win = win; }
    bool isWin() const { return m_battle.win; }
    void GiveUpGame() { m_battle.givenUp = true; }
    bool IsGiveUp() const { return m_battle.givenUp; }

    // Time
    void update(float dt);
    /// The frame time that has not been turned into steps yet.
    float getExecutionTime() const { return m_battle.executionTime; }
    void addExecutionTime(float dt) { m_battle.executionTime += dt; }
    void subExecutionTime(float step) { m_battle.executionTime -= step; }
    /// The number of the running step, which inputs are recorded against.
    int getUpdateCounts() const { return m_battle.updateCounts; }
    void addUpdateCounts() { ++m_battle.updateCounts; }
    void updatePlayTime(float dt);
    void resetPlayTime();
    double getPlayTime() const { return m_battle.playTime; }
    double getPrePlayTime() const { return m_battle.prePlayTime; }
    bool isPlayTimeOver() const { return m_battle.playTimeOver; }
    /// What is left of a siege's time.
    double getMultiPlayTime() const;
    /// Of the unit in a deck slot, from 1.
    double getUnitCooltime(int slot) const;

    // The energy of a stage that has a fixed amount. Where it regenerates, the war machine keeps it.
    int getCurEnergy() const { return m_battle.energy; }
    void setCurEnergy(int energy) { m_battle.energy = energy; }
    void addCurEnergy(int amount);
    void minusCurEnergy(int amount);
    // These two serve either kind.
    void refillFullEnergy();
    bool isFullEnergy() const;

    void addGainGold(int gold);
    void addGainDiamond(int diamonds);
    int getGainGold() const { return m_battle.gainGold; }
    int getGainDiamond() const { return m_battle.gainDiamond; }

    // The cannon, in degrees; negative is up.
    float getCannonAngle() const { return m_battle.cannonAngle; }
    void setCannonAngle(float degrees) { m_battle.cannonAngle = degrees; }
    void setCannonRotationSpeed(float degreesPerSecond) { m_cannonRotationSpeed = degreesPerSecond; }
    void rotateCannonUp(float dt);
    void rotateCannonDown(float dt);

    // The uses of top skill 0 and 1, in a stage that counts them
    void initInGameTankSkillUseValue();
    void minuseTankSkillUseCount(int index);
    int getCurTankSkillUseValue(int index) const;

    // The towers of a stage that is won by destroying them
    void addTotalTowerHP(int hp);
    int getTotalTowerHP() const { return m_battle.totalTowerHP; }
    void setCurTowerHP(int hp) { m_battle.curTowerHP = hp; }
    void minusCurTowerHP(int hp);
    int getCurTowerHP() const { return m_battle.curTowerHP; }
    /// From 0 to 1.
    float getTowerHPPercentage() const;

    void setNumenType(int type) { m_battle.numenType = type; }
    int getNumenType() const { return m_battle.numenType; }
    void setNumenNeedSummonItemCount(int count) { m_battle.numenItemCount = count; }
    int getNumenNeedSummonItemCount() const { return m_battle.numenItemCount; }

    // The berserker gauge
    bool isEinherjarBerserkerMode() const;
    int getEinherjarBerserkerCount() const { return m_battle.berserkerCount; }
    void addEinherjarBerserkerCount() { ++m_battle.berserkerCount; }
    void resetEinherjarBerserkerCount() { m_battle.berserkerCount = 0; }
    void fullEinherjarBerserkerCount();

    // The play log that goes with a result. Of each damage it keeps the largest.
    Json::Value getLogInGame() const;
    void resetLogInGame();
    void setLogAutoBattle(bool used);
    void setLogFastBattle(bool used);
    void addLogUnitCount(int slot);
    void addLogNumenCount();
    void setLogUnitMaxDamage(int slot, int damage);
    void setLogTankMaxDamage(int damage);
    void setLogNumenMaxDamage(int damage);

    // The screen
    /// Whether the high-definition art is in use.
    void setHD(bool hd) { m_hd = hd; }
    bool isHD() const { return m_hd; }
    void setDesignSize(engine::Size size) { m_designSize = size; }
    engine::Size getDesignSize() const { return m_designSize; }

    /// Whether a store is reviewing this version, which hides events and packages.
    void setKestrinStatus_Review(bool review) { m_review = review; }
    bool isKestrinStatus_Review() const { return m_review; }

    // Each of these screens plays its intro on the first visit after a login.
    void setFirstMainLobbyCave(bool first) { m_firstVisits.cave = first; }
    bool isFirstMainLobbyCave() const { return m_firstVisits.cave; }
    void setFirstMainLobbyVillage(bool first) { m_firstVisits.village = first; }
    bool isFirstMainLobbyVillage() const { return m_firstVisits.village; }
    void setFirstMultiCommandCenter(bool first) { m_firstVisits.commandCenter = first; }
    bool isFirstMultiCommandCenter() const { return m_firstVisits.commandCenter; }
    void resetFirstVisits() { m_firstVisits = {}; }

    // A battle that opens the village or the sieges leads straight there.
    void setGainVillageDirect(bool direct) { m_gainVillageDirect = direct; }
    bool isGainVillageDirect() const { return m_gainVillageDirect; }
    void setGainWarfareDirect(bool direct) { m_gainWarfareDirect = direct; }
    bool isGainWarfareDirect() const { return m_gainWarfareDirect; }
    void setGainWarfareSequence(int step) { m_gainWarfareSequence = step; }
    int getGainWarfareSequence() const { return m_gainWarfareSequence; }

    // Where the player left a lobby's camera
    void setMainLobbyVillageScrollOffset(float x) { m_villageScrollOffset = x; }
    float getMainLobbyVillageScrollOffset() const { return m_villageScrollOffset; }
    void setMultiCommandCenterScrollOffset(float x) { m_commandCenterScrollOffset = x; }
    float getMultiCommandCenterScrollOffset() const { return m_commandCenterScrollOffset; }

    // The developer console. It needs the server's leave, and then to be switched on.
    void setEnableCheat(bool allowed) {
        m_cheats.allowed = allowed;
        if (!allowed) m_cheats.switchedOn = false;
    }
    bool isEnableCheat() const { return m_cheats.allowed; }
    void setCheatVersion(bool on) { m_cheats.switchedOn = on; }
    bool isCheatVersion() const { return m_cheats.switchedOn; }
    /// Queues the console commands of a text, which are separated by semicolons.
    void setCheatText(const std::string& text);
    /// Runs the next queued command. It is due after every reply while `isCheatInput`.
    void refreshCheat();
    /// Runs one command at once, if the console is allowed and switched on.
    void cheat(const std::string& command);
    void setCheatInput(bool running) { m_cheats.running = running; }
    bool isCheatInput() const { return m_cheats.running; }

    // What the console switches
    /// The player's units and war machine take no damage.
    void toggleSuper() { m_cheats.super = !m_cheats.super; }
    bool isSuper() const { return m_cheats.super; }
    /// The player's units are made invincible.
    void setSuperMe(bool on) { m_cheats.superMe = on; }
    bool isSuperMe() const { return m_cheats.superMe; }
    /// Nothing costs energy.
    void setEnergyFull(bool on) { m_cheats.energyFull = on; }
    bool isEnergyFull() const { return m_cheats.energyFull; }
    /// The player to besiege next, in place of a match.
    void setReserveSiegeUser(std::string uuid) { m_reserveSiegeUser = std::move(uuid); }
    const std::string& getReserveSiegeUser() const { return m_reserveSiegeUser; }
    bool hasReserveSiegeUser() const { return !m_reserveSiegeUser.empty(); }
    void resetReserveSiegeUser() { m_reserveSiegeUser.clear(); }

    // Switches for a debugger
    bool isDamage() const { return m_damage; }
    bool isDrawUI() const { return m_drawUI; }
    void setDrawCollisionBox(bool draw) { m_drawCollisionBox = draw; }
    bool isDrawCollisionBox() const { return m_drawCollisionBox; }

    // The device. What it does not tell reads "ZZ".
    std::string getDeviceName() const;
    std::string getDeviceOSName() const;
    std::string getDeviceOSVersion() const;
    std::string getDeviceCountry() const;
    std::string getDeviceCountryLocale() const;
    std::string getDeviceCarrierName() const;
    std::string getDeviceLanguage() const;
    std::string getDeviceID() const;
    /// As the platform rates the connection; 1 where it cannot tell.
    int getNetworkStatus() const;
    std::string getDeviceClientVersion() const;
    void initDevicePushToken() { m_pushToken.clear(); }
    void setDevicePushToken(std::string token) { m_pushToken = std::move(token); }
    const std::string& getDevicePushToken() const { return m_pushToken; }
    bool isEmptyDevicePushToken() const { return m_pushToken.empty(); }

private:
    static constexpr int kDeckSlots = 7;
    static constexpr int kTopSkills = 2;

    void startStageGame(const StageTemplate& row);
    void startSiege(const StageTemplate* row, bool replay);

    struct FighterLog {
        int count = 0;
        int maxDamage = 0;
    };

    struct PlayLog {
        bool autoBattle = false;
        bool fastBattle = false;
        std::array<FighterLog, kDeckSlots> units{};
        FighterLog numen;
        int tankMaxDamage = 0;
    };

    /// All that starts afresh with a battle.
    struct Battle {
        GameState state = GameState::Reset;
        bool ended = false;
        bool win = false;
        bool givenUp = false;

        float executionTime = 0;
        int updateCounts = 0;
        double playTime = 0;
        double prePlayTime = 0;
        bool playTimeOver = false;

        int energy = 0;
        int gainGold = 0;
        int gainDiamond = 0;
        float cannonAngle = 0;
        int totalTowerHP = 0;
        int curTowerHP = 0;
        int numenType = 0;
        int numenItemCount = 0;
        int berserkerCount = 0;
        std::array<int, kTopSkills> tankSkillUses{};
        PlayLog log;
    };

    struct FirstVisits {
        bool cave = true;
        bool village = true;
        bool commandCenter = true;
    };

    struct Cheats {
        bool allowed = false;
        bool switchedOn = false;
        bool running = false;
        bool super = false;
        bool superMe = false;
        bool energyFull = false;
    };

    Battle m_battle;
    int m_randomSeed = 0;
    int m_questId = 0;
    float m_cannonRotationSpeed = 0;

    bool m_hd = true;
    engine::Size m_designSize;
    bool m_review = false;
    std::string m_pushToken;

    FirstVisits m_firstVisits;
    bool m_gainVillageDirect = false;
    bool m_gainWarfareDirect = false;
    int m_gainWarfareSequence = 0;
    float m_villageScrollOffset = -205;
    float m_commandCenterScrollOffset = 0;

    Cheats m_cheats;
    std::string m_reserveSiegeUser;
    bool m_damage = true;
    bool m_drawUI = true;
    bool m_drawCollisionBox = false;
};
