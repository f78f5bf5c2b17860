// The names of all table records, for headers that only pass them on.
#pragma once

#include <map>
#include <vector>

// Declared with "class" where the others are structs. Keep each keyword the same as at the
// definition, since some compilers warn when the two differ.
class GlobalTemplate;
struct GlobalData;
struct AdventureTemplate;
struct AdviceGroupTemplate;
struct AdviceTemplate;
struct AlarmTemplate;
struct AniTemplate;
struct AttackPriorityTemplate;
struct AttendanceTemplate;
struct BossStageTemplate;
struct BuffTemplate;
struct ButtonOpenTemplate;
struct CharacterAniTemplate;
struct CharacterCombineTemplate;
struct CharacterTemplate;
struct ChatTemplate;
struct CollectionGroupTemplate;
struct CollectionTemplate;
struct CommandCenterTemplate;
struct ConstantTemplate;
struct DayBossTemplate;
struct DialogueTemplate;
struct EmblemTemplate;
// Shared by two tables, the enchant rates of units and those of items. The type does not tell them
// apart, so the choice of filing method does.
struct EnchantRateTemplate;
struct ErrorCodeTextTemplate;
struct EventTypeTemplate;
struct FriendPresentTemplate;
struct GachaTemplate;
struct GuideTemplate;
struct GuideTypeTemplate;
struct GuildBossTemplate;
struct GuildTemplate;
struct InfoGraphicTemplate;
struct ItemTemplate;
struct ManufactureTemplate;
struct MapTemplate;
struct MaterialInfoTemplate;
struct MissileTemplate;
// Missions and achievements are both records of this type, filed in separate tables of the
// registry.
struct MissionTemplate;
struct NumenTemplate;
struct PackageTemplate;
struct PopupDefinitionTemplate;
struct ProductionTemplate;
struct PromotionTemplate;
struct QuestTemplate;
struct RewardItemTemplate;
struct RewardMailTemplate;
struct RewardRankTemplate;
struct SceneDefinitionTemplate;
struct SceneEnterTemplate;
struct SeriesItemTemplate;
struct SeriesTemplate;
struct ShopPersonalTemplate;
struct ShopTemplate;
struct SkillDisplayTemplate;
struct SkillTemplate;
struct StageTemplate;
struct TankTemplate;
struct TempleTemplate;
struct TextTemplate;
struct TowerTemplate;
struct TowerWaveTemplate;
struct TutorialSequenceTemplate;
struct TutorialSetupTemplate;
struct UnitGuardianTemplate;
struct UnitTrainTemplate;
struct UserLevelTemplate;
struct VipEffectTemplate;
struct VipTemplate;
struct WarfareTemplate;
struct WorldMapTemplate;
struct WorldmapChapterTemplate;

/// Records in the order of their keys. The registry owns them.
template <class Record>
using TemplateMap = std::map<int, const Record*>;

// Holds pointers without their keys, for records picked by something other than an id. Copying the
// list does not copy the records: once their table is released, the pointers in every copy dangle,
// so don't keep a list across a reload.
template <class Record>
using TemplateList = std::vector<const Record*>;
