// Filing and releasing records, with the indexes and noted ids that some tables keep on the side.
#include "data/player/ResourceManager.h"
#include "data/rewards/AchievementManager.h"
#include "templates/TemplateType.h"
#include "templates/registry/TemplateTables.h"
#include "templates/worldmap/WorldMapDataManager.h"

namespace {
// noteCharacter compares skin_name with this value, and records with another skin are left out of
// the undead and human ids by class.
constexpr std::string_view kBaseSkin = "001_01";
}  // namespace

// Takes the record by value and moves it into the main table, which owns it from then on. The side
// notes and the lookup by info are both built from the stored record, so filing has to come first.
void TemplateManager::InsertCharacterTemplate(CharacterTemplate record) {
    // insert hands back the filed record. After the move, the parameter must not be read again, so
    // everything below goes through unit.
    const auto& unit = m_tables->m_mapCharacterTemplates.insert(record.id, std::move(record));
    noteCharacter(unit);
    InsertNewCharacterTemplate(unit);
}

// Adds a second way to find a character that is already filed. It keeps the address of its
// argument, so pass the record that lives in m_mapCharacterTemplates. The address of a local or
// temporary would dangle as soon as the caller returned.
void TemplateManager::InsertNewCharacterTemplate(const CharacterTemplate& record) {
    // The key is built from three fields and nothing else. Two records that agree on
    // hero_book_type, class_ and tier get the same key even if their id or skin_name differ.
    const int key = Tables::characterInfoKey(record.hero_book_type, record.class_, record.tier);
    m_tables->m_mapCharacterTemplatesByInfo.emplace(key, &record);
}

// Remembers the ids of characters with a special role, so they can be found without searching the
// table. The tests are separate ifs, not a chain, so one record can be noted under several roles.
void TemplateManager::noteCharacter(const CharacterTemplate& record) {
    if (record.isBossGodType()) m_tables->m_bossIdByClass.note(record.class_, record.id);
    // These three are single ids, not ids by class. When several filed records match, the one
    // filed last is the one remembered.
    if (record.isNpcBuilder()) m_tables->m_builderId = record.id;
    if (record.isDropship()) m_tables->m_dropshipId = record.id;
    if (record.isProtectGod()) m_tables->m_protectGodId = record.id;
    // Everything above applies to any skin, everything below just to the base skin. A human record
    // with skin "001_02", for example, is still filed and indexed but leaves m_humanIdByClass
    // untouched. A new role that must ignore the skin belongs above this line.
    if (record.skin_name != kBaseSkin) return;
    if (record.isUndeadType()) m_tables->m_undeadBaseIdByClass.note(record.class_, record.id);
    if (record.isHumanType()) m_tables->m_humanIdByClass.note(record.class_, record.id);
}

void TemplateManager::releaseCharacterTemplates() {
    // The lookup by info holds pointers into the main table, so it is emptied first. In the other
    // order it would point at destroyed records until the second clear. The noted ids are values,
    // not pointers, and are left as they stand.
    m_tables->m_mapCharacterTemplatesByInfo.clear();
    m_tables->m_mapCharacterTemplates.clear();
}

// Files the tank and keeps two extra notes: a plain list of ids in the order the tanks were filed,
// and an id by class.
void TemplateManager::InsertTankTemplate(TankTemplate record) {
    const auto& tank = m_tables->m_mapTankTemplates.insert(record.id, std::move(record));
    // Appended without looking for an earlier entry, so inserting the same id twice lists it
    // twice.
    m_tables->m_vecTankTemplateIds.push_back(tank.id);
    m_tables->m_tankIdByClass.note(tank.class_, tank.id);
}

void TemplateManager::releaseTankTemplate() {
    // The list holds ids, not addresses, but it is emptied together with the table so that no
    // listed id refers to a tank that has gone.
    m_tables->m_vecTankTemplateIds.clear();
    m_tables->m_mapTankTemplates.clear();
}

void TemplateManager::InsertTowerTemplate(TowerTemplate record) {
    const auto& tower = m_tables->m_mapTowerTemplates.insert(record.id, std::move(record));
    // Both conditions must hold: a poison gimmick tower whose kind is 1, say, is filed but not
    // noted. If several towers qualify, the last one filed wins.
    if (tower.isGimmickPoison() && tower.kind == 0) m_tables->m_towerPoisonId = tower.id;
}

void TemplateManager::releaseTowerTemplate() {
    m_tables->m_mapTowerTemplates.clear();
}

// Files the item and, when it stands for a resource, also gives ResourceManager a pointer to the
// stored record. That pointer reaches outside the tables, which is why releaseItemTemplate has
// more to do than clear a map.
void TemplateManager::InsertItemTemplate(ItemTemplate record) {
    const auto& item = m_tables->m_mapItemTemplates.insert(record.id, std::move(record));
    // class_ is read as a ResourceType just for resource items, so this test has to stay ahead of
    // the cast. Other items are finished once they are in the table.
    if (!item.isResourceType()) return;
    const auto resource = static_cast<ResourceType>(item.class_);
    // Records which resources were given a pointer, so that release can withdraw exactly those. A
    // SetResourceTemplate call added elsewhere without this note would not be undone.
    m_tables->m_resourcesWithItem.insert(resource);
    ResourceManager::getInstance()->SetResourceTemplate(resource, &item);
}

// Withdraws the pointers held through ResourceManager before the items they point to are
// destroyed. Clearing the table first would leave those pointers dangling while the loop runs.
void TemplateManager::releaseItemTemplate() {
    // std::exchange leaves an empty set in the member and returns the old contents, which live
    // until the loop ends. With three resources noted, the loop makes three calls; a second
    // release straight afterwards makes none.
    for (ResourceType resource : std::exchange(m_tables->m_resourcesWithItem, {})) {
        ResourceManager::getInstance()->SetResourceTemplate(resource, nullptr);
    }
    m_tables->m_mapItemTemplates.clear();
}

// Files the buff, then notes it under each role it matches. The tests are independent, so a guild
// buff can also supply one of the single ids, and a later match replaces an earlier id.
void TemplateManager::InsertBuffTemplate(BuffTemplate record) {
    const auto& buff = m_tables->m_mapBuffTemplates.insert(record.id, std::move(record));
    // Guild buffs get a smaller table under the same id. It holds pointers to the records in
    // m_mapBuffTemplates, not copies.
    if (buff.isGuildBuff()) m_tables->m_mapGuildBuffTemplates.emplace(buff.id, &buff);
    if (buff.isPassiveDefense()) m_tables->m_buffDefenseId = buff.id;
    if (buff.isCharmed()) m_tables->m_charmedBuffId = buff.id;
    if (buff.isPassiveFrantic()) m_tables->m_buffFranticId = buff.id;
    if (buff.isPassiveHideDelete()) m_tables->m_buffHideDeleteId = buff.id;
}

void TemplateManager::releaseBuffTemplates() {
    // Pointers go before the records they refer to.
    m_tables->m_mapGuildBuffTemplates.clear();
    m_tables->m_mapBuffTemplates.clear();
}

// Filing a shop record does not put it in m_vecShopTankTemplates. That list is filled separately
// through pushShopTankTemplateId.
void TemplateManager::InsertShopTemplate(ShopTemplate record) {
    m_tables->m_mapShopTemplates.insert(record.id, std::move(record));
}

// Stores the pointer itself, not an id, so shop must stay valid until releaseShopTemplate empties
// the list. Null and disabled entries are skipped silently. Nothing here checks that the entry
// sells a tank or that it is not already listed, so both are up to the caller.
void TemplateManager::pushShopTankTemplateId(const ShopTemplate* shop) {
    if (shop && shop->enable) m_tables->m_vecShopTankTemplates.push_back(shop);
}

void TemplateManager::releaseShopTemplate() {
    // Emptied first because the list may point at records in the table cleared next.
    m_tables->m_vecShopTankTemplates.clear();
    m_tables->m_mapShopTemplates.clear();
}

void TemplateManager::InsertNumenTemplate(NumenTemplate record) {
    const auto& numen = m_tables->m_mapNumenTemplates.insert(record.id, std::move(record));
    // The table is keyed by id, but this note goes by type and holds the character_id, so it leads
    // from a numen type to a character and not to the numen record.
    m_tables->m_characterNumenIds.note(numen.type, numen.character_id);
}

void TemplateManager::releaseNumenTemplate() {
    m_tables->m_mapNumenTemplates.clear();
}

// Guardians are kept in a sequence with no lookup key. Just the id of a dropship guardian is
// noted, so the note does not depend on where the record is stored.
void TemplateManager::PushUnitGuardianTemplate(UnitGuardianTemplate record) {
    const auto& guardian = m_tables->m_vecUnitGuardianTemplates.push(std::move(record));
    if (guardian.isDropship()) m_tables->m_unitGuardianDropshipId = guardian.id;
}

void TemplateManager::releaseUnitGuardianTemplate() {
    m_tables->m_vecUnitGuardianTemplates.clear();
}

void TemplateManager::InsertCollectionTemplate(CollectionTemplate record) {
    // This has to run before the insert below, because record is moved from there. When the reward
    // is a tank, its id leads straight to the collection's id; other rewards get no such entry.
    if (templateTypeOf(record.reward_item) == TemplateType::Tank) {
        m_tables->m_mapTankCollectionIds.emplace(record.reward_item, record.id);
    }
    // Filed under class_, not id. The ids kept in m_mapTankCollectionIds are therefore not keys
    // into this table.
    m_tables->m_mapCollectionTemplates.insert(record.class_, std::move(record));
}

void TemplateManager::releaseCollectionTemplate() {
    m_tables->m_mapTankCollectionIds.clear();
    m_tables->m_mapCollectionTemplates.clear();
}

void TemplateManager::insertWarfareTemplate(WarfareTemplate record) {
    const auto& rank = m_tables->m_mapWarfareTemplates.insert(record.id, std::move(record));
    // A second lookup, by type, that points at the record just filed. It must be given rank, the
    // stored record, and not the parameter.
    m_tables->m_mapWarfareTemplatesByType.emplace(rank.type, &rank);
}

void TemplateManager::releaseWarfareTemplates() {
    // The lookup by type points into the table cleared next, so it goes first.
    m_tables->m_mapWarfareTemplatesByType.clear();
    m_tables->m_mapWarfareTemplates.clear();
}

// Steps of one achievement share a group_id, which is also the key here, so the key alone names
// the group and not a single step.
void TemplateManager::InsertAchievementTemplate(MissionTemplate record) {
    const auto& step = m_tables->m_mapAchievementTemplates.insert(record.group_id, std::move(record));
    // Called once per filed step with that step's own grade. Filing grades 1, 2 and 3 of a group
    // makes three calls, and no comparison between them is made here.
    AchievementManager::sharedAchievementManager()->SetMaxLevel(EMissionType::Achievement, step.group_id, step.grade);
}

void TemplateManager::releaseAchievementTemplate() {
    m_tables->m_mapAchievementTemplates.clear();
}

// Uses the same record type as achievements but a separate table. The fields are adjusted on the
// local copy, and that must happen before the insert moves it away.
void TemplateManager::InsertMissionTemplate(MissionTemplate record) {
    // The mission file has no steps and no featured ids: a row that carries them anyway keeps none.
    record.grade = 0;
    record.prev_id = 0;
    record.next_id = 0;
    record.aos_featured.clear();
    record.ios_featured.clear();
    // Marks the record as a mission, since its type alone does not tell it from an achievement.
    // InsertAchievementTemplate leaves this flag as it arrives.
    record.isMission = true;
    const auto& mission = m_tables->m_mapMissionTemplates.insert(record.group_id, std::move(record));
    // The level is a fixed 1 because grade was set to 0 above; passing mission.grade, as the
    // achievement version does with its step, would report 0.
    AchievementManager::sharedAchievementManager()->SetMaxLevel(EMissionType::Daily, mission.group_id, 1);
}

void TemplateManager::releaseMissionTemplates() {
    m_tables->m_mapMissionTemplates.clear();
}

void TemplateManager::InsertWorldMapTemplate(WorldMapTemplate record) {
    m_tables->m_mapWorldMapTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseWorldMapTemplate() {
    // Runs while the world map records still exist. Swapping the two lines would have the manager
    // release against a table that is already empty.
    WorldMapDataManager::sharedWorldMapDataManager()->release();
    m_tables->m_mapWorldMapTemplates.clear();
}

// The tables that keep nothing on the side.

void TemplateManager::InsertGachaTemplate(GachaTemplate record) {
    // The pattern for the tables from here on: the record arrives by value, is moved in under its
    // key, and the matching release empties the whole table. Pointers to filed records must be
    // dropped before that release.
    m_tables->m_mapGachaTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseGachaTemplate() {
    m_tables->m_mapGachaTemplates.clear();
}

void TemplateManager::InsertRewardItemTemplate(RewardItemTemplate record) {
    m_tables->m_mapRewardItemTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseRewardItemTemplate() {
    m_tables->m_mapRewardItemTemplates.clear();
}

void TemplateManager::InsertAniTemplate(AniTemplate record) {
    m_tables->m_mapAniTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAniTemplates() {
    m_tables->m_mapAniTemplates.clear();
}

void TemplateManager::InsertCharacterAniTemplate(CharacterAniTemplate record) {
    m_tables->m_mapCharacterAniTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseCharacterAniTemplates() {
    m_tables->m_mapCharacterAniTemplates.clear();
}

void TemplateManager::InsertSkillTemplate(SkillTemplate record) {
    m_tables->m_mapSkillTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseSkillTemplates() {
    m_tables->m_mapSkillTemplates.clear();
}

void TemplateManager::InsertMissileTemplate(MissileTemplate record) {
    m_tables->m_mapMissileTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseMissileTemplate() {
    m_tables->m_mapMissileTemplates.clear();
}

void TemplateManager::InsertMapTemplate(MapTemplate record) {
    m_tables->m_mapMapTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseMapTemplate() {
    m_tables->m_mapMapTemplates.clear();
}

void TemplateManager::InsertStageTemplate(StageTemplate record) {
    m_tables->m_mapStageTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseStageTemplate() {
    m_tables->m_mapStageTemplates.clear();
}

void TemplateManager::InsertBossStageTemplate(BossStageTemplate record) {
    m_tables->m_mapBossStageTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseBossStageTemplate() {
    m_tables->m_mapBossStageTemplates.clear();
}

void TemplateManager::InsertAttackPriorityTemplate(AttackPriorityTemplate record) {
    m_tables->m_mapAttackPriorityTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAttackPriorityTemplate() {
    m_tables->m_mapAttackPriorityTemplates.clear();
}

void TemplateManager::InsertConstantTemplate(ConstantTemplate record) {
    m_tables->m_mapConstantTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseConstantTemplate() {
    m_tables->m_mapConstantTemplates.clear();
}

void TemplateManager::InsertEnchantRateTemplate(EnchantRateTemplate record) {
    m_tables->m_mapEnchantRateTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseEnchantRateTemplate() {
    m_tables->m_mapEnchantRateTemplates.clear();
}

void TemplateManager::PushUnitTrainTemplate(UnitTrainTemplate record) {
    // No key is given, so unit train records are not filed by id like their neighbours.
    m_tables->m_vecUnitTrainTemplates.push(std::move(record));
}

void TemplateManager::releaseUnitTrainTemplate() {
    m_tables->m_vecUnitTrainTemplates.clear();
}

void TemplateManager::InsertCommandCenterTemplate(CommandCenterTemplate record) {
    m_tables->m_mapCommandCenterTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseCommandCenterTemplate() {
    m_tables->m_mapCommandCenterTemplates.clear();
}

void TemplateManager::InsertTowerWaveTemplate(TowerWaveTemplate record) {
    m_tables->m_mapTowerWaveTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseTowerWaveTemplate() {
    m_tables->m_mapTowerWaveTemplates.clear();
}

void TemplateManager::InsertRewardMailTemplate(RewardMailTemplate record) {
    m_tables->m_mapRewardMailTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseRewardMailTemplate() {
    m_tables->m_mapRewardMailTemplates.clear();
}

void TemplateManager::InsertRewardRankTemplate(RewardRankTemplate record) {
    m_tables->m_mapRewardRankTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseRewardRankTemplate() {
    m_tables->m_mapRewardRankTemplates.clear();
}

void TemplateManager::InsertUserLevelTemplate(UserLevelTemplate record) {
    // Keyed by type instead of id, so lookups in this table have to use the type.
    m_tables->m_mapUserLevelTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseUserLevelTemplate() {
    m_tables->m_mapUserLevelTemplates.clear();
}

void TemplateManager::InsertFriendPresentTemplate(FriendPresentTemplate record) {
    m_tables->m_mapFriendPresentTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseFriendPresentTemplate() {
    m_tables->m_mapFriendPresentTemplates.clear();
}

void TemplateManager::InsertItemEnchantRateTemplate(EnchantRateTemplate record) {
    // Same record type as InsertEnchantRateTemplate but its own table, so equal ids in the two do
    // not collide, and each table has its own release.
    m_tables->m_mapItemEnchantRateTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseItemEnchantRateTemplate() {
    m_tables->m_mapItemEnchantRateTemplates.clear();
}

void TemplateManager::InsertQuestTemplate(QuestTemplate record) {
    m_tables->m_mapQuestTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseQuestTemplates() {
    m_tables->m_mapQuestTemplates.clear();
}

void TemplateManager::InsertTempleTemplate(TempleTemplate record) {
    m_tables->m_mapTempleTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseTempleTemplate() {
    m_tables->m_mapTempleTemplates.clear();
}

void TemplateManager::InsertGuildTemplate(GuildTemplate record) {
    m_tables->m_mapGuildTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseGuildTemplate() {
    m_tables->m_mapGuildTemplates.clear();
}

void TemplateManager::InsertEmblemTemplate(EmblemTemplate record) {
    m_tables->m_mapEmblemTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseEmblemTemplate() {
    m_tables->m_mapEmblemTemplates.clear();
}

void TemplateManager::InsertCollectionGroupTemplate(CollectionGroupTemplate record) {
    m_tables->m_mapCollectionGroupTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseCollectionGroupTemplate() {
    m_tables->m_mapCollectionGroupTemplates.clear();
}

void TemplateManager::InsertManufactureTemplate(ManufactureTemplate record) {
    m_tables->m_mapManufactureTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseManufactureTemplate() {
    m_tables->m_mapManufactureTemplates.clear();
}

void TemplateManager::InsertChatTemplate(ChatTemplate record) {
    m_tables->m_mapChatTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseChatTemplates() {
    m_tables->m_mapChatTemplates.clear();
}

void TemplateManager::InsertPromotionTemplate(PromotionTemplate record) {
    m_tables->m_mapPromotionTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releasePromotionTemplate() {
    m_tables->m_mapPromotionTemplates.clear();
}

void TemplateManager::InsertDayBossTemplate(DayBossTemplate record) {
    m_tables->m_mapDayBossTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseDayBossTemplate() {
    m_tables->m_mapDayBossTemplates.clear();
}

void TemplateManager::insertTutorialSetupTemplate(TutorialSetupTemplate record) {
    m_tables->m_mapTutorialSetupTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseTutorialSetupTemplates() {
    m_tables->m_mapTutorialSetupTemplates.clear();
}

void TemplateManager::insertTutorialSequenceTemplate(TutorialSequenceTemplate record) {
    m_tables->m_mapTutorialSequenceTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseTutorialSequenceTemplates() {
    m_tables->m_mapTutorialSequenceTemplates.clear();
}

void TemplateManager::insertDialogueTemplate(DialogueTemplate record) {
    m_tables->m_mapDialogueTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseDialogueTemplates() {
    m_tables->m_mapDialogueTemplates.clear();
}

void TemplateManager::InsertAlarmTemplate(AlarmTemplate record) {
    m_tables->m_mapAlarmTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAlarmTemplate() {
    m_tables->m_mapAlarmTemplates.clear();
}

void TemplateManager::InsertGuideTypeTemplate(GuideTypeTemplate record) {
    m_tables->m_mapGuideTypeTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseGuideTypeTemplate() {
    m_tables->m_mapGuideTypeTemplates.clear();
}

void TemplateManager::InsertGuideTemplate(GuideTemplate record) {
    m_tables->m_mapGuideTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseGuideTemplate() {
    m_tables->m_mapGuideTemplates.clear();
}

void TemplateManager::InsertGuildBossTemplate(GuildBossTemplate record) {
    // Guild bosses go by type, whereas day bosses above are filed by id.
    m_tables->m_mapGuildBossTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseGuildBossTemplate() {
    m_tables->m_mapGuildBossTemplates.clear();
}

void TemplateManager::InsertPackageTemplate(PackageTemplate record) {
    m_tables->m_mapPackageTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releasePackageTemplate() {
    m_tables->m_mapPackageTemplates.clear();
}

void TemplateManager::InsertShopPersonalTemplate(ShopPersonalTemplate record) {
    m_tables->m_mapShopPersonalTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseShopPersonalTemplate() {
    m_tables->m_mapShopPersonalTemplates.clear();
}

void TemplateManager::InsertSkillDisplayTemplate(SkillDisplayTemplate record) {
    m_tables->m_mapSkillDisplayTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseSkillDisplyaTemplate() {
    m_tables->m_mapSkillDisplayTemplates.clear();
}

void TemplateManager::InsertVipTemplate(VipTemplate record) {
    m_tables->m_mapVipTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseVipTemplate() {
    m_tables->m_mapVipTemplates.clear();
}

void TemplateManager::InsertVipEffectTemplate(VipEffectTemplate record) {
    m_tables->m_mapVipEffectTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseVipEffectTemplate() {
    m_tables->m_mapVipEffectTemplates.clear();
}

void TemplateManager::InsertAttendanceTemplate(AttendanceTemplate record) {
    // This table and the three after it, up to the character combine table, are all keyed by type.
    m_tables->m_mapAttendanceTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseAttendanceTemplate() {
    m_tables->m_mapAttendanceTemplates.clear();
}

void TemplateManager::InsertButtonOpenTemplate(ButtonOpenTemplate record) {
    m_tables->m_mapButtonOpenTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseButtonOpenTemplate() {
    m_tables->m_mapButtonOpenTemplates.clear();
}

void TemplateManager::InsertSceneEnterTemplate(SceneEnterTemplate record) {
    m_tables->m_mapSceneEnterTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseSceneEnterTemplate() {
    m_tables->m_mapSceneEnterTemplates.clear();
}

void TemplateManager::InsertCharacterCombineTemplate(CharacterCombineTemplate record) {
    m_tables->m_mapCharacterCombineTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseCharacterCombineTemplate() {
    m_tables->m_mapCharacterCombineTemplates.clear();
}

void TemplateManager::InsertInfoGraphicTemplate(InfoGraphicTemplate record) {
    m_tables->m_mapInfoGraphicTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseInfoGraphicTemplate() {
    m_tables->m_mapInfoGraphicTemplates.clear();
}

void TemplateManager::InsertMaterialInfoTemplate(MaterialInfoTemplate record) {
    // Keyed by type, unlike the info graphic table before it and the series item table after it.
    m_tables->m_mapMaterialInfoTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseMaterialInfoTemplate() {
    m_tables->m_mapMaterialInfoTemplates.clear();
}

void TemplateManager::InsertSeriesItemTemplate(SeriesItemTemplate record) {
    m_tables->m_mapSeriesItemTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseSeriesItemTemplate() {
    m_tables->m_mapSeriesItemTemplates.clear();
}

void TemplateManager::InsertSeriesTemplate(SeriesTemplate record) {
    m_tables->m_mapSeriesTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseSeriesTemplate() {
    m_tables->m_mapSeriesTemplates.clear();
}

void TemplateManager::InsertAdventureTemplate(AdventureTemplate record) {
    m_tables->m_mapAdventureTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAdventureTemplates() {
    m_tables->m_mapAdventureTemplates.clear();
}

void TemplateManager::InsertAdviceGroupTemplate(AdviceGroupTemplate record) {
    m_tables->m_mapAdviceGroupTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAdviceGroupTemplate() {
    m_tables->m_mapAdviceGroupTemplates.clear();
}

void TemplateManager::InsertAdviceTemplate(AdviceTemplate record) {
    m_tables->m_mapAdviceTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseAdviceTemplate() {
    m_tables->m_mapAdviceTemplates.clear();
}

void TemplateManager::InsertTextTemplate(TextTemplate record) {
    m_tables->m_mapTextTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseTextTemplate() {
    m_tables->m_mapTextTemplates.clear();
}

void TemplateManager::InsertErrorTextTemplate(ErrorCodeTextTemplate record) {
    m_tables->m_mapErrorTextTemplates.insert(record.id, std::move(record));
}

// The counterpart of InsertErrorTextTemplate, with the words in a different order. The ordinary
// texts have their own table and are untouched here.
void TemplateManager::releaseTextErrorTemplate() {
    m_tables->m_mapErrorTextTemplates.clear();
}

void TemplateManager::InsertProductionTemplate(ProductionTemplate record) {
    m_tables->m_mapProductionTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseProductionTemplates() {
    m_tables->m_mapProductionTemplates.clear();
}

void TemplateManager::InsertSceneDefinitionTemplate(SceneDefinitionTemplate record) {
    m_tables->m_mapSceneDefinitionTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseSceneDefinitionTemplate() {
    m_tables->m_mapSceneDefinitionTemplates.clear();
}

void TemplateManager::InsertWorldmapChapterTemplate(WorldmapChapterTemplate record) {
    m_tables->m_mapWorldmapChapterTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releaseWorldmapChapterTemplate() {
    // Clears the chapters alone. WorldMapDataManager is released with the world map records in
    // releaseWorldMapTemplate, not here.
    m_tables->m_mapWorldmapChapterTemplates.clear();
}

void TemplateManager::InsertEventTypeTemplate(EventTypeTemplate record) {
    // Keyed by type, while the chapter and popup tables on either side use id.
    m_tables->m_mapEventTypeTemplates.insert(record.type, std::move(record));
}

void TemplateManager::releaseEventTypeTemplate() {
    m_tables->m_mapEventTypeTemplates.clear();
}

void TemplateManager::InsertPopupDefinitionTemplate(PopupDefinitionTemplate record) {
    m_tables->m_mapPopupDefinitionTemplates.insert(record.id, std::move(record));
}

void TemplateManager::releasePopupDefinitionTemplate() {
    m_tables->m_mapPopupDefinitionTemplates.clear();
}
