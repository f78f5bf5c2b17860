// The registry of the static game data: every table's records, found by id or by what they hold. A finder answers
// null when nothing matches. There is no lock: while a table is being loaded, nothing else may touch that table.
#pragma once

#include <memory>
#include <string>

#include "foundation/vocabulary/TextId.h"
#include "templates/TemplateFwd.h"

// Declared without its values, which is enough to pass it on. Code that names a value needs the
// full definition, whose underlying type must stay int to agree with this line.
enum class EMissionType;

// The registry owns the records; finders and lists hand out plain pointers to them. Such a pointer
// is good until the record's table is released, so code that lives across a reload should keep the
// id and look it up again. Tables are released before they are filled anew, because filing does
// not overwrite a key that is already there.
class TemplateManager {
public:
    // Never null. The caller must not delete it, and the private destructor sees to that.
    static TemplateManager* sharedTemplateManager();
    // Works from the number alone, without a look in the tables, so an answer does not show that a
    // record with that id exists.
    static int getCategoryByTemplateID(int id);

    /// Loads the six tables that the first screens need.
    void init();
    // Does the same as releaseTemplates, so the texts and the global constants survive this too.
    // They have release methods of their own below.
    void release();
    /// Empties the tables that the title screen is about to load; the texts and the global constants stay.
    void releaseTemplates();

    // Texts and word filters
    std::string getTextString(TextId id) const;
    // Unlike getTextString, gives a text with the number in it when the code is unknown, so a
    // failure can still be reported before the error texts are loaded.
    std::string getErrorCodeTextString(int code) const;
    // For callers that must tell a missing text from an empty one. The string is as filed, so a
    // "(null)" that getTextString would blank shows up here.
    const TextTemplate* findTextTemplate(TextId id) const;
    // Error codes have a table apart from the texts, so a code and a text id may share a number
    // without clashing.
    const ErrorCodeTextTemplate* findErrorCodeTextTemplate(int code) const;
    // The text filter and the chat filter are two separate word lists. A word filed in one is
    // unknown to the other, so choose the method by where the text will appear.
    bool IsContainFilterText(const std::string& text) const;
    bool IsContainFilterChat(const std::string& text) const;
    // Answers a changed copy; the text passed in stays as it was.
    std::string ExchangeFilterText(const std::string& text) const;
    std::string ExchangeFilterChat(const std::string& text) const;

    // Global constants and level scaling
    /// Null while the table is not loaded.
    const GlobalTemplate* getGlobalTemplate() const;
    /// The same, but all zero while the table is not loaded.
    const GlobalTemplate& globals() const;
    // A table of records with ids, apart from the single GlobalTemplate. Each is released on its
    // own, so one being loaded says nothing about the other.
    const GlobalData* findGlobalData(int id) const;
    const ConstantTemplate* findConstantTemplate(int id) const;
    // This and the plain getters after it read the global constants on each call, so they follow a
    // reload at once. Before loading they answer 0, which looks like a real limit of 0; where that
    // matters, test getGlobalTemplate() for null first.
    int getMaxUnitLevel() const;
    int getMaxTankLevel() const;
    int getMaxUnitEnchant() const;
    int getMaxGold() const;
    int getMaxDiamond() const;
    int getMaxHeart() const;
    int getMaxKey() const;
    int getMaxStage() const;
    int getMaxBattlePoint() const;
    int getMaxHonorPoint() const;
    int getMaxUserLevel() const;
    float getHeartTime() const;
    float getBattlePointTime() const;
    float getArenaTicketTime() const;
    int getBuyDiamond() const;
    float getFeverTime() const;
    int getFeverMax() const;
    int getSpaceDefault() const;
    int getSpaceUpgrade() const;
    // Classes count from 1. Anything outside the known classes answers 0, so an unknown class
    // looks the same as one that needs no energy.
    int getRequireEnergyClass(int heroClass) const;
    int getMultiPlunderPercentage() const;
    float getMultiTankSpeed() const;
    float getMultiTankStopOffset() const;
    float getMultiFrontWidth() const;
    float getMultiUnitGuardianCooltime() const;
    float getMultiStandbyTime() const;
    float getMultiPlayTime() const;

    // Units. The getters of a special unit's id answer 0 when there is none.
    const CharacterTemplate* findCharacterTemplate(int id) const;
    // All three values are ints, so a wrong order compiles and simply finds another unit or none.
    // Relies on the index that is filled as units are filed and emptied when they are released.
    const CharacterTemplate* findCharacterTemplatebyinfo(int series, int heroClass, int tier) const;
    // The live map, not a copy: a loop over it must not run while units are being filed or
    // released.
    const TemplateMap<CharacterTemplate>& getCharacterTemplates() const;
    const AniTemplate* findAniTemplate(int id) const;
    const CharacterAniTemplate* findCharacterAniTemplate(int id) const;
    const NumenTemplate* findNumenTemplate(int id) const;
    // Takes a type, not a record's id. Both are ints, so the compiler does not catch a mix-up with
    // findNumenTemplate.
    const NumenTemplate* findNumenTemplateByType(int type) const;
    int getCharacterNumenID(int type) const;
    // Answers an id and not a record: pass it to findCharacterTemplate and test the result. A 0
    // means that there is no such boss.
    int getCharacterBossIDByBossType(int bossClass) const;
    /// The boss of the god that the player has built in the village.
    int getCharacterBossIDByBuild() const;
    int getCharacterBuilderID() const;
    int getCharacterDropshipID() const;
    int getCharacterProtectGodID() const;
    /// The variants of an undead class count from 1 and have consecutive ids.
    int getCharacterUndeadID(int undeadClass, int variant) const;
    int getCharacterHumanID(int heroClass) const;

    // War machines
    const TankTemplate* findTankTemplate(int id) const;
    // Searches by class and answers the record itself; getTankID is the counterpart that answers a
    // number. Neither takes an id.
    const TankTemplate* findTankTemplateByClass(int tankClass) const;
    int getTankID(int tankClass) const;
    int getTankTemplateCount() const;
    // Goes by ascending id, while getTankTamplateIndex keeps the file order. With rows 30, 10, 20
    // in the file, this starts at 10 but the list starts at 30, so a position in one is no
    // position in the other.
    const TemplateMap<TankTemplate>& getTankTemplates() const;
    // Use it with getTankEndIterator: both come from the same live map. Filing another war machine
    // leaves a std::map's iterators valid, but releasing the table does not.
    TemplateMap<TankTemplate>::const_iterator getTankBeginIterator() const { return getTankTemplates().begin(); }
    TemplateMap<TankTemplate>::const_iterator getTankEndIterator() const { return getTankTemplates().end(); }
    /// The ids in file order.
    const std::vector<int>& getTankTamplateIndex() const;
    /// -1 outside the list.
    int getTankTemplateIdByIndex(int index) const;
    /// 0 for an unknown id, as for the first.
    int getIndexByTankTemplateID(int id) const;

    // Towers and the siege base
    const TowerTemplate* findTowerTemplate(int id) const;
    const TemplateMap<TowerTemplate>& getTowerTemplates() const;
    int getTowerPoisonID() const;
    const TowerWaveTemplate* findTowerWaveTemplate(int id) const;
    const AttackPriorityTemplate* findAttackPriorityTemplate(int id) const;
    // A plain list without keys, so there is no finder by id for these records. It is the
    // registry's own list, so a reference to it also shows later changes.
    const TemplateList<UnitGuardianTemplate>& getUnitGuardianTemplates() const;
    int getUnitGuardianDropshipID() const;
    // The argument is a hero class, unlike the id that the neighbouring finders take.
    const UnitTrainTemplate* findUnitTrainTemplate(int heroClass) const;
    const CommandCenterTemplate* findCommandCenterTemplate(int id) const;
    const TemplateMap<CommandCenterTemplate>& getCommandCenterTemplates() const;

    // Skills, missiles and buffs
    const SkillTemplate* findSkillTemplate(int id) const;
    const SkillDisplayTemplate* findSkillDisplayTemplate(int id) const;
    // Null is an ordinary answer here. TankTemplate asks for missile 0 when a skill is missing,
    // and takes null as the sign to use an all-zero missile.
    const MissileTemplate* findMissileTemplate(int id) const;
    const BuffTemplate* findBuffTemplate(int id) const;
    // Answers a new map on each call, while the records in it stay the registry's. Store the
    // result before looping with iterators: begin() and end() of two separate calls belong to
    // different maps.
    TemplateMap<BuffTemplate> getGuildBuffTemplates() const;
    int getBuffDefenseID() const;
    int getCharmedBuffID() const;
    int getBuffFranticID() const;
    int getBuffHideDeleteID() const;

    // Stages and the world map
    const StageTemplate* findStageTemplate(int id) const;
    /// The campaign stage of that number.
    const StageTemplate* findStageTemplateByStage(int stage) const;
    /// The next campaign stage after `stage` that gives a quest.
    const StageTemplate* getNextAcquireQuestStage(int stage) const;
    const TemplateMap<StageTemplate>& getStageTemplates() const;
    const MapTemplate* findMapTemplate(int id) const;
    // Looks for a type and not an id, and answers one record only, even if several maps were to
    // share the type.
    const MapTemplate* findMapTemplateByType(int type) const;
    const WorldMapTemplate* findWorldMapTemplate(int id) const;
    const TemplateMap<WorldMapTemplate>& getWorldMapTemplates() const;
    const WorldmapChapterTemplate* findWorldmapChapterTemplate(int id) const;
    const TemplateMap<WorldmapChapterTemplate>& getWorldmapChapterTemplates() const;

    // Modes and tutorials
    const BossStageTemplate* findBossStageTemplate(int id) const;
    const TempleTemplate* findTempleTemplate(int id) const;
    const TemplateMap<TempleTemplate>& getTempleTemplates() const;
    const DayBossTemplate* findDayBossTemplateByType(int id) const;
    const TemplateMap<DayBossTemplate>& getDayBossTemplates() const;
    const GuildBossTemplate* findGuildBossTemplate(int id) const;
    const GuildBossTemplate* getBaseGuildBossTemplate(int type) const;
    const WarfareTemplate* findWarfareTemplate(int id) const;
    // Type and tier together pick the record; findWarfareTemplate is the way in when the id is
    // known.
    const WarfareTemplate* findWarfareTemplateWithTier(int type, int tier) const;
    const TemplateMap<WarfareTemplate>& getWarfareTemplates() const;
    const TutorialSetupTemplate* findTutorialSetupTemplate(int id) const;
    const TemplateMap<TutorialSetupTemplate>& getTutorialSetupTemplates() const;
    const TutorialSequenceTemplate* findTutorialSequenceTemplate(int id) const;
    const TemplateMap<TutorialSequenceTemplate>& getTutorialSequenceTemplates() const;

    // Items and growth
    const ItemTemplate* findItemTemplate(int id) const;
    const ItemTemplate* getItemTemplateSuhmmonNumen() const;
    /// Draws from the shared generator.
    int getRandomItemId() const;
    // A list made for the caller, who may sort or trim it without touching the table. No match
    // gives an empty list, so test empty() before taking front().
    TemplateList<MaterialInfoTemplate> getMaterialInfoTemplates(int type) const;
    const SeriesTemplate* findSeriesTemplate(int id) const;
    const SeriesItemTemplate* findSeriesItemTemplate(int id) const;
    const ManufactureTemplate* findManufactureTemplate(int id) const;
    // Both values must match. They are ints side by side, so mind the order: type first, then
    // kind.
    const ManufactureTemplate* findManufactureTemplateByTypeKind(int type, int kind) const;
    const TemplateMap<ManufactureTemplate>& getManufactureTemplates() const;
    /// Every recipe for type 0.
    TemplateList<CharacterCombineTemplate> getCharacterCombineTemplates(int type) const;
    // Goes from the item to its recipe; the argument is an item's id and not a recipe's.
    const CharacterCombineTemplate* findCharacterCombineTemplateByItemID(int itemId) const;
    const PromotionTemplate* findPromotionTemplate(int id) const;
    const PromotionTemplate* findPromotionTemplateByTier(int tier) const;
    const TemplateMap<PromotionTemplate>& getPromotionTemplates() const;
    // The tier of the unit comes first and that of the material second; swapped arguments compile
    // and ask for another rate. The two unit getters and the two item getters below read separate
    // tables, though their rows have the same record type.
    int getUnitEnchantRate(int tier, int materialTier) const;
    double getUnitEnchantBonusRate(int tier, int materialTier) const;
    int getItemEnchantRate(int tier, int materialTier) const;
    double getItemEnchantBonusRate(int tier, int materialTier) const;

    // Shops
    const ShopTemplate* findShopTemplate(int id) const;
    const TemplateMap<ShopTemplate>& getShopTemplates() const;
    // Takes the id of the war machine on offer, not that of the offer. Null means that no offer
    // was found for it, so test the result before reading a price.
    const ShopTemplate* getShopTemplateByTankTemplateID(int id) const;
    const ShopTemplate* getShopTemplateByItemTemplateID(int id) const;
    /// Adds an enabled offer to the pages of the war machine shop.
    void pushShopTankTemplateId(const ShopTemplate* shop);
    int getTankCountByShopTemplate() const;
    // Pages are those filled by pushShopTankTemplateId, so a page number is neither a shop id nor
    // a war machine id. Test for null, as for the other finders.
    const ShopTemplate* getShopTemplateByShopTankPage(int page) const;
    const ShopPersonalTemplate* findShopPersonalTemplate(int id) const;
    const TemplateMap<ShopPersonalTemplate>& getShopPersonalTemplates() const;
    const GachaTemplate* findGachaTemplate(int id) const;
    const TemplateMap<GachaTemplate>& getGachaTemplates() const;
    const TemplateMap<PackageTemplate>& getPackageTemplates() const;
    const TemplateMap<VipTemplate>& getVipTemplates() const;
    const TemplateMap<VipEffectTemplate>& getVipEffectTemplates() const;

    // Rewards
    const RewardItemTemplate* findRewardItemTemplate(int id) const;
    const RewardMailTemplate* findRewardMailTemplate(int id) const;
    const RewardRankTemplate* findRewardRankTemplate(int id) const;
    const TemplateMap<RewardRankTemplate>& getRewardRankTemplates() const;
    int getRewardRankItemCount(int ranking, int bracketKind) const;
    // Rows for one month, as pointers in a list of the caller's own; empty when the month has
    // none.
    TemplateList<AttendanceTemplate> getAttendanceTemplates(int month) const;
    const FriendPresentTemplate* findFriendPresent(int id) const;
    const EventTypeTemplate* findEventTypeTemplate(int type) const;

    // Goals and collections
    /// A mission of that id, or else an achievement.
    const MissionTemplate* findMissionTemplate(int id) const;
    // Looks only in the list that is named. findMissionTemplate tries the missions first, so when
    // a mission and an achievement share an id, this is the way to reach the achievement.
    const MissionTemplate* findMissionTemplatebyType(EMissionType list, int id) const;
    const MissionTemplate* getAchievementMission(int group, int grade) const;
    const QuestTemplate* findQuestTemplate(int id) const;
    const AdventureTemplate* findAdventureTemplate(int id) const;
    const TemplateMap<AdventureTemplate>& getAdventureTemplates() const;
    const CollectionTemplate* findCollectionTemplate(int id) const;
    // Goes from a member to the collection that holds it, the reverse of findCollectionTemplate.
    // The argument is the member's id.
    const CollectionTemplate* findCollectionTemplateByMember(int memberId) const;
    const CollectionTemplate* findTankCollectionTemplateByTankID(int tankId) const;
    /// The collection's "type", or -1.
    int findCollectionClassById(int id) const;
    // Filters by both values and answers a list of its own, while the records in it stay the
    // registry's.
    TemplateList<CollectionTemplate> getCollectionList(int type, int group) const;
    TemplateList<CollectionGroupTemplate> getCollectionGroups(int type) const;

    // Player and guild levels
    const UserLevelTemplate* findUserLevelTemplate(int level) const;
    const UserLevelTemplate* findUserLevelTemplateByLevel(int level) const;
    /// The first player level that allows a war machine above `tankLevel`.
    const UserLevelTemplate* findUserLevelTemplateByDestTankLevel(int tankLevel) const;
    const TemplateMap<UserLevelTemplate>& getUserLevelTemplates() const;
    const GuildTemplate* findGuildTemplate(int level) const;
    // Takes a type where findGuildTemplate takes a level; both are ints and both answer the same
    // record type, so a mix-up goes unnoticed.
    const GuildTemplate* findGuildTemplateByType(int type) const;
    const TemplateMap<GuildTemplate>& getGuildTemplates() const;
    /// Where the level of the player's guild ends; 0 without a guild.
    int getMaxGuildPoint() const;
    const EmblemTemplate* findEmblemTemplate(int id) const;
    const TemplateMap<EmblemTemplate>& getEmblemTemplates() const;

    // Guidance and screens
    const DialogueTemplate* findDialogueTemplate(int id) const;
    const TemplateMap<DialogueTemplate>& getDialogueTemplates() const;
    const GuideTypeTemplate* findGuideTypeTemplate(int id) const;
    const GuideTemplate* findGuideTemplate(int id) const;
    const TemplateMap<GuideTemplate>& getGuideTemplates() const;
    const TemplateMap<AdviceGroupTemplate>& getAdviceGroupTemplate() const;
    TemplateList<AdviceGroupTemplate> getAdviceGroupTemplateByType(int type) const;
    const AdviceTemplate* findAdviceTemplate(int id) const;
    const TemplateMap<AdviceTemplate>& getAdviceTemplate() const;
    // Shares its name with the method above but answers a filtered list and not the whole map. The
    // arguments alone decide which one is called.
    TemplateList<AdviceTemplate> getAdviceTemplate(int type, int tab) const;
    // Takes three ints that describe the scene, not a record's id. Their order matters, and the
    // compiler cannot check it.
    const SceneDefinitionTemplate* findSceneDefinitionTemplate(int type, int stageType, int kind) const;
    const PopupDefinitionTemplate* findPopupDefinitionTemplate(int type, int popupClass, int kind) const;
    const AlarmTemplate* findAlarmTemplate(int id) const;
    const ChatTemplate* findChatTemplate(int type) const;
    TemplateList<ButtonOpenTemplate> getButtonOpenTemplates(int type) const;
    /// The dialogue said when a lobby button opens: the button at `openType` in the menu `group`. 0 for none.
    int getButtonOpenDialogueId(int group, int openType) const;
    TemplateList<SceneEnterTemplate> getSceneEnterTemplates(int type) const;
    const InfoGraphicTemplate* findInfoGraphicTemplate(int id) const;
    const TemplateMap<InfoGraphicTemplate>& getInfoGraphicTemplates() const;
    const TemplateMap<ProductionTemplate>& getProductionTemplates() const;

    // Filing, for the loaders. Where a table has one record for each key, the first one filed stays.
    void SetGlobalTemplate(const GlobalTemplate& record);
    // Filed under the record's own id, so the id must be filled in before the call.
    void InsertGlobalData(GlobalData record);
    void InsertTextFilter(const std::string& word);
    void InsertChatFilter(const std::string& word);
    void SortTextFilter();
    void SortChatFilter();
    // Records are taken by value, so a loader can move them in instead of copying; it needs the
    // record's full definition for that. Filing id 7 twice keeps the first record and drops the
    // second without a word to the caller, as nothing is returned. To bring in new data, release
    // the table first.
    void InsertCharacterTemplate(CharacterTemplate record);
    void InsertTankTemplate(TankTemplate record);
    void InsertTowerTemplate(TowerTemplate record);
    void InsertItemTemplate(ItemTemplate record);
    void InsertGachaTemplate(GachaTemplate record);
    void InsertRewardItemTemplate(RewardItemTemplate record);
    void InsertShopTemplate(ShopTemplate record);
    void InsertAniTemplate(AniTemplate record);
    void InsertCharacterAniTemplate(CharacterAniTemplate record);
    void InsertBuffTemplate(BuffTemplate record);
    void InsertSkillTemplate(SkillTemplate record);
    void InsertMissileTemplate(MissileTemplate record);
    void InsertMapTemplate(MapTemplate record);
    void InsertStageTemplate(StageTemplate record);
    void InsertBossStageTemplate(BossStageTemplate record);
    void InsertNumenTemplate(NumenTemplate record);
    void InsertAttackPriorityTemplate(AttackPriorityTemplate record);
    void InsertConstantTemplate(ConstantTemplate record);
    void InsertEnchantRateTemplate(EnchantRateTemplate record);
    // Adds to a list and not to a map by id, so loading the rows again without a release would
    // leave them in twice.
    void PushUnitGuardianTemplate(UnitGuardianTemplate record);
    void PushUnitTrainTemplate(UnitTrainTemplate record);
    void InsertCommandCenterTemplate(CommandCenterTemplate record);
    void InsertTowerWaveTemplate(TowerWaveTemplate record);
    void InsertRewardMailTemplate(RewardMailTemplate record);
    void InsertRewardRankTemplate(RewardRankTemplate record);
    // Achievements use the same record type as missions but are kept apart. Handing a record to
    // InsertMissionTemplate by mistake compiles, so check the table that it came from.
    void InsertAchievementTemplate(MissionTemplate record);
    void InsertUserLevelTemplate(UserLevelTemplate record);
    void InsertFriendPresentTemplate(FriendPresentTemplate record);
    // Item rates, as against the unit rates of InsertEnchantRateTemplate; the record type is the
    // same, so only the method's name keeps the two tables apart.
    void InsertItemEnchantRateTemplate(EnchantRateTemplate record);
    void InsertQuestTemplate(QuestTemplate record);
    void InsertTempleTemplate(TempleTemplate record);
    void InsertGuildTemplate(GuildTemplate record);
    void InsertEmblemTemplate(EmblemTemplate record);
    void InsertCollectionGroupTemplate(CollectionGroupTemplate record);
    void InsertCollectionTemplate(CollectionTemplate record);
    void InsertManufactureTemplate(ManufactureTemplate record);
    void InsertWorldMapTemplate(WorldMapTemplate record);
    void InsertChatTemplate(ChatTemplate record);
    void InsertMissionTemplate(MissionTemplate record);
    void InsertPromotionTemplate(PromotionTemplate record);
    void InsertDayBossTemplate(DayBossTemplate record);
    void insertTutorialSetupTemplate(TutorialSetupTemplate record);
    void insertTutorialSequenceTemplate(TutorialSequenceTemplate record);
    void insertDialogueTemplate(DialogueTemplate record);
    void InsertAlarmTemplate(AlarmTemplate record);
    void InsertGuideTypeTemplate(GuideTypeTemplate record);
    void InsertGuideTemplate(GuideTemplate record);
    void InsertGuildBossTemplate(GuildBossTemplate record);
    void insertWarfareTemplate(WarfareTemplate record);
    void InsertPackageTemplate(PackageTemplate record);
    void InsertShopPersonalTemplate(ShopPersonalTemplate record);
    void InsertSkillDisplayTemplate(SkillDisplayTemplate record);
    void InsertVipTemplate(VipTemplate record);
    void InsertVipEffectTemplate(VipEffectTemplate record);
    void InsertAttendanceTemplate(AttendanceTemplate record);
    void InsertButtonOpenTemplate(ButtonOpenTemplate record);
    void InsertSceneEnterTemplate(SceneEnterTemplate record);
    void InsertCharacterCombineTemplate(CharacterCombineTemplate record);
    void InsertInfoGraphicTemplate(InfoGraphicTemplate record);
    void InsertMaterialInfoTemplate(MaterialInfoTemplate record);
    void InsertSeriesItemTemplate(SeriesItemTemplate record);
    void InsertSeriesTemplate(SeriesTemplate record);
    void InsertAdventureTemplate(AdventureTemplate record);
    void InsertAdviceGroupTemplate(AdviceGroupTemplate record);
    void InsertAdviceTemplate(AdviceTemplate record);
    // From the first text on, getTextString treats the table as loaded and logs ids that are still
    // to come. File the whole table before anything asks for a text.
    void InsertTextTemplate(TextTemplate record);
    void InsertErrorTextTemplate(ErrorCodeTextTemplate record);
    void InsertProductionTemplate(ProductionTemplate record);
    void InsertSceneDefinitionTemplate(SceneDefinitionTemplate record);
    void InsertWorldmapChapterTemplate(WorldmapChapterTemplate record);
    void InsertEventTypeTemplate(EventTypeTemplate record);
    void InsertPopupDefinitionTemplate(PopupDefinitionTemplate record);

    // Releasing: each deletes one table's records and empties the indexes built from them. The noted ids stay.
    void releaseGlobalTemplate();
    void releaseGlobalData();
    void releaseTextFilter();
    void releaseChatFilter();
    // Also empties the index by series, class and tier, whose entries would otherwise point at
    // deleted units.
    void releaseCharacterTemplates();
    // War machines are reached through the map and through the list of ids. Both must be emptied
    // together, or an index would lead to an id without a record.
    void releaseTankTemplate();
    void releaseTowerTemplate();
    void releaseItemTemplate();
    void releaseGachaTemplate();
    void releaseRewardItemTemplate();
    void releaseShopTemplate();
    void releaseAniTemplates();
    void releaseCharacterAniTemplates();
    void releaseBuffTemplates();
    void releaseSkillTemplates();
    void releaseMissileTemplate();
    void releaseMapTemplate();
    void releaseStageTemplate();
    void releaseBossStageTemplate();
    void releaseNumenTemplate();
    void releaseAttackPriorityTemplate();
    void releaseConstantTemplate();
    void releaseEnchantRateTemplate();
    void releaseUnitGuardianTemplate();
    void releaseUnitTrainTemplate();
    void releaseCommandCenterTemplate();
    void releaseTowerWaveTemplate();
    void releaseRewardMailTemplate();
    void releaseRewardRankTemplate();
    // Leaves the missions alone, though they share a record type; releaseMissionTemplates empties
    // those.
    void releaseAchievementTemplate();
    void releaseUserLevelTemplate();
    void releaseFriendPresentTemplate();
    void releaseItemEnchantRateTemplate();
    void releaseQuestTemplates();
    void releaseTempleTemplate();
    void releaseGuildTemplate();
    void releaseEmblemTemplate();
    void releaseCollectionGroupTemplate();
    void releaseCollectionTemplate();
    void releaseManufactureTemplate();
    void releaseWorldMapTemplate();
    void releaseChatTemplates();
    void releaseMissionTemplates();
    void releasePromotionTemplate();
    void releaseDayBossTemplate();
    void releaseTutorialSetupTemplates();
    void releaseTutorialSequenceTemplates();
    void releaseDialogueTemplates();
    void releaseAlarmTemplate();
    void releaseGuideTypeTemplate();
    void releaseGuideTemplate();
    void releaseGuildBossTemplate();
    // Not called by releaseTemplates, so these records outlive a return to the title screen until
    // their loader empties them.
    void releaseWarfareTemplates();
    void releasePackageTemplate();
    void releaseShopPersonalTemplate();
    void releaseSkillDisplyaTemplate();
    void releaseVipTemplate();
    void releaseVipEffectTemplate();
    void releaseAttendanceTemplate();
    void releaseButtonOpenTemplate();
    void releaseSceneEnterTemplate();
    void releaseCharacterCombineTemplate();
    void releaseInfoGraphicTemplate();
    void releaseMaterialInfoTemplate();
    void releaseSeriesItemTemplate();
    void releaseSeriesTemplate();
    void releaseAdventureTemplates();
    void releaseAdviceGroupTemplate();
    void releaseAdviceTemplate();
    // Until new texts are filed, getTextString answers an empty string for every id and logs
    // nothing. Strings it gave out earlier are copies and stay good.
    void releaseTextTemplate();
    // Afterwards getErrorCodeTextString falls back on its built text with the number for every
    // code.
    void releaseTextErrorTemplate();
    void releaseProductionTemplates();
    void releaseSceneDefinitionTemplate();
    void releaseWorldmapChapterTemplate();
    void releaseEventTypeTemplate();
    void releasePopupDefinitionTemplate();

private:
    // Only named here, so a change to the tables does not rebuild every file that includes this
    // header.
    struct Tables;

    TemplateManager();
    // Declared here but defined in the .cpp, where Tables is complete. A body in this header would
    // not compile, because the unique_ptr could not delete an unfinished type.
    ~TemplateManager();

    /// Indexes a filed unit by series, class and tier.
    void InsertNewCharacterTemplate(const CharacterTemplate& record);
    // Takes note of ids while units are filed. Noted ids outlive the release of the units, so one
    // may name a record that is gone: look it up and test for null.
    void noteCharacter(const CharacterTemplate& record);

    // Set by the constructor and kept for the registry's whole life. A const method may still
    // change what it points at, so the compiler does not stop a finder from altering a table.
    std::unique_ptr<Tables> m_tables;
};
