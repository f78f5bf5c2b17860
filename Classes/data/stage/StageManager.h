// The stage that is being prepared or played, and every question about what kind of stage it is. Without a stage or a
// map, each answer is zero or false.
#pragma once

#include "foundation/vocabulary/GameMode.h"
#include "foundation/vocabulary/StageType.h"
#include "templates/MapTemplate.h"
#include "templates/StageTemplate.h"

/// How a stage's goal is reported in logs.
enum class LogStageType { None = 0, Portal = 1, Boss = 2, Castle = 3 };

// One shared object that describes the current stage to its callers. Most answers are read
// straight from the stage template at the time of the call, so nothing needs refreshing when the
// stage changes. The exceptions are the star count, the scroll width and the map type, which are
// stored here and go back to 0 on a reset. Type, mode, map and energy are separate questions, and
// one answer does not imply another.
class StageManager {
public:
    // The object is created on the first call and lasts until the program ends.
    static StageManager* getInstance();
    virtual ~StageManager() = default;

    // Starts over with this stage: drops all earlier state, then finds the stage's map. Null has
    // the same effect as resetStage.
    void initStage(const StageTemplate* stage);
    // Assigns a newly built object, so every field returns to the initializer at its declaration.
    // A field added later needs an initializer too, or its value after a reset is not defined by
    // this class.
    void resetStage() { *this = {}; }
    // Null without a stage, unlike the getters below, which then answer from the blank template.
    const StageTemplate* getStageTemplate() const { return m_stage; }

    // Replaces the map that initStage found, without touching the stage. A map also sets the map
    // type; null removes the map but keeps the type.
    void setMapTemplate(const MapTemplate* map);
    const MapTemplate* getMapTemplate() const { return m_map; }
    // Changes only the number that getMapType answers. The isMapType questions ask the map itself
    // and do not notice it.
    void setMapType(int type) { m_mapType = type; }
    int getMapType() const { return m_mapType; }
    void setScrollWidth(float width) { m_scrollWidth = width; }
    float getScrollWidth() const { return m_scrollWidth; }

    /// The stars that a campaign stage had before this battle.
    int getStarCount() const { return m_starCount; }

    int getChapter() const { return stage().class_; }
    // The stage's identity is its kind, and this is the key under which the player's stars are
    // looked up. The chapter comes from class_.
    int getStage() const { return stage().kind; }
    StageType getStageType() const { return stage().stageType(); }
    StageModeType getStageModeType() const { return stage().mode_type; }
    // Coarser than the stage type, since several type numbers share a mode: 8, 11 and 13 are all
    // Multi.
    GameMode getGameMode() const;
    // For a stage whose goal is to destroy the castle, tells a real castle from a portal. Modes
    // other than that and Boss give None.
    LogStageType getLogStageType() const;
    int getStageCastleType() const { return stage().castle_type; }
    float getStageCastleHP() const { return stage().castle_hp; }
    int getMaxUndeadPortalDamage() const { return stage().max_damage; }
    float getStageEnergyValue() const { return static_cast<float>(stage().m_energyValue); }
    float getStageEnergyChargeValue() const { return static_cast<float>(stage().m_energyChargeValue); }
    StageTankSkillType getStageTankSkillType() const { return stage().tank_skill_type; }
    int getStageClearDialogueID() const { return stage().clear_dialogue_id; }
    int getStageUnitExp() const { return stage().reward_unit_exp; }
    int getPreviewTier() const { return stage().preview_tier; }
    int getPreviewLevel() const { return stage().preview_level; }
    bool isVisibleCaution() const { return stage().visible_caution; }
    float getCautionTime() const { return stage().caution_time; }
    /// The time allowed for the next star.
    float getStageTimeCountdown() const;

    // These compare the stage type, which says where the stage belongs. The mode questions further
    // down compare mode_type, which says how it is won, so a stage can answer true in both groups.
    bool isStageTypeSingle() const { return getStageType() == StageType::Single; }
    bool isStageTypeBigBoss() const { return getStageType() == StageType::ChapterBoss; }
    bool isStageTypeTemple() const { return getStageType() == StageType::Temple; }
    bool isStageTypeWorldBoss() const { return getStageType() == StageType::WorldBoss; }
    bool isStageTypeQuest() const { return getStageType() == StageType::Quest; }
    bool isStageTypeMultiCombat() const { return getStageType() == StageType::MultiCombat; }
    bool isStageTypeDayBoss() const { return getStageType() == StageType::DayBoss; }
    bool isStageTypeTutorialPrologue() const { return getStageType() == StageType::Prologue; }
    bool isStageTypeMulti() const { return getStageType() == StageType::Multi; }

    bool isStageModeTypeDestroyCastle() const { return getStageModeType() == StageModeType::DestroyCastle; }
    bool isStageModeTypeBoss() const { return getStageModeType() == StageModeType::Boss; }
    bool isStageModeTypeArena() const { return getStageModeType() == StageModeType::Arena; }
    bool isStageModeTypeDestroyAllTower() const { return getStageModeType() == StageModeType::DestroyAllTowers; }
    bool isStageModeTypeTimeDefense() const { return getStageModeType() == StageModeType::TimeDefence; }
    bool isStageModeTypeDieAllMonsters() const { return getStageModeType() == StageModeType::KillAllMonsters; }

    // The three energy questions compare one field, so at most one of them is true for a stage.
    bool isStageEnergyTypeCharge() const { return stage().energy_type == StageEnergyType::Charging; }
    bool isStageEnergyTypeFix() const { return stage().energy_type == StageEnergyType::Fixed; }
    bool isStageEnergyTypeNoEnergy() const { return stage().energy_type == StageEnergyType::NoEnergy; }

    // Concerns the tank's skill alone and reads a different field from the energy type, so a
    // charging stage need not have a skill that costs energy.
    bool isStageTankSkillTypeCooltime() const { return getStageTankSkillType() == StageTankSkillType::Cooltime; }
    bool isStageTankSkillTypeEnergy() const { return getStageTankSkillType() == StageTankSkillType::Energy; }
    bool isStageTankSkillTypeCount() const { return getStageTankSkillType() == StageTankSkillType::Count; }

    /// Classes 1 to 7 are the heroes, 8 is the numen.
    bool isStageUsableUnit(int unitClass) const;
    // Reads the flag directly, while isStageUsableUnit(8) goes through the template's isUsable.
    bool isStageUsableNumen() const { return stage().usable_numen; }
    bool isStageUsableTank() const { return stage().usable_tank; }
    bool isStageUsableFever() const { return stage().usable_hale_mode; }
    bool isStageUsableAutoBattle() const { return stage().usable_auto_battle; }
    bool isStageUsableFriend() const { return stage().usable_friend_unit; }
    /// The stage has a tutorial.
    bool isUsableSequence() const { return stage().usable_sequence; }
    bool hasBasicAutoBattle() const { return stage().basic_autobattle; }
    bool hasBasicFastBattle() const { return stage().basic_fastbattle; }
    // Depends on the boss id and not on the mode, so a stage of another mode can have a boss too.
    // An id of 0 means none.
    bool hasStageBoss() const { return stage().boss_id > 0; }
    bool hasStageCastle() const;
    // Type 0 is the fixed camera. The blank template also holds 0, so going through stage() would
    // report a fixed camera when there is no stage; hence the test of m_stage.
    bool isStageCameraTypeFix() const { return m_stage && m_stage->camera_type == 0; }

    // The map questions each test m_map first, because there is no blank map to fall back on as
    // there is for the stage. The pointer is null before the first initStage, after a reset, and
    // when null was passed to setMapTemplate.
    bool isMapTypeMidgard() const { return m_map && m_map->isMidgard(); }
    bool isMapTypeAlfheim() const { return m_map && m_map->isAlfheim(); }
    bool isMapTypeSvartalfheim() const { return m_map && m_map->isSvartalfheim(); }
    bool isMapTypeJotunheim() const { return m_map && m_map->isJotunheim(); }
    bool isMapTypeMuspellheim() const { return m_map && m_map->isMuspellheim(); }
    bool isMapTypeNiflheim() const { return m_map && m_map->isNiflheim(); }
    bool isMapTypeValhalla() const { return m_map && m_map->isValhalla(); }
    bool isMapTypeArena() const { return m_map && m_map->isArena(); }
    bool isMapTypeWorldBoss() const { return m_map && m_map->isWorldBoss(); }
    bool isMapTypeMulti() const { return m_map && m_map->isMulti(); }
    bool isMapTypeMultiCombat() const { return m_map && m_map->isMultiCombat(); }
    bool isMapTypePreyjaCave() const { return m_map && m_map->isPreyjaCave(); }
    bool isMapTypeHeimdallrCave() const { return m_map && m_map->isHeimdallrCave(); }
    bool isMapTypeFreyrCave() const { return m_map && m_map->isFreyrCave(); }
    bool isMapTypeEluneCave() const { return m_map && m_map->isEluneCave(); }
    bool isMapTypeTyrCave1() const { return m_map && m_map->isTyrCave1(); }
    bool isMapTypeTyrCave2() const { return m_map && m_map->isTyrCave2(); }
    bool isMapTypeThorCave1() const { return m_map && m_map->isThorCave1(); }
    bool isMapTypeThorCave2() const { return m_map && m_map->isThorCave2(); }
    bool isMapTypeGuildRaid() const { return m_map && m_map->isGuildRaid(); }
    bool isMapTypeDayBoss() const { return m_map && m_map->isDayBoss(); }
    bool isMapTypeDayBossTuesday() const { return m_map && m_map->isDayBossTuesday(); }
    bool isMapTypeDayBossThursday() const { return m_map && m_map->isDayBossThursday(); }

private:
    /// The current stage, or one whose fields are all zero.
    const StageTemplate& stage() const;

    // Borrowed, not owned: a reset only forgets the pointer. The template has to outlive its use
    // here, and the same holds for m_map.
    const StageTemplate* m_stage = nullptr;
    float m_scrollWidth = 0;
    // Noted once by initStage and not updated after a win, so the stars before and after the
    // battle can be compared.
    int m_starCount = 0;
    const MapTemplate* m_map = nullptr;
    // Kept apart from m_map, since setMapType can change it without a map.
    int m_mapType = 0;
};
