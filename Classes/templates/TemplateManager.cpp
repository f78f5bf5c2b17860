/*
 * Holds the one registry and the parts of it that deal with texts, word filters, global constants
 * and bulk release. Calls are passed on to the tables behind m_tables, which start out empty and
 * are filled by the loaders through the filing methods. Lookups put up with a table that is not
 * loaded: finders answer null, and the getters of global constants read an all-zero record.
 * Releasing a table ends the life of its records, so pointers from earlier lookups must be dropped
 * first.
 */
#include "templates/TemplateManager.h"

#include "engine/core/Log.h"
#include "templates/TemplateReader.h"
#include "templates/registry/TemplateTables.h"

// The tables exist from here on, though empty, so the other methods use m_tables without a null
// test.
TemplateManager::TemplateManager() : m_tables(std::make_unique<Tables>()) {}

// Defined here, where Tables is a complete type, because the unique_ptr has to delete it.
TemplateManager::~TemplateManager() = default;

TemplateManager* TemplateManager::sharedTemplateManager() {
    // Built on the first call, which the language makes safe even when several threads arrive
    // together. That covers the construction only, not later use of the tables.
    static TemplateManager instance;
    return &instance;
}

int TemplateManager::getCategoryByTemplateID(int id) {
    return static_cast<int>(templateTypeOf(id));
}

void TemplateManager::init() {
    // The reader does the loading and files its records back through this registry, so the
    // registry must be usable before any table is.
    TemplateReader::sharedTemplateReader()->preLoadTemplates();
}

void TemplateManager::release() {
    releaseTemplates();
}

// Besides the texts, the global constants and the loading pictures, this spares the chat looks, the siege ranks, the
// chapter stories and the event types, whose loaders empty them.
void TemplateManager::releaseTemplates() {
    // Each call empties one table, so a finder for it answers null until its loader has run again.
    // A new table needs its own line here if the title screen loads it: filing keeps the first
    // record of a key, and stale rows would win over the new ones.
    releaseAniTemplates();
    releaseBuffTemplates();
    releaseSkillTemplates();
    releaseCharacterTemplates();
    releaseCharacterAniTemplates();
    releaseMapTemplate();
    releaseStageTemplate();
    releaseTankTemplate();
    releaseMissileTemplate();
    releaseItemTemplate();
    releaseTowerTemplate();
    releaseConstantTemplate();
    releaseRewardItemTemplate();
    releaseShopTemplate();
    releaseUnitTrainTemplate();
    releaseUnitGuardianTemplate();
    releaseCommandCenterTemplate();
    releaseAttackPriorityTemplate();
    releaseGachaTemplate();
    releaseEnchantRateTemplate();
    releaseItemEnchantRateTemplate();
    releaseTowerWaveTemplate();
    releaseRewardMailTemplate();
    releaseRewardRankTemplate();
    releaseBossStageTemplate();
    releaseNumenTemplate();
    releaseMissionTemplates();
    releaseAchievementTemplate();
    releaseUserLevelTemplate();
    releaseFriendPresentTemplate();
    releaseQuestTemplates();
    releaseEmblemTemplate();
    releaseGuildTemplate();
    releaseTempleTemplate();
    releaseWorldMapTemplate();
    releaseManufactureTemplate();
    releasePromotionTemplate();
    releaseDayBossTemplate();
    releaseCollectionTemplate();
    releaseCollectionGroupTemplate();
    releaseTutorialSetupTemplates();
    releaseTutorialSequenceTemplates();
    releaseDialogueTemplates();
    releaseGuideTypeTemplate();
    releaseGuideTemplate();
    releaseAlarmTemplate();
    releaseGuildBossTemplate();
    releaseSkillDisplyaTemplate();
    releaseShopPersonalTemplate();
    releasePackageTemplate();
    releaseVipTemplate();
    releaseVipEffectTemplate();
    releaseAttendanceTemplate();
    releaseButtonOpenTemplate();
    releaseSceneEnterTemplate();
    releaseCharacterCombineTemplate();
    releaseMaterialInfoTemplate();
    releaseSeriesTemplate();
    releaseSeriesItemTemplate();
    releaseAdventureTemplates();
    releaseAdviceGroupTemplate();
    releaseAdviceTemplate();
    releaseSceneDefinitionTemplate();
    releasePopupDefinitionTemplate();
    releaseTextFilter();
    releaseChatFilter();
    releaseProductionTemplates();
}

// Texts and word filters

const TextTemplate* TemplateManager::findTextTemplate(TextId id) const {
    // The tables are keyed by plain int, hence the cast from the enum.
    return m_tables->m_mapTextTemplates.find(static_cast<int>(id));
}

std::string TemplateManager::getTextString(TextId id) const {
    // A row holding the literal text "(null)" counts as empty, so that the word never reaches the
    // screen.
    if (const TextTemplate* text = findTextTemplate(id)) return text->string == "(null)" ? "" : text->string;

    // Rows write 0 for "no text", and there are no texts at all while a patch replaces them.
    const bool isExpected = id != TextId{} && !m_tables->m_mapTextTemplates.byKey().empty();
    // Only logged, not raised: the caller gets an empty string in each of these cases and cannot
    // tell them apart.
    if (isExpected) engine::logMissing("[TemplateManager::getTextString] no text {}", static_cast<int>(id));
    return {};
}

const ErrorCodeTextTemplate* TemplateManager::findErrorCodeTextTemplate(int code) const {
    return m_tables->m_mapErrorTextTemplates.find(code);
}

std::string TemplateManager::getErrorCodeTextString(int code) const {
    const ErrorCodeTextTemplate* text = findErrorCodeTextTemplate(code);
    // An unlisted code still gives a text to show, with the number in it: code 77 ends in
    // "errorCode : 77".
    return text ? text->string : fmt::sprintf("[%s] errorCode : %d", "Known Error", code);
}

bool TemplateManager::IsContainFilterText(const std::string& text) const {
    return m_tables->m_vecTextFilter.isFoundIn(text);
}

std::string TemplateManager::ExchangeFilterText(const std::string& text) const {
    return m_tables->m_vecTextFilter.mask(text);
}

void TemplateManager::InsertTextFilter(const std::string& word) {
    m_tables->m_vecTextFilter.add(word);
}

void TemplateManager::SortTextFilter() {
    // A step of its own: InsertTextFilter adds a word without calling this.
    m_tables->m_vecTextFilter.sort();
}

void TemplateManager::releaseTextFilter() {
    m_tables->m_vecTextFilter.clear();
}

bool TemplateManager::IsContainFilterChat(const std::string& text) const {
    return m_tables->m_vecChatFilter.isFoundIn(text);
}

std::string TemplateManager::ExchangeFilterChat(const std::string& text) const {
    return m_tables->m_vecChatFilter.mask(text);
}

void TemplateManager::InsertChatFilter(const std::string& word) {
    m_tables->m_vecChatFilter.add(word);
}

void TemplateManager::SortChatFilter() {
    m_tables->m_vecChatFilter.sort();
}

void TemplateManager::releaseChatFilter() {
    m_tables->m_vecChatFilter.clear();
}

// Global constants

void TemplateManager::SetGlobalTemplate(const GlobalTemplate& record) {
    // Replaces any earlier record, unlike the filing by key, where the first one stays.
    m_tables->m_pGlobalTemplate = record;
}

void TemplateManager::releaseGlobalTemplate() {
    m_tables->m_pGlobalTemplate.reset();
}

const GlobalTemplate* TemplateManager::getGlobalTemplate() const {
    // Points into the registry itself, so the pointer is good only until releaseGlobalTemplate.
    return m_tables->m_pGlobalTemplate ? &*m_tables->m_pGlobalTemplate : nullptr;
}

const GlobalTemplate& TemplateManager::globals() const {
    // Static, so the reference outlives the call. It does not turn into the loaded record later,
    // so call globals() afresh instead of keeping the result.
    static const GlobalTemplate kUnloaded;
    return m_tables->m_pGlobalTemplate ? *m_tables->m_pGlobalTemplate : kUnloaded;
}

void TemplateManager::InsertGlobalData(GlobalData record) {
    m_tables->m_mapGlobalData.insert(record.m_id, std::move(record));
}

void TemplateManager::releaseGlobalData() {
    m_tables->m_mapGlobalData.clear();
}

const GlobalData* TemplateManager::findGlobalData(int id) const {
    return m_tables->m_mapGlobalData.find(id);
}

int TemplateManager::getRequireEnergyClass(int heroClass) const {
    // Classes count from 1 and index the array directly, so entry 0 is never read and the array
    // needs kHeroClassCount + 1 entries. Class 0 answers 0 without touching it.
    return heroClass >= 1 && heroClass <= kHeroClassCount ? globals().m_requireEnergy[heroClass] : 0;
}

int TemplateManager::getMaxUnitLevel() const {
    return globals().m_maxUnitLevel;
}

int TemplateManager::getMaxTankLevel() const {
    return globals().m_maxTankLevel;
}

int TemplateManager::getMaxUnitEnchant() const {
    return globals().m_maxUnitEnchant;
}

int TemplateManager::getMaxGold() const {
    return globals().m_maxGold;
}

int TemplateManager::getMaxDiamond() const {
    return globals().m_maxDiamond;
}

int TemplateManager::getMaxHeart() const {
    return globals().m_maxHeart;
}

int TemplateManager::getMaxKey() const {
    return globals().m_maxKey;
}

int TemplateManager::getMaxStage() const {
    return globals().m_maxStage;
}

int TemplateManager::getMaxBattlePoint() const {
    return globals().m_maxBattlePoint;
}

int TemplateManager::getMaxHonorPoint() const {
    return globals().m_maxHonorPoint;
}

int TemplateManager::getMaxUserLevel() const {
    return globals().m_maxUserLevel;
}

float TemplateManager::getHeartTime() const {
    // A float holds whole numbers exactly only up to 16,777,216; a larger value may be rounded
    // here.
    return static_cast<float>(globals().m_heartTime);
}

float TemplateManager::getBattlePointTime() const {
    return static_cast<float>(globals().m_battlePointTime);
}

float TemplateManager::getArenaTicketTime() const {
    return static_cast<float>(globals().m_arenaTicketTime);
}

int TemplateManager::getBuyDiamond() const {
    return globals().m_buyDiamond;
}

float TemplateManager::getFeverTime() const {
    return globals().m_feverTime;
}

int TemplateManager::getFeverMax() const {
    return globals().m_feverMax;
}

int TemplateManager::getSpaceDefault() const {
    return globals().m_spaceDefault;
}

int TemplateManager::getSpaceUpgrade() const {
    return globals().m_spaceUpgrade;
}

int TemplateManager::getMultiPlunderPercentage() const {
    return globals().m_multiPlunderPercentage;
}

// Reads 0 before the constants are loaded, so a caller that divides by it must test it first.
float TemplateManager::getMultiTankSpeed() const {
    return globals().m_multiTankSpeed;
}

float TemplateManager::getMultiTankStopOffset() const {
    return globals().m_multiTankStopOffset;
}

float TemplateManager::getMultiFrontWidth() const {
    return globals().m_multiFrontWidth;
}

float TemplateManager::getMultiUnitGuardianCooltime() const {
    return globals().m_multiUnitGuardianCooltime;
}

float TemplateManager::getMultiStandbyTime() const {
    return static_cast<float>(globals().m_multiStandbyTime);
}

float TemplateManager::getMultiPlayTime() const {
    return globals().m_multiPlayTime;
}
