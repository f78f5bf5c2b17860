// The containers of the registry, and with them every record. Only the registry and its reader include this.
#pragma once

#include <optional>
#include <set>

#include "templates/AniTemplate.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterAniTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalData.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/MapTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/ShopTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TextTemplate.h"
#include "templates/TowerTemplate.h"
#include "templates/battle/AttackPriorityTemplate.h"
#include "templates/battle/NumenTemplate.h"
#include "templates/battle/SkillDisplayTemplate.h"
#include "templates/battle/TowerWaveTemplate.h"
#include "templates/battle/TutorialSequenceTemplate.h"
#include "templates/battle/TutorialSetupTemplate.h"
#include "templates/battle/UnitGuardianTemplate.h"
#include "templates/growth/CharacterCombineTemplate.h"
#include "templates/growth/EnchantRateTemplate.h"
#include "templates/growth/ManufactureTemplate.h"
#include "templates/growth/MaterialInfoTemplate.h"
#include "templates/growth/PromotionTemplate.h"
#include "templates/modes/BossStageTemplate.h"
#include "templates/modes/CommandCenterTemplate.h"
#include "templates/modes/DayBossTemplate.h"
#include "templates/modes/GuildBossTemplate.h"
#include "templates/modes/TempleTemplate.h"
#include "templates/modes/UnitTrainTemplate.h"
#include "templates/modes/WarfareTemplate.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/progress/CollectionGroupTemplate.h"
#include "templates/progress/CollectionTemplate.h"
#include "templates/progress/EmblemTemplate.h"
#include "templates/progress/GuildTemplate.h"
#include "templates/progress/MissionTemplate.h"
#include "templates/progress/QuestTemplate.h"
#include "templates/progress/UserLevelTemplate.h"
#include "templates/registry/TemplateTable.h"
#include "templates/registry/WordFilter.h"
#include "templates/rewards/AttendanceTemplate.h"
#include "templates/rewards/EventTypeTemplate.h"
#include "templates/rewards/FriendPresentTemplate.h"
#include "templates/rewards/RewardItemTemplate.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "templates/rewards/RewardRankTemplate.h"
#include "templates/rewards/SeriesItemTemplate.h"
#include "templates/rewards/SeriesTemplate.h"
#include "templates/screens/AdviceGroupTemplate.h"
#include "templates/screens/AdviceTemplate.h"
#include "templates/screens/AlarmTemplate.h"
#include "templates/screens/ButtonOpenTemplate.h"
#include "templates/screens/ChatTemplate.h"
#include "templates/screens/DialogueTemplate.h"
#include "templates/screens/GuideTemplate.h"
#include "templates/screens/GuideTypeTemplate.h"
#include "templates/screens/InfoGraphicTemplate.h"
#include "templates/screens/ProductionTemplate.h"
#include "templates/screens/SceneEnterTemplate.h"
#include "templates/screens/ScreenDefinitionTemplate.h"
#include "templates/shop/GachaTemplate.h"
#include "templates/shop/PackageTemplate.h"
#include "templates/shop/ShopPersonalTemplate.h"
#include "templates/shop/VipEffectTemplate.h"
#include "templates/shop/VipTemplate.h"
#include "templates/worldmap/WorldMapTemplate.h"
#include "templates/worldmap/WorldmapChapterTemplate.h"

// Keeps the template records in memory together with the ways to reach them. Each table owns its
// records in a deque and hands out pointers to them, while the second indexes only borrow such
// pointers or repeat ids, so they must be emptied and refilled along with the table they draw on.
// The noted ids are plain numbers and stay readable after the records are gone. A copied index
// would still point at the records of its source, so this struct is to be passed by reference.
struct TemplateManager::Tables {
    UniqueTable<CharacterTemplate> m_mapCharacterTemplates;
    UniqueTable<TankTemplate> m_mapTankTemplates;
    UniqueTable<TowerTemplate> m_mapTowerTemplates;
    UniqueTable<ItemTemplate> m_mapItemTemplates;
    UniqueTable<GachaTemplate> m_mapGachaTemplates;
    UniqueTable<RewardItemTemplate> m_mapRewardItemTemplates;
    UniqueTable<ShopTemplate> m_mapShopTemplates;
    UniqueTable<AniTemplate> m_mapAniTemplates;
    UniqueTable<CharacterAniTemplate> m_mapCharacterAniTemplates;
    UniqueTable<BuffTemplate> m_mapBuffTemplates;
    UniqueTable<SkillTemplate> m_mapSkillTemplates;
    UniqueTable<MissileTemplate> m_mapMissileTemplates;
    UniqueTable<MapTemplate> m_mapMapTemplates;
    UniqueTable<StageTemplate> m_mapStageTemplates;
    UniqueTable<BossStageTemplate> m_mapBossStageTemplates;
    UniqueTable<NumenTemplate> m_mapNumenTemplates;
    UniqueTable<AttackPriorityTemplate> m_mapAttackPriorityTemplates;
    UniqueTable<ConstantTemplate> m_mapConstantTemplates;
    UniqueTable<EnchantRateTemplate> m_mapEnchantRateTemplates;
    // In this table and the next, a row is reached by its position and not by its id, so a row
    // inserted in the middle of the file shifts those after it. Rows with equal ids are all kept.
    // recordAt() answers null for an index outside the list.
    ListTable<UnitGuardianTemplate> m_vecUnitGuardianTemplates;
    ListTable<UnitTrainTemplate> m_vecUnitTrainTemplates;
    UniqueTable<CommandCenterTemplate> m_mapCommandCenterTemplates;
    UniqueTable<TowerWaveTemplate> m_mapTowerWaveTemplates;
    UniqueTable<RewardMailTemplate> m_mapRewardMailTemplates;
    UniqueTable<RewardRankTemplate> m_mapRewardRankTemplates;
    // Steps with the same group_id stand side by side in the order of their filing. Read them with
    // group(), which gives an empty list for an unknown key; find() does not compile on a grouped
    // table, because valueOrNone() takes a std::map and this index is a std::multimap.
    GroupedTable<MissionTemplate> m_mapAchievementTemplates;  // By group_id.
    // If two rows have type 5, find(5) answers the one filed first. The other stays in memory but
    // cannot be reached through this table.
    UniqueTable<UserLevelTemplate> m_mapUserLevelTemplates;   // By type.
    UniqueTable<FriendPresentTemplate> m_mapFriendPresentTemplates;
    // Has the same record type as m_mapEnchantRateTemplates, so the compiler does not notice when
    // the two are mixed up.
    UniqueTable<EnchantRateTemplate> m_mapItemEnchantRateTemplates;
    UniqueTable<QuestTemplate> m_mapQuestTemplates;
    UniqueTable<TempleTemplate> m_mapTempleTemplates;
    UniqueTable<GuildTemplate> m_mapGuildTemplates;  // By type.
    UniqueTable<EmblemTemplate> m_mapEmblemTemplates;
    GroupedTable<CollectionGroupTemplate> m_mapCollectionGroupTemplates;  // By type.
    GroupedTable<CollectionTemplate> m_mapCollectionTemplates;            // By class.
    UniqueTable<ManufactureTemplate> m_mapManufactureTemplates;
    UniqueTable<WorldMapTemplate> m_mapWorldMapTemplates;
    UniqueTable<ChatTemplate> m_mapChatTemplates;         // By type.
    // Shares its record type with the achievements, and isMission tells them apart. The flag has
    // to be set before insert(), which returns a const reference.
    GroupedTable<MissionTemplate> m_mapMissionTemplates;  // By group_id.
    UniqueTable<PromotionTemplate> m_mapPromotionTemplates;
    UniqueTable<DayBossTemplate> m_mapDayBossTemplates;
    UniqueTable<TutorialSetupTemplate> m_mapTutorialSetupTemplates;
    UniqueTable<TutorialSequenceTemplate> m_mapTutorialSequenceTemplates;
    UniqueTable<DialogueTemplate> m_mapDialogueTemplates;
    UniqueTable<AlarmTemplate> m_mapAlarmTemplates;
    UniqueTable<GuideTypeTemplate> m_mapGuideTypeTemplates;
    UniqueTable<GuideTemplate> m_mapGuideTemplates;
    GroupedTable<GuildBossTemplate> m_mapGuildBossTemplates;  // By type.
    // Owns the ranks that m_mapWarfareTemplatesByType points to. A row whose id is already taken
    // still gets a lasting address from insert(), so the second index can list it even though
    // find() does not reach it.
    UniqueTable<WarfareTemplate> m_mapWarfareTemplates;
    UniqueTable<PackageTemplate> m_mapPackageTemplates;
    UniqueTable<ShopPersonalTemplate> m_mapShopPersonalTemplates;
    UniqueTable<SkillDisplayTemplate> m_mapSkillDisplayTemplates;
    UniqueTable<VipTemplate> m_mapVipTemplates;
    UniqueTable<VipEffectTemplate> m_mapVipEffectTemplates;
    GroupedTable<AttendanceTemplate> m_mapAttendanceTemplates;              // By type.
    GroupedTable<ButtonOpenTemplate> m_mapButtonOpenTemplates;              // By type.
    GroupedTable<SceneEnterTemplate> m_mapSceneEnterTemplates;              // By type.
    GroupedTable<CharacterCombineTemplate> m_mapCharacterCombineTemplates;  // By type.
    UniqueTable<InfoGraphicTemplate> m_mapInfoGraphicTemplates;
    GroupedTable<MaterialInfoTemplate> m_mapMaterialInfoTemplates;  // By type.
    UniqueTable<SeriesItemTemplate> m_mapSeriesItemTemplates;
    UniqueTable<SeriesTemplate> m_mapSeriesTemplates;
    UniqueTable<AdventureTemplate> m_mapAdventureTemplates;
    UniqueTable<AdviceGroupTemplate> m_mapAdviceGroupTemplates;
    UniqueTable<AdviceTemplate> m_mapAdviceTemplates;
    UniqueTable<TextTemplate> m_mapTextTemplates;
    UniqueTable<ErrorCodeTextTemplate> m_mapErrorTextTemplates;
    UniqueTable<ProductionTemplate> m_mapProductionTemplates;
    UniqueTable<SceneDefinitionTemplate> m_mapSceneDefinitionTemplates;
    UniqueTable<WorldmapChapterTemplate> m_mapWorldmapChapterTemplates;
    UniqueTable<EventTypeTemplate> m_mapEventTypeTemplates;  // By type.
    UniqueTable<PopupDefinitionTemplate> m_mapPopupDefinitionTemplates;

    // A single record and not a table. It is empty until a row has been read, so test it before
    // dereferencing.
    std::optional<GlobalTemplate> m_pGlobalTemplate;
    UniqueTable<GlobalData> m_mapGlobalData;
    // Each filter has its own words and needs its own sort() after the last add(), since a word
    // added later goes to the end whatever its length.
    WordFilter m_vecTextFilter;
    WordFilter m_vecChatFilter;

    // Second indexes, emptied with their tables.
    TemplateMap<CharacterTemplate> m_mapCharacterTemplatesByInfo;
    // Holds ids and not pointers, so an id left over from an earlier load would find null or a
    // newer record, never freed memory.
    std::vector<int> m_vecTankTemplateIds;
    // Borrowed from m_mapShopTemplates. Clearing that table destroys the records, and pointers
    // left here would dangle.
    TemplateList<ShopTemplate> m_vecShopTankTemplates;
    TemplateMap<BuffTemplate> m_mapGuildBuffTemplates;
    // valueOrNone() gives 0 for a key that is not here, so a stored 0 could not be told from a
    // missing entry.
    std::map<int, int> m_mapTankCollectionIds;
    std::set<ResourceType> m_resourcesWithItem;  // Those for which ResourceManager points into the item table.
    // Several ranks may share a type. recordsAt() returns them in the order in which they were
    // entered, not sorted by points.
    std::multimap<int, const WarfareTemplate*> m_mapWarfareTemplatesByType;

    // Ids noted while filing. They outlast a release.
    NotedIds m_tankIdByClass{15};
    // The number is a count of slots, so 7 allows 0 to 6. note(7, id) is dropped without a sign
    // and reading slot 7 gives 0, the same as a slot that was never noted. A higher class needs a
    // larger count here.
    NotedIds m_characterNumenIds{7};
    NotedIds m_bossIdByClass{25};
    NotedIds m_undeadBaseIdByClass{41};
    NotedIds m_humanIdByClass{8};
    // Like the slots above, this and the single ids below read 0 until a row has been noted.
    int m_builderId = 0;
    int m_dropshipId = 0;
    int m_protectGodId = 0;
    int m_buffDefenseId = 0;
    int m_charmedBuffId = 0;
    int m_buffFranticId = 0;
    int m_buffHideDeleteId = 0;
    int m_unitGuardianDropshipId = 0;
    int m_towerPoisonId = 0;

    // Packs three numbers into one key: series 2, class 13, tier 4 gives 2000 + 130 + 4 = 2134.
    // Keys stay distinct only while tier is 0 to 9 and class 0 to 99; class 5 with tier 12 would
    // give 62, the same as class 6 with tier 2.
    static int characterInfoKey(int series, int heroClass, int tier) { return series * 1000 + heroClass * 10 + tier; }
};
