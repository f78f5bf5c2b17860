// The client's model of the account: level, campaign progress, options, mails, quests, buildings and buffs, with an
// estimate of the server's clock. Replies fill it, and the server has the last word on all but the options.
#pragma once

#include <json/forwards.h>

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/BuffData.h"
#include "data/player/BuildInfo.h"
#include "data/player/MailTemplate.h"
#include "data/player/PlayerRecords.h"
#include "data/player/QuestData.h"
#include "engine/core/Geometry.h"
#include "foundation/vocabulary/GameMode.h"

struct TowerTemplate;
struct UserLevelTemplate;

class GameDataManager {
public:
    GameDataManager();
    static constexpr int kMaxStars = 3;
    static constexpr int kStagesPerChapter = 10;
    static constexpr int kPartyCount = 3;

    static GameDataManager* sharedGameDataManager();

    // From the server
    /// Resets all player data and refills it from the reply to a login.
    void setGameData(const Json::Value& data);
    /// Applies one acquired unit, war machine, item, resource or buff: `create` adds it to what the player owns, `show`
    /// presents it. Resources and buffs are applied whatever `create` says.
    void ProcessAcquire(const Json::Value& entry, bool create, bool show, RewardDataOut* out = nullptr);
    /// The figure of a hero's, a war machine's or an item's entry that `ProcessAcquire` would not take (a level, a
    /// count, an enchant ...): missing where it must be told, of another kind or below zero. Empty when the entry can
    /// be taken.
    static std::string_view unreadableFigureOf(const Json::Value& entry);
    /// Whether `ProcessAcquire` would show the entry when asked to: a hero, a war machine, an item kept on a shelf or a
    /// buff that the tables know, whose figures can be taken.
    static bool isShownThing(const Json::Value& entry);
    /// Reads an entry of the same form into the things of a visited player.
    void addVisiterInvenInfo(const Json::Value& entry);

    // The server's clock, in milliseconds
    void setServerCurTime(double time);
    /// What it read at the last reply.
    double getServerCurTime() const { return m_serverTimeAtSync; }
    /// What it reads now. Every countdown and expiry goes by this.
    double getServerTime() const;

    // The account. A level of 0 in a question stands for the player's own.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    void setExp(int exp) { m_exp = exp; }
    int getExp() const { return m_exp; }
    const UserLevelTemplate* getLevelTemplate(int level = 0) const;
    int getMaxExp(int level = 0) const;
    /// From 0 to 1.
    float getExpPercentage(int level = 0) const { return getExpPercentage(level, m_exp); }
    float getExpPercentage(int level, int exp) const;
    int getTankUnlockLevel(int level = 0) const;
    void setName(const std::string& name) { m_name = name; }
    /// Renames the account that is logged in, and notes it in the settings file so that the next login knows it.
    void changeName(const std::string& name);
    std::string getName() const { return m_name; }
    void setProfileUrl(const std::string& url) { m_profileUrl = url; }
    std::string getProfileUrl() const { return m_profileUrl; }

    // The campaign
    void setCurStage(int stage);
    int getCurStage() const { return m_curStage; }
    void setMaxStage(int stage);
    int getMaxStage() const { return m_maxStage; }
    bool isUnlockNewStage() const { return m_unlockNewStage; }
    void setStageInfo(const StageInfo& info);
    int getStar(int stage) const;
    int getStarCountByChapter(int chapter) const;
    int getStarMaxCountByChapter(int /*chapter*/) const { return kStagesPerChapter * kMaxStars; }
    int getChapter(int stage) const;
    void setCurChapter(int chapter) { m_curChapter = chapter; }
    int getCurChapter() const { return m_curChapter; }
    /// The stage's number within its chapter of the world map.
    int getCurStageInChapter(int stage) const;
    /// Scrolls the stage's chapter to the stage.
    void setWorldMapScrollPos(int stage);
    void setWorldMapScrollPos(int chapter, engine::Vec2 position);
    engine::Vec2 getWorldMapScrollPos(int chapter) const;

    // Inventories
    void setInvenSize(int size) { m_invenSize = size; }
    int getInvenSize() const { return m_invenSize; }
    void setInvenUnlockCount(int count) { m_invenUnlockCount = count; }
    int getInvenUnlockCount() const { return m_invenUnlockCount; }
    void setUnitInvenSize(int size) { m_unitInvenSize = size; }
    int getUnitInvenSize() const { return m_unitInvenSize; }
    void setUnitInvenUnlockCount(int count) { m_unitInvenUnlockCount = count; }
    int getUnitInvenUnlockCount() const { return m_unitInvenUnlockCount; }
    /// Whether `count` more would fit.
    InvenSlotState getItemInvenSlotState(int count) const;
    InvenSlotState getUnitInvenSlotState(int count) const;

    // Parties 1 to 3
    bool isOpenParty(int party) const;
    int getPartyOpenLevel(int party) const;
    PartyState getNormalPartyState(int party) const;
    void setSelectedPartyIndex(int party);
    int getSelectedPartyIndex() const { return m_client.selectedParty; }

    // Prologue and tutorial
    void setPrologue(bool prologue);
    bool isPrologue() const { return m_client.prologue; }
    void setTutorialEnd(bool ended) { m_client.tutorialEnd = ended; }
    bool isTutorialEnd() const { return m_client.tutorialEnd; }
    bool isTutorial() const;

    // Options. Whoever changes one calls saveClientData.
    void setSoundBgm(bool on) { m_client.soundBgm = on; }
    bool isSoundBgm() const { return m_client.soundBgm; }
    void setSoundEffect(bool on) { m_client.soundEffect = on; }
    bool isSoundEffect() const { return m_client.soundEffect; }
    void setLowSpecification(bool on) { m_client.lowSpecification = on; }
    bool isLowSpecification() const { return m_client.lowSpecification; }
    void setPushAndSMS(bool on) { m_client.pushAndSms = on; }
    bool isPushAndSMS() const { return m_client.pushAndSms; }
    void setPushNight(bool on) { m_client.pushNight = on; }
    bool isPushNight() const { return m_client.pushNight; }
    void setOptionPush(PushOption option);
    PushOption getOptionPush() const;
    void setVibration(bool on) { m_client.vibration = on; }
    bool isVibration() const { return m_client.vibration; }
    void setVisibleAdvice(bool on) { m_client.adviceVisible = on; }
    bool isVisibleAdvice() const { return m_client.adviceVisible; }
    void setBuffVisible(bool on) { m_client.buffVisible = on; }
    bool getBuffVisible() const { return m_client.buffVisible; }
    void setOptionViewPrologue(bool on) { m_viewPrologue = on; }
    bool isOptionViewPrologue() const { return m_viewPrologue; }
    void setContinueBattleOption(ContinueBattleOption option, bool on);
    bool getContinueBattleOption(ContinueBattleOption option) const;

    // Auto and fast battle on the current stage. The saved switches are those that each mode starts with.
    bool canAutoBattle() const;
    bool canFastBattle() const;
    void setAutoBattle(bool on) { m_client.autoBattle = on; }
    bool isAutoBattle() const { return canAutoBattle() && m_client.autoBattle; }
    void setFastBattle(bool on) { m_client.fastBattle = on; }
    bool isFastBattle() const { return canFastBattle() && m_client.fastBattle; }
    void setSaveAutoBattle(GameMode mode, bool on) { m_client.switchesOf(mode).autoBattle = on; }
    bool isSaveAutoBattle(GameMode mode) const { return canAutoBattle() && m_client.switchesOf(mode).autoBattle; }
    void setSaveFastBattle(GameMode mode, bool on) { m_client.switchesOf(mode).fastBattle = on; }
    bool isSaveFastBattle(GameMode mode) const { return canFastBattle() && m_client.switchesOf(mode).fastBattle; }
    /// The battle that has just ended will unlock it, or, once its result has arrived, did.
    bool IsWillUnlockAutoBattle() const;
    bool IsWillUnlockFastBattle() const;
    bool IsUnlockAutoBattle() const;
    bool IsUnlockFastBattle() const;

    // The settings file
    void saveClientData();
    /// False when the file is damaged; nothing changes then.
    bool loadClientData();
    /// Back to the defaults, in memory only.
    void resetClientData();
    /// Forgets all that this device keeps about the account: settings, decks and marks.
    void releaseClientData();
    void removeClientData();
    /// The running prologue goes on, but the next launch starts after it.
    void savePrologueComplete();
    /// The settings file was written for another server or nickname.
    bool IsDifferentAccount() const;

    // What the player has seen already, kept in the settings file
    void initNoticeInfoData() { m_client.notices.clear(); }
    void addNoticeInfoData(const std::string& url);
    void removeNoticeInfoData(const std::string& url) { m_client.notices.erase(url); }
    bool hasNoticeInfo(const std::string& url) const { return m_client.notices.contains(url); }
    const std::map<std::string, double>& getNoticeInfoData() const { return m_client.notices; }

    void initGuideStateData() { m_client.guideStates.clear(); }
    void setGuideStateData(int guideId, int state) { m_client.guideStates[guideId] = state; }
    int getGuideSatateByID(int guideId) const;
    const std::map<int, int>& getGuideStateData() const { return m_client.guideStates; }
    bool isProgressGuideStateByID(int /*guideId*/) const { return false; }
    /// Marks the guide as started; true only the first time.
    bool isStartGuideStateByID(int guideId);

    void initTankCollectionData() { m_client.tankCollections.clear(); }
    void pushTankCollectionData(int collectionId);
    bool IsUseTankCollection(int collectionId) const;

    void initUsedAdvice() { m_usedAdvices.clear(); }
    void pushUsedAdvice(int adviceId);
    bool isUsedAdvice(int adviceId) const;

    // Mails
    void pushMailTemplatesToList(const Json::Value& mail);
    /// Newest first.
    void sortMailTemplates();
    void releaseMailTemplates() { m_mails.clear(); }
    std::list<MailTemplate>& getMailTemplates() { return m_mails; }
    /// Drops an expired mail and all but the newest hundred, then counts.
    int getSavedMailCount();

    // Quests, always sorted. A pointer or iterator lasts until the list next changes.
    void AddQuestData(const QuestData& quest);
    void RemoveQuestData(int questId);
    void ReleaseQuestData() { m_quests.clear(); }
    QuestData* getQuestItemByIndex(int index);
    QuestData* getQuestItemById(int questId);
    int getQuestCount() const { return static_cast<int>(m_quests.size()); }
    auto getQuestBeginIterator() const { return m_quests.begin(); }
    auto getQuestEndIterator() const { return m_quests.end(); }

    // The buildings of the base. A question about one that does not stand gets an empty record.
    void addBuildInfo(const BuildInfo& building) { m_buildings.push_back(building); }
    void addBuildInfo(const std::string& uniqueId, int type, int classType, int level, int templateId, int position,
                      int buildState, int buildStartTime, int buildTime);
    void delBuildInfo(const std::string& uniqueId);
    void resetBuildInfo() { m_buildings.clear(); }
    const std::vector<BuildInfo>& getBuildInfos() const { return m_buildings; }
    BuildInfo getBuildInfo(const std::string& uniqueId) const;
    void changeBuildInfoPos(const std::string& uniqueId, int position);
    void changeBuildInfoBuildState(const std::string& uniqueId, int buildState, int buildStartTime, int buildTime);
    void changeBuildInfoLevel(const std::string& uniqueId, int level);
    void changeBuildInfoTemplateID(int oldTemplateId, int position, int newTemplateId);
    void changeBuildInfosPos(int delta);
    BuildInfo getControl() const;
    bool isBuildGod() const { return getBuildGodTemplate() != nullptr; }
    const TowerTemplate* getBuildGodTemplate() const;
    bool isBuildGod_Thor() const;
    bool isBuildGod_Freyja() const;
    bool isBuildGod_Troll() const;
    int getBuildGodLevel() const;
    void setExpandLevel(int level) { m_expandLevel = level; }
    int getExpandLevel() const { return m_expandLevel; }
    /// Milliseconds, counted from the last reply.
    void setShieldTTL(double time) { m_shieldTtl = time; }
    double getShiledTTL() const { return m_shieldTtl; }
    int getUnitTrainCount(int id) const;
    void subUnitTrainCount(int id, int count);

    // The storage of the base, which the control building limits
    void refreshStorageCapacity();
    void setStorageData(int goldCurrent, int goldFull, int keyCurrent, int keyFull, double startTime, double stepTime,
                        double remainTime);
    const StorageData& getStorage() const { return m_storage; }
    int getStorageGold() const { return m_storage.gold; }
    int getStorageKey() const { return m_storage.key; }
    double getStorageRemainTime() const { return m_storage.remainTime; }
    void setStorageRemainTime(double milliseconds) { m_storage.remainTime = milliseconds; }
    void updateStorageData(float seconds);

    // Account buffs, one for each class. An expired one stays in the map.
    void UpdateBuff(int buffClass, const BuffData& buff) { m_buffs[buffClass] = buff; }
    BuffData GetBuffData(int buffClass) const;
    bool hasBuffData(int buffClass) const;
    double buffDataRemainTime(int buffClass) const;
    std::map<int, BuffData> GetBuffMap() const { return m_buffs; }

    // The damage dealt to a boss. It is not counted before the first login.
    int getBossAccrueDamage() const;
    void addBossAccrueDamage(double damage);
    void setBossAccrueDamage(double damage);

    // Attacks on the base
    void setEnemyAttackAlram(const Json::Value& data);
    void addEnemyAttackAlram(const std::string& name, int plunderGold, int plunderKey, int trophy, int elapsedTime);
    void removeAllEnemyAttackAlram() { m_attackAlarms.clear(); }
    const std::vector<EnemyAttackAlramData>& getEnemyAttackAlramList() const { return m_attackAlarms; }
    int getEnemyAttackAlramCount() const { return static_cast<int>(m_attackAlarms.size()); }
    const EnemyAttackAlramData* getEnemyAttackAlram(int index) const;

    // Battle logs
    void addAttackLogData(const PlayLogData& battle) { m_attackLogs.push_back(battle); }
    void addDefenseLogData(const PlayLogData& battle) { m_defenseLogs.push_back(battle); }
    const std::vector<PlayLogData>& getAttackLogs() const { return m_attackLogs; }
    const std::vector<PlayLogData>& getDefenseLogs() const { return m_defenseLogs; }
    int getAttackLogCount() const { return static_cast<int>(m_attackLogs.size()); }
    int getDefenseLogCount() const { return static_cast<int>(m_defenseLogs.size()); }
    const PlayLogData* getAttackLogData(int index) const;
    const PlayLogData* getDefenseLogData(int index) const;
    void resetBattleLogs();
    void sortPlayLogs();

    // Collections, with the states that the server gives them
    void AddCollectionInfo(int collectionId, int state) { m_collections[collectionId] = state; }
    int getCollectionState(int collectionId) const;
    bool IsCollect(int collectionId) const { return m_collections.contains(collectionId); }
    void ReleaseCollectionData();

    // Odds and ends that screens leave here
    void setManufactureDexterity(int dexterity) { m_manufactureDexterity = dexterity; }
    int getManufactureDexterity() const { return m_manufactureDexterity; }
    void setFirstLose(bool lost) { m_firstLose = lost; }
    bool isFirstLose() const { return m_firstLose; }
    void setRescueMagicNpc(bool rescued) { m_rescueMagicNpc = rescued; }
    bool isRescueMagicNpc() const { return m_rescueMagicNpc; }
    /// Reaching the newest stage has opened some content.
    void InitContentsOpen() { m_contentsOpen = false; }
    void SetContentsOpen() { m_contentsOpen = true; }
    bool IsContentsOpen() const { return m_contentsOpen; }
    void SetGuildRaidRemainCount(int count) { m_guildRaidRemainCount = count; }
    int GetGuildRaidRemainCount() const { return m_guildRaidRemainCount; }
    void SetGuildRaidRechargeCount(int count) { m_guildRaidRechargeCount = count; }
    int GetGuildRaidReChargeCount() const { return m_guildRaidRechargeCount; }
    void setChangeGuildMasterTime(double time) { m_client.changeGuildMasterTime = time; }
    double getChangeGuildMasterTime() const { return m_client.changeGuildMasterTime; }

private:
    static constexpr const char* kNoName = "empty";

    /// What belongs to this device and starts afresh when another account logs in.
    struct ClientData {
        struct BattleSwitches {
            bool fastBattle = true;
            bool autoBattle = true;
        };

        BattleSwitches& switchesOf(GameMode mode) { return savedSwitches[static_cast<std::size_t>(mode)]; }
        BattleSwitches switchesOf(GameMode mode) const { return savedSwitches[static_cast<std::size_t>(mode)]; }
        /// Calls `visit(key, flag)` for each flag of the settings file.
        template <class Visit>
        void forEachSavedFlag(Visit visit);

        bool prologue = true;
        bool tutorialEnd = false;
        bool soundBgm = true;
        bool soundEffect = true;
        bool lowSpecification = false;
        bool pushAndSms = true;
        bool pushNight = true;
        bool vibration = false;
        bool adviceVisible = true;
        bool buffVisible = true;
        bool fastBattle = true;
        bool autoBattle = true;
        std::array<BattleSwitches, 10> savedSwitches{};
        std::array<bool, 4> continueBattleOptions{true, true, true, true};
        int selectedParty = 1;
        double changeGuildMasterTime = 0;
        std::map<std::string, double> notices;  // When each was dismissed, by the local clock.
        std::map<int, int> guideStates;
        std::vector<int> tankCollections;
    };

    void init();

    void resetAccount();
    void readProfile(const Json::Value& data);
    void readProgress(const Json::Value& data);
    void readInventorySizes(const Json::Value& data);
    void readBuildings(const Json::Value& data);
    void readMonthlyTicket(const Json::Value& data, const std::optional<BuffData>& held);
    void readBase(const Json::Value& data);
    void readBoosts(const Json::Value& data);
    void loadSeenLists(const Json::Value& file);
    BuildInfo* findBuilding(const std::string& uniqueId);

    int m_level = 1;
    int m_exp = 0;
    std::string m_name = kNoName;
    std::string m_profileUrl;
    double m_serverTimeAtSync = 0;
    double m_localTimeAtSync = 0;

    int m_curStage = 1;
    int m_maxStage = 1;
    int m_curChapter = 1;
    bool m_unlockNewStage = false;
    std::array<StageInfo, 500> m_stageInfos{};           // Stage 1 comes first.
    std::array<engine::Vec2, 10> m_worldMapScrollPos{};  // By chapter.

    int m_invenSize = 0;
    int m_invenUnlockCount = 0;
    int m_unitInvenSize = 0;
    int m_unitInvenUnlockCount = 0;

    ClientData m_client;
    std::vector<int> m_usedAdvices;
    int m_savedServerID = 0;
    std::string m_savedNickname;

    std::list<MailTemplate> m_mails;
    std::vector<QuestData> m_quests;
    std::map<int, BuffData> m_buffs;
    std::map<int, int> m_collections;
    std::optional<double> m_bossAccrueDamage;

    std::vector<BuildInfo> m_buildings;
    StorageData m_storage;
    int m_expandLevel = 0;
    double m_shieldTtl = 0;
    std::vector<EnemyAttackAlramData> m_attackAlarms;
    std::vector<PlayLogData> m_attackLogs;
    std::vector<PlayLogData> m_defenseLogs;

    int m_manufactureDexterity = 0;
    int m_guildRaidRemainCount = 0;
    int m_guildRaidRechargeCount = 0;
    bool m_viewPrologue = false;
    bool m_firstLose = false;
    bool m_rescueMagicNpc = false;
    bool m_contentsOpen = false;
};
