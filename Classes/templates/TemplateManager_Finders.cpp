// The lookups that answer straight from a container: a record by its key, a whole table, a noted id.
#include "templates/registry/TemplateTables.h"

// As in the other single-record lookups here, the record stays in m_tables and the caller gets a
// bare pointer to it. The matching loader in TemplateReader releases the table before refilling
// it, so look a record up again after a reload instead of keeping the pointer.
const ConstantTemplate* TemplateManager::findConstantTemplate(int id) const {
    return m_tables->m_mapConstantTemplates.find(id);
}

// The id is matched against the table's key. A caller that knows the series, hero class and tier
// but not the id goes through findCharacterTemplatebyinfo, which reads a separate index with a
// combined key.
const CharacterTemplate* TemplateManager::findCharacterTemplate(int id) const {
    return m_tables->m_mapCharacterTemplates.find(id);
}

// Hands out the table's own map by reference, so nothing is copied and a later reload shows
// through to whoever still holds it. Bind the result to a const reference: a plain auto variable
// would copy the whole map.
const TemplateMap<CharacterTemplate>& TemplateManager::getCharacterTemplates() const {
    return m_tables->m_mapCharacterTemplates.byKey();
}

const AniTemplate* TemplateManager::findAniTemplate(int id) const {
    return m_tables->m_mapAniTemplates.find(id);
}

const CharacterAniTemplate* TemplateManager::findCharacterAniTemplate(int id) const {
    return m_tables->m_mapCharacterAniTemplates.find(id);
}

const NumenTemplate* TemplateManager::findNumenTemplate(int id) const {
    return m_tables->m_mapNumenTemplates.find(id);
}

// The key is the tank's template id, not its class. From a class, findTankTemplateByClass gives
// the record and getTankID gives a noted id.
const TankTemplate* TemplateManager::findTankTemplate(int id) const {
    return m_tables->m_mapTankTemplates.find(id);
}

// getTankTemplateCount takes its number from this map, while tank positions come from the separate
// id list behind getTankTamplateIndex. Code that loops over positions should take its bound from
// that list.
const TemplateMap<TankTemplate>& TemplateManager::getTankTemplates() const {
    return m_tables->m_mapTankTemplates.byKey();
}

const TowerTemplate* TemplateManager::findTowerTemplate(int id) const {
    return m_tables->m_mapTowerTemplates.find(id);
}

const TemplateMap<TowerTemplate>& TemplateManager::getTowerTemplates() const {
    return m_tables->m_mapTowerTemplates.byKey();
}

const TowerWaveTemplate* TemplateManager::findTowerWaveTemplate(int id) const {
    return m_tables->m_mapTowerWaveTemplates.find(id);
}

const AttackPriorityTemplate* TemplateManager::findAttackPriorityTemplate(int id) const {
    return m_tables->m_mapAttackPriorityTemplates.find(id);
}

const CommandCenterTemplate* TemplateManager::findCommandCenterTemplate(int id) const {
    return m_tables->m_mapCommandCenterTemplates.find(id);
}

const TemplateMap<CommandCenterTemplate>& TemplateManager::getCommandCenterTemplates() const {
    return m_tables->m_mapCommandCenterTemplates.byKey();
}

const SkillTemplate* TemplateManager::findSkillTemplate(int id) const {
    return m_tables->m_mapSkillTemplates.find(id);
}

const SkillDisplayTemplate* TemplateManager::findSkillDisplayTemplate(int id) const {
    return m_tables->m_mapSkillDisplayTemplates.find(id);
}

const MissileTemplate* TemplateManager::findMissileTemplate(int id) const {
    return m_tables->m_mapMissileTemplates.find(id);
}

const BuffTemplate* TemplateManager::findBuffTemplate(int id) const {
    return m_tables->m_mapBuffTemplates.find(id);
}

// The key is the stage's template id, not its number within a mode. findStageTemplateByStage goes
// from the number of a StageType::Single stage to its record.
const StageTemplate* TemplateManager::findStageTemplate(int id) const {
    return m_tables->m_mapStageTemplates.find(id);
}

const TemplateMap<StageTemplate>& TemplateManager::getStageTemplates() const {
    return m_tables->m_mapStageTemplates.byKey();
}

const MapTemplate* TemplateManager::findMapTemplate(int id) const {
    return m_tables->m_mapMapTemplates.find(id);
}

const WorldMapTemplate* TemplateManager::findWorldMapTemplate(int id) const {
    return m_tables->m_mapWorldMapTemplates.find(id);
}

const TemplateMap<WorldMapTemplate>& TemplateManager::getWorldMapTemplates() const {
    return m_tables->m_mapWorldMapTemplates.byKey();
}

const WorldmapChapterTemplate* TemplateManager::findWorldmapChapterTemplate(int id) const {
    return m_tables->m_mapWorldmapChapterTemplates.find(id);
}

const TemplateMap<WorldmapChapterTemplate>& TemplateManager::getWorldmapChapterTemplates() const {
    return m_tables->m_mapWorldmapChapterTemplates.byKey();
}

const BossStageTemplate* TemplateManager::findBossStageTemplate(int id) const {
    return m_tables->m_mapBossStageTemplates.find(id);
}

const TempleTemplate* TemplateManager::findTempleTemplate(int id) const {
    return m_tables->m_mapTempleTemplates.find(id);
}

const TemplateMap<TempleTemplate>& TemplateManager::getTempleTemplates() const {
    return m_tables->m_mapTempleTemplates.byKey();
}

// The argument is matched against the table's key and no type field is compared here, so the
// caller must pass the value the day boss records are filed under.
const DayBossTemplate* TemplateManager::findDayBossTemplateByType(int id) const {
    return m_tables->m_mapDayBossTemplates.find(id);
}

const TemplateMap<DayBossTemplate>& TemplateManager::getDayBossTemplates() const {
    return m_tables->m_mapDayBossTemplates.byKey();
}

// Takes the record's key. When the type and tier are known instead, findWarfareTemplateWithTier
// reads a second container that lists the warfare records by type.
const WarfareTemplate* TemplateManager::findWarfareTemplate(int id) const {
    return m_tables->m_mapWarfareTemplates.find(id);
}

const TemplateMap<WarfareTemplate>& TemplateManager::getWarfareTemplates() const {
    return m_tables->m_mapWarfareTemplates.byKey();
}

const TutorialSetupTemplate* TemplateManager::findTutorialSetupTemplate(int id) const {
    return m_tables->m_mapTutorialSetupTemplates.find(id);
}

const TemplateMap<TutorialSetupTemplate>& TemplateManager::getTutorialSetupTemplates() const {
    return m_tables->m_mapTutorialSetupTemplates.byKey();
}

const TutorialSequenceTemplate* TemplateManager::findTutorialSequenceTemplate(int id) const {
    return m_tables->m_mapTutorialSequenceTemplates.find(id);
}

const TemplateMap<TutorialSequenceTemplate>& TemplateManager::getTutorialSequenceTemplates() const {
    return m_tables->m_mapTutorialSequenceTemplates.byKey();
}

// getRandomItemId draws from the keys of this same table, so a non-zero id from it resolves here
// for as long as the table is not reloaded.
const ItemTemplate* TemplateManager::findItemTemplate(int id) const {
    return m_tables->m_mapItemTemplates.find(id);
}

// Several records can share a type, so this table answers with a group and not with one record.
// The list comes back by value, which lets the caller sort or trim it without touching the table,
// but its entries still point at the table's records.
TemplateList<MaterialInfoTemplate> TemplateManager::getMaterialInfoTemplates(int type) const {
    return m_tables->m_mapMaterialInfoTemplates.group(type);
}

const SeriesTemplate* TemplateManager::findSeriesTemplate(int id) const {
    return m_tables->m_mapSeriesTemplates.find(id);
}

const SeriesItemTemplate* TemplateManager::findSeriesItemTemplate(int id) const {
    return m_tables->m_mapSeriesItemTemplates.find(id);
}

const ManufactureTemplate* TemplateManager::findManufactureTemplate(int id) const {
    return m_tables->m_mapManufactureTemplates.find(id);
}

const TemplateMap<ManufactureTemplate>& TemplateManager::getManufactureTemplates() const {
    return m_tables->m_mapManufactureTemplates.byKey();
}

// The key is the promotion's id. findPromotionTemplateByTier starts from a tier, which it compares
// with the record's type field.
const PromotionTemplate* TemplateManager::findPromotionTemplate(int id) const {
    return m_tables->m_mapPromotionTemplates.find(id);
}

const TemplateMap<PromotionTemplate>& TemplateManager::getPromotionTemplates() const {
    return m_tables->m_mapPromotionTemplates.byKey();
}

const ShopTemplate* TemplateManager::findShopTemplate(int id) const {
    return m_tables->m_mapShopTemplates.find(id);
}

const TemplateMap<ShopTemplate>& TemplateManager::getShopTemplates() const {
    return m_tables->m_mapShopTemplates.byKey();
}

const ShopPersonalTemplate* TemplateManager::findShopPersonalTemplate(int id) const {
    return m_tables->m_mapShopPersonalTemplates.find(id);
}

const TemplateMap<ShopPersonalTemplate>& TemplateManager::getShopPersonalTemplates() const {
    return m_tables->m_mapShopPersonalTemplates.byKey();
}

const GachaTemplate* TemplateManager::findGachaTemplate(int id) const {
    return m_tables->m_mapGachaTemplates.find(id);
}

const TemplateMap<GachaTemplate>& TemplateManager::getGachaTemplates() const {
    return m_tables->m_mapGachaTemplates.byKey();
}

const TemplateMap<PackageTemplate>& TemplateManager::getPackageTemplates() const {
    return m_tables->m_mapPackageTemplates.byKey();
}

const TemplateMap<VipTemplate>& TemplateManager::getVipTemplates() const {
    return m_tables->m_mapVipTemplates.byKey();
}

const TemplateMap<VipEffectTemplate>& TemplateManager::getVipEffectTemplates() const {
    return m_tables->m_mapVipEffectTemplates.byKey();
}

const RewardItemTemplate* TemplateManager::findRewardItemTemplate(int id) const {
    return m_tables->m_mapRewardItemTemplates.find(id);
}

const RewardMailTemplate* TemplateManager::findRewardMailTemplate(int id) const {
    return m_tables->m_mapRewardMailTemplates.find(id);
}

const RewardRankTemplate* TemplateManager::findRewardRankTemplate(int id) const {
    return m_tables->m_mapRewardRankTemplates.find(id);
}

const TemplateMap<RewardRankTemplate>& TemplateManager::getRewardRankTemplates() const {
    return m_tables->m_mapRewardRankTemplates.byKey();
}

// The month is the group key, in the way that the type is for getMaterialInfoTemplates. No year is
// involved, so the same month number gives the same group until the table is reloaded.
TemplateList<AttendanceTemplate> TemplateManager::getAttendanceTemplates(int month) const {
    return m_tables->m_mapAttendanceTemplates.group(month);
}

const FriendPresentTemplate* TemplateManager::findFriendPresent(int id) const {
    return m_tables->m_mapFriendPresentTemplates.find(id);
}

// The event type is itself the key, so this is a direct lookup and not a walk over a type field as
// in findMapTemplateByType.
const EventTypeTemplate* TemplateManager::findEventTypeTemplate(int type) const {
    return m_tables->m_mapEventTypeTemplates.find(type);
}

const QuestTemplate* TemplateManager::findQuestTemplate(int id) const {
    return m_tables->m_mapQuestTemplates.find(id);
}

const AdventureTemplate* TemplateManager::findAdventureTemplate(int id) const {
    return m_tables->m_mapAdventureTemplates.find(id);
}

const TemplateMap<AdventureTemplate>& TemplateManager::getAdventureTemplates() const {
    return m_tables->m_mapAdventureTemplates.byKey();
}

// findUserLevelTemplateByLevel forwards here unchanged. findUserLevelTemplateByDestTankLevel
// relies on the same keys rising with the level, because it takes the first match in key order.
const UserLevelTemplate* TemplateManager::findUserLevelTemplate(int level) const {
    return m_tables->m_mapUserLevelTemplates.find(level);
}

const TemplateMap<UserLevelTemplate>& TemplateManager::getUserLevelTemplates() const {
    return m_tables->m_mapUserLevelTemplates.byKey();
}

// A level without a row gives null, which getMaxGuildPoint turns into 0 points. Other callers need
// the same check before they read the record.
const GuildTemplate* TemplateManager::findGuildTemplate(int level) const {
    return m_tables->m_mapGuildTemplates.find(level);
}

const TemplateMap<GuildTemplate>& TemplateManager::getGuildTemplates() const {
    return m_tables->m_mapGuildTemplates.byKey();
}

const EmblemTemplate* TemplateManager::findEmblemTemplate(int id) const {
    return m_tables->m_mapEmblemTemplates.find(id);
}

const TemplateMap<EmblemTemplate>& TemplateManager::getEmblemTemplates() const {
    return m_tables->m_mapEmblemTemplates.byKey();
}

const DialogueTemplate* TemplateManager::findDialogueTemplate(int id) const {
    return m_tables->m_mapDialogueTemplates.find(id);
}

const TemplateMap<DialogueTemplate>& TemplateManager::getDialogueTemplates() const {
    return m_tables->m_mapDialogueTemplates.byKey();
}

const GuideTypeTemplate* TemplateManager::findGuideTypeTemplate(int id) const {
    return m_tables->m_mapGuideTypeTemplates.find(id);
}

const GuideTemplate* TemplateManager::findGuideTemplate(int id) const {
    return m_tables->m_mapGuideTemplates.find(id);
}

const TemplateMap<GuideTemplate>& TemplateManager::getGuideTemplates() const {
    return m_tables->m_mapGuideTemplates.byKey();
}

// Returns the whole map despite the singular name. getAdviceGroupTemplateByType narrows it down to
// the records of one type.
const TemplateMap<AdviceGroupTemplate>& TemplateManager::getAdviceGroupTemplate() const {
    return m_tables->m_mapAdviceGroupTemplates.byKey();
}

const AdviceTemplate* TemplateManager::findAdviceTemplate(int id) const {
    return m_tables->m_mapAdviceTemplates.find(id);
}

// This overload without arguments gives the whole map by reference. The one that takes a type and
// a tab builds a filtered list, so the argument list alone decides which return type a caller
// gets.
const TemplateMap<AdviceTemplate>& TemplateManager::getAdviceTemplate() const {
    return m_tables->m_mapAdviceTemplates.byKey();
}

const AlarmTemplate* TemplateManager::findAlarmTemplate(int id) const {
    return m_tables->m_mapAlarmTemplates.find(id);
}

// The chat type is the key here, so there can be no separate search by type as some other tables
// have.
const ChatTemplate* TemplateManager::findChatTemplate(int type) const {
    return m_tables->m_mapChatTemplates.find(type);
}

// getButtonOpenDialogueId asks for group 0 and then tells the rows of that group apart by class_
// and open_type. Changing how the rows are grouped would therefore change which dialogue it finds.
TemplateList<ButtonOpenTemplate> TemplateManager::getButtonOpenTemplates(int type) const {
    return m_tables->m_mapButtonOpenTemplates.group(type);
}

const InfoGraphicTemplate* TemplateManager::findInfoGraphicTemplate(int id) const {
    return m_tables->m_mapInfoGraphicTemplates.find(id);
}

const TemplateMap<InfoGraphicTemplate>& TemplateManager::getInfoGraphicTemplates() const {
    return m_tables->m_mapInfoGraphicTemplates.byKey();
}

const TemplateMap<ProductionTemplate>& TemplateManager::getProductionTemplates() const {
    return m_tables->m_mapProductionTemplates.byKey();
}

// Unit guardians are held as a plain list that PushUnitGuardianTemplate fills, so there is no key
// to look one up by. The reference is to the table's own list and follows its reloads.
const TemplateList<UnitGuardianTemplate>& TemplateManager::getUnitGuardianTemplates() const {
    return m_tables->m_vecUnitGuardianTemplates.list();
}

// Returns the map by value, unlike the byKey getters, so each call makes a new map. Call it once
// and keep the result instead of calling it inside a loop; that copy does not follow later changes
// to the table.
TemplateMap<BuffTemplate> TemplateManager::getGuildBuffTemplates() const {
    return m_tables->m_mapGuildBuffTemplates;
}

// The position in this list is the index that getTankTemplateIdByIndex and
// getIndexByTankTemplateID convert from and to. Reordering the list would shift indexes that
// callers already hold.
const std::vector<int>& TemplateManager::getTankTamplateIndex() const {
    return m_tables->m_vecTankTemplateIds;
}

// Answers from ids noted per class, without walking the tank records. findTankTemplateByClass does
// that walk and returns the record itself.
int TemplateManager::getTankID(int tankClass) const {
    return m_tables->m_tankIdByClass[tankClass];
}

// Reads an id noted per type, while findNumenTemplateByType searches the numen table and returns a
// record. The two answer from different containers.
int TemplateManager::getCharacterNumenID(int type) const {
    return m_tables->m_characterNumenIds[type];
}

// The index is the integer value of a BossClass: getCharacterBossIDByBuild casts Thor, Freyja or
// Troll and passes the number here. Renumbering that enum without the container would return
// another boss's id.
int TemplateManager::getCharacterBossIDByBossType(int bossClass) const {
    return m_tables->m_bossIdByClass[bossClass];
}

// The variants of one class have consecutive ids and are counted from 1, so the container holds
// the id of variant 1 and the rest are derived. With a base id of 300, variant 1 gives 300 + 1 - 1
// = 300 and variant 3 gives 302. The result is plain arithmetic and does not show that a character
// with that id exists.
int TemplateManager::getCharacterUndeadID(int undeadClass, int variant) const {
    return m_tables->m_undeadBaseIdByClass[undeadClass] + variant - 1;
}

int TemplateManager::getCharacterHumanID(int heroClass) const {
    return m_tables->m_humanIdByClass[heroClass];
}

// From here down, each getter returns an id held in a field of its own in m_tables, with no
// argument and no search. It yields the id alone, so a caller that needs the record must still
// look it up in the right table.
int TemplateManager::getCharacterBuilderID() const {
    return m_tables->m_builderId;
}

int TemplateManager::getCharacterDropshipID() const {
    return m_tables->m_dropshipId;
}

int TemplateManager::getCharacterProtectGodID() const {
    return m_tables->m_protectGodId;
}

int TemplateManager::getBuffDefenseID() const {
    return m_tables->m_buffDefenseId;
}

int TemplateManager::getCharmedBuffID() const {
    return m_tables->m_charmedBuffId;
}

int TemplateManager::getBuffFranticID() const {
    return m_tables->m_buffFranticId;
}

int TemplateManager::getBuffHideDeleteID() const {
    return m_tables->m_buffHideDeleteId;
}

int TemplateManager::getUnitGuardianDropshipID() const {
    return m_tables->m_unitGuardianDropshipId;
}

int TemplateManager::getTowerPoisonID() const {
    return m_tables->m_towerPoisonId;
}
