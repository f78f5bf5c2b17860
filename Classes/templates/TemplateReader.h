// Turns the packaged data files into the registry's records. Six small tables are loaded at launch, the others by the
// title screen on a worker thread. A file that is missing or does not parse is logged and leaves its table empty.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "templates/TemplateDocument.h"
#include "templates/TemplateType.h"

// Maps each table type to a file and a loader: the file is parsed into a TemplateDocument, and the
// loader for that type turns the document into records. The class declares no per-object data, so
// the results live outside the reader and a second load of a type acts on the same table as the
// first. The two arrays fix what is loaded in which phase and in what order. The tutorial tables
// stand in neither array; their files are named by the caller through loadTutorialTemplates. No
// locking is promised, so callers must keep a table's readers away while it is being loaded.
class TemplateReader {
    using enum TemplateType;

public:
    // Text, ErrorText, Global and InfoGraphic appear only here, so the worker pass does not touch
    // them again. TextFilter and ChatFilter are also in kWorkerTables and are loaded twice; since
    // their loaders empty the table first, the second pass replaces the rows instead of doubling
    // them. With 6 entries here, 69 there and 2 shared, the arrays name 6 + 69 - 2 = 73 different
    // types, as many as there are private __load functions below. The array sizes are deduced from
    // the entries, so adding one needs no count changed.
    static constexpr std::array kLaunchTables{Text, ErrorText, TextFilter, ChatFilter, Global, InfoGraphic};

    /// What the title screen loads after TemplateManager::releaseTemplates, in this order.
    static constexpr std::array kWorkerTables{Ani,
                                              Buff,
                                              Skill,
                                              Character,
                                              CharacterAni,
                                              Map,
                                              Stage,
                                              Tank,
                                              Missile,
                                              Item,
                                              Tower,
                                              Constant,
                                              RewardItem,
                                              Shop,
                                              UnitTrain,
                                              UnitGuardian,
                                              CommandCenter,
                                              AttackPriority,
                                              Gacha,
                                              EnchantRate,
                                              ItemEnchantRate,
                                              TowerWave,
                                              RewardMail,
                                              RewardRank,
                                              BossStage,
                                              Numen,
                                              Achievement,
                                              Mission,
                                              UserLevel,
                                              FriendPresent,
                                              TextFilter,
                                              ChatFilter,
                                              Quest,
                                              Guild,
                                              Temple,
                                              Emblem,
                                              WorldMap,
                                              CollectionGroup,
                                              Collection,
                                              Manufacture,
                                              Promotion,
                                              DayBoss,
                                              Dialogue,
                                              Chat,
                                              GuideType,
                                              Guide,
                                              Alarm,
                                              GuildBoss,
                                              Warfare,
                                              SkillDisplay,
                                              ShopPersonal,
                                              Package,
                                              Vip,
                                              VipEffect,
                                              Attendance,
                                              ButtonOpen,
                                              SceneEnter,
                                              CharacterCombine,
                                              MaterialInfo,
                                              Series,
                                              SeriesItem,
                                              Adventure,
                                              AdviceGroup,
                                              Advice,
                                              SceneDefinition,
                                              PopupDefinition,
                                              Production,
                                              WorldmapChapter,
                                              EventType};

    // Gives access to the non-static methods. As the class has no fields, the pointer carries no
    // loaded data, and the records do not depend on which reader object loaded them.
    static TemplateReader* sharedTemplateReader();

    /// Empty for a type without a file of its own.
    static std::string __getFilePath(TemplateType type);

    // Returns nothing, so a launch table whose file failed shows up only in the log and as an
    // empty table. Code that runs after this must cope with a lookup that finds no row.
    void preLoadTemplates();
    /// Takes no lock: the caller sees to it that nothing else touches this table meanwhile.
    void loadTemplateThreadSafe(TemplateType type);

    /// Reads the file of a type into `document`. `path` counts only for the two tutorial tables.
    void GetJsonValue(TemplateType type, TemplateDocument& document, std::string_view path = {});
    /// Reads a file that is no table of the registry, such as "template/wave12". False when it does not parse.
    bool readDocument(std::string_view path, TemplateDocument& document);

    /// Runs the loader of a type: all but the two tutorial loaders empty their table first.
    void load(TemplateType type, const TemplateDocument& document);
    // Does not empty its table, unlike the private loaders: rows loaded earlier are still there
    // when it starts. Whoever wants a fresh set-up must clear the table before the call, as the
    // replacing behaviour of loadTutorialTemplates requires.
    static void loadTutorialSetupTemplate(const TemplateDocument& document);
    // Follows the same rule as the set-up loader and leaves clearing to the caller. The clearing
    // has to happen even when the file cannot be read, or the sequence of an earlier tutorial
    // would stay in place instead of an empty table.
    static void loadTutorialSequenceTemplate(const TemplateDocument& document);
    /// Replaces the tutorial's set-up and sequence with the rows of these two files. A file that is missing leaves its
    /// table empty.
    void loadTutorialTemplates(std::string_view setupPath, std::string_view sequencePath);

private:
    // Only declared here, so this header can pass pointers to it but not look inside. Its fields
    // can change without altering what includers of the header see.
    struct Table;
    // The result points to const, so callers can read the entry but not change it through this
    // pointer.
    static const Table* findTable(TemplateType type);
    // Takes the type alone, so the file path has to follow from the type. That does not suit the
    // two tutorial tables, whose paths come from the caller.
    void loadFile(TemplateType type);

    // This loader and those below share one signature and are static, so the address of each fits
    // a plain void (*)(const TemplateDocument&) and can be picked by type. They return nothing and
    // cannot report a bad document to the caller. The document is const, so loading leaves it
    // unchanged. Their order here has no effect; the arrays above decide when each type is loaded.
    static void __loadCharacterTemplates(const TemplateDocument& document);
    static void __loadTankTemplate(const TemplateDocument& document);
    static void __loadTowerTemplate(const TemplateDocument& document);
    static void __loadItemTemplate(const TemplateDocument& document);
    static void __loadGachaTemplate(const TemplateDocument& document);
    static void __loadRewardItemTemplate(const TemplateDocument& document);
    static void __loadShopTemplate(const TemplateDocument& document);
    // Ani is the first entry of kWorkerTables, so its rows are in place before the other worker
    // tables are loaded.
    static void __loadAniTemplates(const TemplateDocument& document);
    static void __loadCharacterAniTemplates(const TemplateDocument& document);
    static void __loadBuffTemplates(const TemplateDocument& document);
    static void __loadSkillTemplates(const TemplateDocument& document);
    static void __loadMissileTemplate(const TemplateDocument& document);
    static void __loadMapTemplate(const TemplateDocument& document);
    static void __loadStageTemplate(const TemplateDocument& document);
    static void __loadBossStageTemplate(const TemplateDocument& document);
    static void __loadNumenTemplate(const TemplateDocument& document);
    static void __loadAttackPriorityTemplate(const TemplateDocument& document);
    static void __loadConstantTemplate(const TemplateDocument& document);
    static void __loadEnchantRateTemplate(const TemplateDocument& document);
    static void __loadUnitGuardianTemplate(const TemplateDocument& document);
    static void __loadUnitTrainTemplate(const TemplateDocument& document);
    static void __loadCommandCenterTemplate(const TemplateDocument& document);
    // Serves the TowerWave table only. Single wave files such as "template/wave12" are no table of
    // the registry and are read with readDocument.
    static void __loadTowerWaveTemplate(const TemplateDocument& document);
    static void __loadRewardMailTemplate(const TemplateDocument& document);
    static void __loadRewardRankTemplate(const TemplateDocument& document);
    static void __loadAchievementTemplate(const TemplateDocument& document);
    static void __loadUserLevelTemplate(const TemplateDocument& document);
    static void __loadFriendPresentTemplate(const TemplateDocument& document);
    // Separate from __loadEnchantRateTemplate: EnchantRate and ItemEnchantRate are two types,
    // loaded one after the other.
    static void __loadItemEnchantRateTemplate(const TemplateDocument& document);
    static void __loadQuestTemplate(const TemplateDocument& document);
    static void __loadTempleTemplate(const TemplateDocument& document);
    static void __loadGuildTemplate(const TemplateDocument& document);
    static void __loadEmblemTemplate(const TemplateDocument& document);
    static void __loadCollectionGroupTemplate(const TemplateDocument& document);
    static void __loadCollectionTemplate(const TemplateDocument& document);
    static void __loadManufactureTemplate(const TemplateDocument& document);
    static void __loadWorldMapTemplate(const TemplateDocument& document);
    static void __loadChatTemplate(const TemplateDocument& document);
    static void __loadMissionTemplate(const TemplateDocument& document);
    static void __loadPromotionTemplate(const TemplateDocument& document);
    static void __loadDayBossTemplate(const TemplateDocument& document);
    static void __loadDialogueTemplate(const TemplateDocument& document);
    static void __loadAlarmTemplate(const TemplateDocument& document);
    static void __loadGuideTypeTemplate(const TemplateDocument& document);
    static void __loadGuideTemplate(const TemplateDocument& document);
    static void __loadGuildBossTemplate(const TemplateDocument& document);
    static void __loadWarfareTemplate(const TemplateDocument& document);
    static void __loadPackageTemplate(const TemplateDocument& document);
    static void __loadShopPersonalTemplate(const TemplateDocument& document);
    static void __loadSkillDisplayTemplate(const TemplateDocument& document);
    static void __loadVipTemplate(const TemplateDocument& document);
    static void __loadVipEffectTemplate(const TemplateDocument& document);
    static void __loadAttendanceTemplate(const TemplateDocument& document);
    static void __loadButtonOpenTemplate(const TemplateDocument& document);
    static void __loadSceneEnterTemplate(const TemplateDocument& document);
    static void __loadCharacterCombineTemplate(const TemplateDocument& document);
    // Belongs to a launch table, although it is declared among loaders of worker tables.
    static void __loadInfoGraphicTemplate(const TemplateDocument& document);
    static void __loadMaterialInfoTemplate(const TemplateDocument& document);
    // Declared before the Series loader, yet kWorkerTables has Series first and SeriesItem right
    // after it.
    static void __loadSeriesItemTemplate(const TemplateDocument& document);
    static void __loadSeriesTemplate(const TemplateDocument& document);
    static void __loadAdventureTemplate(const TemplateDocument& document);
    static void __loadAdviceGroupTemplate(const TemplateDocument& document);
    static void __loadAdviceTemplate(const TemplateDocument& document);
    static void __loadTextTemplate(const TemplateDocument& document);
    // The loader for the type ErrorText; the two words are swapped in the function name.
    static void __loadTextErrorTemplate(const TemplateDocument& document);
    static void __loadGlobalTemplate(const TemplateDocument& document);
    // Runs in both phases. Because it empties the table before filling it, nothing may be using
    // the text filter while the worker repeats the load.
    static void __loadTextFilterTemplate(const TemplateDocument& document);
    static void __loadProductionTemplate(const TemplateDocument& document);
    static void __loadSceneDefinitionTemplate(const TemplateDocument& document);
    static void __loadWorldmapChapterTemplate(const TemplateDocument& document);
    // EventType closes kWorkerTables, so when this returns in that pass, the other worker tables
    // have already had their turn.
    static void __loadEventTypeTemplate(const TemplateDocument& document);
    static void __loadPopupDefinitionTemplate(const TemplateDocument& document);
    // Like the text filter, loaded at launch and again by the worker, with the same need to keep
    // readers away during the second load.
    static void __loadChatFilterTemplate(const TemplateDocument& document);
};
