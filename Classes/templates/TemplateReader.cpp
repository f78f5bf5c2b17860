/*
 * Reads template files, parses them and files their rows as records in the shared TemplateManager.
 * A table inside findTable ties each TemplateType to its file, its loader and the name used when
 * parsing fails; loadFile takes a type through it, from path to parsed document to loader. Most
 * loaders go through refill, which empties the old table before inserting, so a second load
 * replaces the first. The stage loader also updates TempleManager, and the global loader asks
 * GameManager for a status first. The two tutorial tables differ: the caller names their files,
 * and loadTutorialTemplates has to release them before their loaders run.
 */
#include "templates/TemplateReader.h"

#include "battle/session/GameManager.h"
#include "data/modes/TempleManager.h"
#include "engine/core/Log.h"
#include "socketlib/VHSocket.h"
#include "templates/registry/TemplateTables.h"

namespace {

using Registry = TemplateManager;

// Fetches the singleton at each use, so nothing in this code stores a pointer to it.
Registry& registry() {
    return *Registry::sharedTemplateManager();
}

void logLoader(std::string_view name) {
    engine::log("[TemplateReader::{}]", name);
}

// Record is deduced from the parameter of the inserter, so the choice of inserter also decides the
// type each row is read as. Pairing a loader with another table's inserter would still compile and
// would read the rows as the wrong record.
template <class Record>
void fileRows(const TemplateDocument& document, void (Registry::*insert)(Record)) {
    // Rows go in one by one in the order of the document. That order matters for tables kept as
    // lists, where a record is found by its position.
    for (const TemplateRow& row : document.rows()) (registry().*insert)(row.read<Record>());
}

/// What nearly every loader does: logs its name, empties its table and files one record for each row.
template <class Record>
void refill(std::string_view loader, const TemplateDocument& document, void (Registry::*release)(),
            void (Registry::*insert)(Record)) {
    // The name is passed in by the loader, since __func__ evaluated here would be refill for all
    // tables.
    logLoader(loader);
    (registry().*release)();
    // Has to follow the release, which would otherwise throw away the rows just filed.
    fileRows(document, insert);
}

}  // namespace

// One line of the lookup table in findTable: what is needed to get from a TemplateType to filled
// records.
struct TemplateReader::Table {
    TemplateType type;
    std::string_view file;  // Empty where the caller names it.
    // A plain function pointer, so a loader must be a static member that needs nothing but the
    // document.
    void (*load)(const TemplateDocument&);
    std::string_view nameInAssertion;  // Empty where a file that does not parse is only logged.
};

// The single place where a type is tied to its file and loader. Path building, error reports and
// loading all go through it, and a type without a row here gives null.
const TemplateReader::Table* TemplateReader::findTable(TemplateType type) {
    // File names do not always follow the type: Temple reads "sanctuary", Adventure reads
    // "beginner_adventure" and ErrorText reads "text_error". The name cannot be derived from the
    // enumerator, so a new type needs a full row of its own.
    static constexpr Table kTables[]{
        {Character, "character", __loadCharacterTemplates, "character"},
        {Tank, "tank", __loadTankTemplate, "Tank"},
        {Tower, "tower", __loadTowerTemplate, "Tower"},
        {Item, "item", __loadItemTemplate, "Item"},
        {Gacha, "gacha", __loadGachaTemplate, "Gacha"},
        {RewardItem, "reward_item", __loadRewardItemTemplate, "RewardItem"},
        {Shop, "shop", __loadShopTemplate, "Shop"},
        {Ani, "ani", __loadAniTemplates, "Ani"},
        {CharacterAni, "character_ani", __loadCharacterAniTemplates, "CharacterAni"},
        {Buff, "buff", __loadBuffTemplates, "Buff"},
        {Skill, "skill", __loadSkillTemplates, "Skill"},
        {Missile, "missile", __loadMissileTemplate, "Missile"},
        {Map, "map", __loadMapTemplate, "Map"},
        {Stage, "stage", __loadStageTemplate, "Stage"},
        {BossStage, "boss_stage", __loadBossStageTemplate, "boss_stage"},
        {Numen, "numen", __loadNumenTemplate, ""},
        {AttackPriority, "attack_priority", __loadAttackPriorityTemplate, "AttackPriority"},
        {Constant, "constant", __loadConstantTemplate, "Constant"},
        {EnchantRate, "enchant_rate", __loadEnchantRateTemplate, "EnchantRate"},
        {UnitGuardian, "unit_guardian", __loadUnitGuardianTemplate, "UnitGuardian"},
        {UnitTrain, "unit_train", __loadUnitTrainTemplate, ""},
        {CommandCenter, "command_center", __loadCommandCenterTemplate, "CommandCenter"},
        {TowerWave, "tower_wave", __loadTowerWaveTemplate, "tower_wave"},
        {RewardMail, "reward_mail", __loadRewardMailTemplate, "reward_mail"},
        {RewardRank, "reward_rank", __loadRewardRankTemplate, "reward_rank"},
        {Achievement, "achievement", __loadAchievementTemplate, "achievement"},
        {UserLevel, "user_level", __loadUserLevelTemplate, ""},
        {FriendPresent, "friend_present", __loadFriendPresentTemplate, "friend_present"},
        {ItemEnchantRate, "item_enchant_rate", __loadItemEnchantRateTemplate, "EnchantRate"},
        {Quest, "quest", __loadQuestTemplate, "quest"},
        {Temple, "sanctuary", __loadTempleTemplate, "sanctuary"},
        {Guild, "guild", __loadGuildTemplate, ""},
        {Emblem, "emblem", __loadEmblemTemplate, "emblem"},
        {CollectionGroup, "collection_group", __loadCollectionGroupTemplate, "collection_group"},
        {Collection, "collection", __loadCollectionTemplate, "collection"},
        {Manufacture, "manufacture", __loadManufactureTemplate, "manufacture"},
        {WorldMap, "worldmap", __loadWorldMapTemplate, ""},
        {Chat, "chatting", __loadChatTemplate, "chatting"},
        {Mission, "mission", __loadMissionTemplate, "mission"},
        {Promotion, "promotion", __loadPromotionTemplate, "promotion"},
        {DayBoss, "day_boss", __loadDayBossTemplate, "day_boss"},
        {TutorialSetup, "", loadTutorialSetupTemplate, ""},
        {TutorialSequence, "", loadTutorialSequenceTemplate, ""},
        {Dialogue, "dialogue", __loadDialogueTemplate, "dialogue"},
        {Alarm, "alarm", __loadAlarmTemplate, "Alarm"},
        {GuideType, "guide_type", __loadGuideTypeTemplate, ""},
        {Guide, "guide", __loadGuideTemplate, ""},
        {GuildBoss, "guild_boss", __loadGuildBossTemplate, "guild_boss"},
        {Warfare, "warfare", __loadWarfareTemplate, ""},
        {Package, "package", __loadPackageTemplate, "package"},
        {ShopPersonal, "shop_personal", __loadShopPersonalTemplate, "shop_personal"},
        {SkillDisplay, "skill_display", __loadSkillDisplayTemplate, ""},
        {Vip, "vip", __loadVipTemplate, "vip"},
        {VipEffect, "vip_effect", __loadVipEffectTemplate, "vip_effect"},
        {Attendance, "attendance", __loadAttendanceTemplate, "attendance"},
        {ButtonOpen, "button_open", __loadButtonOpenTemplate, "button_open"},
        {SceneEnter, "scene_enter", __loadSceneEnterTemplate, "scene_enter"},
        {CharacterCombine, "character_combine", __loadCharacterCombineTemplate, "character_combine"},
        {InfoGraphic, "info_graphic", __loadInfoGraphicTemplate, "info_graphic"},
        {MaterialInfo, "material_info", __loadMaterialInfoTemplate, "material_info"},
        {SeriesItem, "series_item", __loadSeriesItemTemplate, "series_item"},
        {Series, "series", __loadSeriesTemplate, "series"},
        {Adventure, "beginner_adventure", __loadAdventureTemplate, "beginner_adventure"},
        {AdviceGroup, "advice_group", __loadAdviceGroupTemplate, "advice_group"},
        {Advice, "advice", __loadAdviceTemplate, "advice"},
        {Text, "text", __loadTextTemplate, "Text"},
        {ErrorText, "text_error", __loadTextErrorTemplate, "TextError"},
        {Global, "global", __loadGlobalTemplate, "Global"},
        {TextFilter, "filter", __loadTextFilterTemplate, "filter"},
        {Production, "production", __loadProductionTemplate, "production"},
        {SceneDefinition, "scene_definition", __loadSceneDefinitionTemplate, "scene_definition"},
        {WorldmapChapter, "worldmap_chapter", __loadWorldmapChapterTemplate, "worldmap_chapter"},
        {EventType, "event_type", __loadEventTypeTemplate, "event_type"},
        {PopupDefinition, "popup_definition", __loadPopupDefinitionTemplate, "popup_definition"},
        {ChatFilter, "filter_chat", __loadChatFilterTemplate, "filter_chat"},
    };
    // A linear scan that compares the type field alone; if a type were listed twice, the first row
    // would win.
    const Table* found = std::ranges::find(kTables, type, &Table::type);
    // The rows are static, so the pointer stays valid after the call.
    return found == std::end(kTables) ? nullptr : found;
}

// The instance is created on the first call and lives until the program ends; callers must not
// delete it.
TemplateReader* TemplateReader::sharedTemplateReader() {
    static TemplateReader instance;
    return &instance;
}

std::string TemplateReader::__getFilePath(TemplateType type) {
    const Table* table = findTable(type);
    // The path has no extension: Tank gives "template/tank". A type that is unknown or whose file
    // the caller names gives an empty string instead.
    return table && !table->file.empty() ? fmt::format("template/{}", table->file) : "";
}

bool TemplateReader::readDocument(std::string_view path, TemplateDocument& document) {
    // parse returns something that tests false on success and otherwise holds the error, which is
    // why the result is negated on return.
    const auto error = document.parse(VHSocket::readTemplateFile(path));
    if (error) engine::logError("parse error ({}) : {}", path, *error);
    return !error;
}

// The path argument counts just for types whose row has no file name, which are the two tutorial
// tables; for the others it is ignored. Failure is reported by log and assertion, not by a return
// value, so the caller goes on in either case.
void TemplateReader::GetJsonValue(TemplateType type, TemplateDocument& document, std::string_view path) {
    const Table* table = findTable(type);
    const bool isNamedByCaller = table && table->file.empty();
    // Success leaves here, so the lines below deal with a failed parse alone. readDocument has
    // logged the error by then.
    if (readDocument(isNamedByCaller ? std::string(path) : __getFilePath(type), document)) return;
    if (table && !table->nameInAssertion.empty()) {
        // The text says that reading the file failed. It uses the row's assertion name, not the
        // path: a failure for Tank names "Tank.json", though the path read was "template/tank".
        engine::assertFailed(fmt::format("{}.json 읽기 실패!", table->nameInAssertion));
    }
}

// Takes a document that is already parsed, so it can be used without reading a file. A type
// without a row is silently ignored.
void TemplateReader::load(TemplateType type, const TemplateDocument& document) {
    if (const Table* table = findTable(type)) table->load(document);
}

// The document lives for this call, long enough for the loader to turn its rows into records. The
// loader runs whatever GetJsonValue reported.
void TemplateReader::loadFile(TemplateType type) {
    TemplateDocument document;
    GetJsonValue(type, document);
    load(type, document);
}

void TemplateReader::preLoadTemplates() {
    // The tables are loaded one after another on the calling thread, in the order in which
    // kLaunchTables lists them.
    for (TemplateType type : kLaunchTables) loadFile(type);
}

void TemplateReader::loadTemplateThreadSafe(TemplateType type) {
    // The type is cast to int because the log gets its number, not its name. After that the work
    // is the same as a direct loadFile.
    engine::log("[TemplateReader::loadTemplate] templateType : {}", static_cast<int>(type));
    loadFile(type);
}

// Swaps in one tutorial's pair of files. The setup table is finished before the sequence table is
// touched, and each is released right before its own file is read.
void TemplateReader::loadTutorialTemplates(std::string_view setupPath, std::string_view sequencePath) {
    // Done here because loadTutorialSetupTemplate does not release anything; without it the rows
    // of the previous tutorial would still be in the table.
    registry().releaseTutorialSetupTemplates();
    TemplateDocument setup;
    GetJsonValue(TutorialSetup, setup, setupPath);
    loadTutorialSetupTemplate(setup);

    // The same need as for the setup rows: the sequence loader adds to whatever the table holds.
    registry().releaseTutorialSequenceTemplates();
    TemplateDocument sequence;
    GetJsonValue(TutorialSequence, sequence, sequencePath);
    loadTutorialSequenceTemplate(sequence);
}

// Files the rows without logging or emptying the table, unlike loaders built on refill. Called
// through load, it adds to the records already there.
void TemplateReader::loadTutorialSetupTemplate(const TemplateDocument& document) {
    fileRows(document, &Registry::insertTutorialSetupTemplate);
}

void TemplateReader::loadTutorialSequenceTemplate(const TemplateDocument& document) {
    fileRows(document, &Registry::insertTutorialSequenceTemplate);
}

// Uses each row twice: filed singly as GlobalData, and collected with its type code to build one
// GlobalTemplate. The two stores are released and refilled together so that they come from the
// same document.
void TemplateReader::__loadGlobalTemplate(const TemplateDocument& document) {
    logLoader(__func__);
    registry().releaseGlobalTemplate();
    registry().releaseGlobalData();
    std::vector<GlobalTemplate::CodedRow> rows;
    for (const TemplateRow& row : document.rows()) {
        // The type code is kept beside the record because the GlobalTemplate constructor receives
        // these pairs.
        rows.push_back({.type = row["type"], .row = row.read<GlobalData>()});
        registry().InsertGlobalData(rows.back().row);
    }

    // Needs the complete set of rows, so it comes after the loop.
    GlobalTemplate constants(rows);
    // In this status three switches are forced off, whatever the file says. It is asked once per
    // load, so a later change of status takes effect at the next load of this table. The single
    // GlobalData rows filed above keep the values from the file.
    if (GameManager::sharedGameManager()->isKestrinStatus_Review()) {
        constants.m_enableEvent = false;
        constants.m_enableLimitedPackage = false;
        constants.m_enableSpecialPackage = false;
    }
    // Set last, so the registry receives the constants with the switches already adjusted.
    registry().SetGlobalTemplate(constants);
}

// Does not use refill, because the first floor of each temple is also reported to TempleManager
// while the stages are filed.
void TemplateReader::__loadStageTemplate(const TemplateDocument& document) {
    logLoader(__func__);
    registry().releaseStageTemplate();
    auto* temples = TempleManager::sharedInstance();
    // Cleared together with the stage table; otherwise a second load would add first floors to
    // those noted before.
    temples->resetFirstTempleTemplateID();

    for (StageTemplate& stage : document.records<StageTemplate>()) {
        // Temple stages keep their floor in kind, so a temple stage with kind 1 qualifies, while
        // one with kind 2, or a Single stage with kind 1, does not.
        const bool isFirstFloor = stage.stageType() == StageType::Temple && stage.kind == 1;
        // Has to come before the insert, which moves the stage away and leaves its fields
        // unreliable.
        if (isFirstFloor) temples->addFirstTempleTemplateID(stage.class_, stage.sanctuary_id);
        registry().InsertStageTemplate(std::move(stage));
    }
}

void TemplateReader::__loadTextFilterTemplate(const TemplateDocument& document) {
    logLoader(__func__);
    registry().releaseTextFilter();
    for (const TemplateRow& row : document.rows()) registry().InsertTextFilter(row["string"]);
    // Sorted once after the last insert, so the words may stand in the file in any order and a
    // word added later needs another sort.
    registry().SortTextFilter();
}

// Follows the steps of the text filter with a list of its own, so reloading one filter leaves the
// other as it was. Here too the sort must come last.
void TemplateReader::__loadChatFilterTemplate(const TemplateDocument& document) {
    logLoader(__func__);
    registry().releaseChatFilter();
    for (const TemplateRow& row : document.rows()) registry().InsertChatFilter(row["string"]);
    registry().SortChatFilter();
}

void TemplateReader::__loadCharacterTemplates(const TemplateDocument& document) {
    // __func__ is this loader's own name, so the log line tells which table is being refilled.
    // Both member pointers must belong to the same table, or one would be emptied and another
    // filled.
    refill(__func__, document, &Registry::releaseCharacterTemplates, &Registry::InsertCharacterTemplate);
}

void TemplateReader::__loadTankTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTankTemplate, &Registry::InsertTankTemplate);
}

void TemplateReader::__loadTowerTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTowerTemplate, &Registry::InsertTowerTemplate);
}

// Between the release and the last insert the table is incomplete, and getRandomItemId would draw
// from just the rows filed so far.
void TemplateReader::__loadItemTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseItemTemplate, &Registry::InsertItemTemplate);
}

void TemplateReader::__loadGachaTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseGachaTemplate, &Registry::InsertGachaTemplate);
}

void TemplateReader::__loadRewardItemTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseRewardItemTemplate, &Registry::InsertRewardItemTemplate);
}

void TemplateReader::__loadShopTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseShopTemplate, &Registry::InsertShopTemplate);
}

void TemplateReader::__loadAniTemplates(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAniTemplates, &Registry::InsertAniTemplate);
}

void TemplateReader::__loadCharacterAniTemplates(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseCharacterAniTemplates, &Registry::InsertCharacterAniTemplate);
}

void TemplateReader::__loadBuffTemplates(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseBuffTemplates, &Registry::InsertBuffTemplate);
}

void TemplateReader::__loadSkillTemplates(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSkillTemplates, &Registry::InsertSkillTemplate);
}

void TemplateReader::__loadMissileTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseMissileTemplate, &Registry::InsertMissileTemplate);
}

void TemplateReader::__loadMapTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseMapTemplate, &Registry::InsertMapTemplate);
}

void TemplateReader::__loadBossStageTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseBossStageTemplate, &Registry::InsertBossStageTemplate);
}

void TemplateReader::__loadNumenTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseNumenTemplate, &Registry::InsertNumenTemplate);
}

void TemplateReader::__loadAttackPriorityTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAttackPriorityTemplate, &Registry::InsertAttackPriorityTemplate);
}

void TemplateReader::__loadConstantTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseConstantTemplate, &Registry::InsertConstantTemplate);
}

// enchantRates finds a row by templateId(TemplateType::EnchantRate, tier), so the ids in the file
// must match that scheme. A tier whose id differs would read as 0 throughout.
void TemplateReader::__loadEnchantRateTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseEnchantRateTemplate, &Registry::InsertEnchantRateTemplate);
}

// The Push inserter belongs to a table kept as a list, which getUnitGuardianTemplates returns
// whole. No key is used to find a single row.
void TemplateReader::__loadUnitGuardianTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseUnitGuardianTemplate, &Registry::PushUnitGuardianTemplate);
}

// The order of the rows in the file carries meaning: findUnitTrainTemplate takes hero class 1 from
// position 0, class 2 from position 1, and so on. A row put in between would shift the classes
// after it.
void TemplateReader::__loadUnitTrainTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseUnitTrainTemplate, &Registry::PushUnitTrainTemplate);
}

void TemplateReader::__loadCommandCenterTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseCommandCenterTemplate, &Registry::InsertCommandCenterTemplate);
}

void TemplateReader::__loadTowerWaveTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTowerWaveTemplate, &Registry::InsertTowerWaveTemplate);
}

void TemplateReader::__loadRewardMailTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseRewardMailTemplate, &Registry::InsertRewardMailTemplate);
}

void TemplateReader::__loadRewardRankTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseRewardRankTemplate, &Registry::InsertRewardRankTemplate);
}

// Achievements are read back as MissionTemplate records, like daily missions, but from a table of
// their own. Reloading one of the two lists does not empty the other.
void TemplateReader::__loadAchievementTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAchievementTemplate, &Registry::InsertAchievementTemplate);
}

void TemplateReader::__loadUserLevelTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseUserLevelTemplate, &Registry::InsertUserLevelTemplate);
}

void TemplateReader::__loadFriendPresentTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseFriendPresentTemplate, &Registry::InsertFriendPresentTemplate);
}

// Kept apart from the unit rates: the row ids here must be those that templateId gives for
// TemplateType::ItemEnchantRate, as getItemEnchantRate looks them up that way.
void TemplateReader::__loadItemEnchantRateTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseItemEnchantRateTemplate, &Registry::InsertItemEnchantRateTemplate);
}

void TemplateReader::__loadQuestTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseQuestTemplates, &Registry::InsertQuestTemplate);
}

// The rows come from the file named "sanctuary", the word that stage records also use in their
// sanctuary_id field.
void TemplateReader::__loadTempleTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTempleTemplate, &Registry::InsertTempleTemplate);
}

void TemplateReader::__loadGuildTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseGuildTemplate, &Registry::InsertGuildTemplate);
}

void TemplateReader::__loadEmblemTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseEmblemTemplate, &Registry::InsertEmblemTemplate);
}

// The rows of one type need not be in class order in the file, since getCollectionGroups sorts
// them on each request.
void TemplateReader::__loadCollectionGroupTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseCollectionGroupTemplate, &Registry::InsertCollectionGroupTemplate);
}

void TemplateReader::__loadCollectionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseCollectionTemplate, &Registry::InsertCollectionTemplate);
}

void TemplateReader::__loadManufactureTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseManufactureTemplate, &Registry::InsertManufactureTemplate);
}

void TemplateReader::__loadWorldMapTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseWorldMapTemplate, &Registry::InsertWorldMapTemplate);
}

void TemplateReader::__loadChatTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseChatTemplates, &Registry::InsertChatTemplate);
}

void TemplateReader::__loadMissionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseMissionTemplates, &Registry::InsertMissionTemplate);
}

void TemplateReader::__loadPromotionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releasePromotionTemplate, &Registry::InsertPromotionTemplate);
}

void TemplateReader::__loadDayBossTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseDayBossTemplate, &Registry::InsertDayBossTemplate);
}

void TemplateReader::__loadDialogueTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseDialogueTemplates, &Registry::insertDialogueTemplate);
}

void TemplateReader::__loadAlarmTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAlarmTemplate, &Registry::InsertAlarmTemplate);
}

void TemplateReader::__loadGuideTypeTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseGuideTypeTemplate, &Registry::InsertGuideTypeTemplate);
}

void TemplateReader::__loadGuideTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseGuideTemplate, &Registry::InsertGuideTemplate);
}

void TemplateReader::__loadGuildBossTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseGuildBossTemplate, &Registry::InsertGuildBossTemplate);
}

// Warfare records are read back both by key and by type, so the two containers have to agree after
// a reload; findWarfareTemplateWithTier depends on the one by type.
void TemplateReader::__loadWarfareTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseWarfareTemplates, &Registry::insertWarfareTemplate);
}

void TemplateReader::__loadPackageTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releasePackageTemplate, &Registry::InsertPackageTemplate);
}

void TemplateReader::__loadShopPersonalTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseShopPersonalTemplate, &Registry::InsertShopPersonalTemplate);
}

// The release method is spelled this way in the registry, so the name here has to match it letter
// for letter.
void TemplateReader::__loadSkillDisplayTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSkillDisplyaTemplate, &Registry::InsertSkillDisplayTemplate);
}

void TemplateReader::__loadVipTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseVipTemplate, &Registry::InsertVipTemplate);
}

void TemplateReader::__loadVipEffectTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseVipEffectTemplate, &Registry::InsertVipEffectTemplate);
}

void TemplateReader::__loadAttendanceTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAttendanceTemplate, &Registry::InsertAttendanceTemplate);
}

void TemplateReader::__loadButtonOpenTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseButtonOpenTemplate, &Registry::InsertButtonOpenTemplate);
}

// Row order is free here as well: getSceneEnterTemplates orders the entries by class_ when they
// are asked for.
void TemplateReader::__loadSceneEnterTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSceneEnterTemplate, &Registry::InsertSceneEnterTemplate);
}

void TemplateReader::__loadCharacterCombineTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseCharacterCombineTemplate, &Registry::InsertCharacterCombineTemplate);
}

void TemplateReader::__loadInfoGraphicTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseInfoGraphicTemplate, &Registry::InsertInfoGraphicTemplate);
}

void TemplateReader::__loadMaterialInfoTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseMaterialInfoTemplate, &Registry::InsertMaterialInfoTemplate);
}

void TemplateReader::__loadSeriesItemTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSeriesItemTemplate, &Registry::InsertSeriesItemTemplate);
}

void TemplateReader::__loadSeriesTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSeriesTemplate, &Registry::InsertSeriesTemplate);
}

void TemplateReader::__loadAdventureTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAdventureTemplates, &Registry::InsertAdventureTemplate);
}

void TemplateReader::__loadAdviceGroupTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAdviceGroupTemplate, &Registry::InsertAdviceGroupTemplate);
}

void TemplateReader::__loadAdviceTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseAdviceTemplate, &Registry::InsertAdviceTemplate);
}

void TemplateReader::__loadTextTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTextTemplate, &Registry::InsertTextTemplate);
}

// Error texts have a release and an inserter of their own, so they can be reloaded without
// touching the ordinary texts.
void TemplateReader::__loadTextErrorTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseTextErrorTemplate, &Registry::InsertErrorTextTemplate);
}

void TemplateReader::__loadProductionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseProductionTemplates, &Registry::InsertProductionTemplate);
}

// findSceneDefinitionTemplate takes the first row that matches type, class and kind, so a second
// row with the same three values would never be returned by it.
void TemplateReader::__loadSceneDefinitionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseSceneDefinitionTemplate, &Registry::InsertSceneDefinitionTemplate);
}

void TemplateReader::__loadWorldmapChapterTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseWorldmapChapterTemplate, &Registry::InsertWorldmapChapterTemplate);
}

void TemplateReader::__loadEventTypeTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releaseEventTypeTemplate, &Registry::InsertEventTypeTemplate);
}

// The same three values identify a popup in findPopupDefinitionTemplate, so each combination
// should occur once in the file.
void TemplateReader::__loadPopupDefinitionTemplate(const TemplateDocument& document) {
    refill(__func__, document, &Registry::releasePopupDefinitionTemplate, &Registry::InsertPopupDefinitionTemplate);
}
