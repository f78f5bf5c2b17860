/*
 * Prepares an arena match: it takes the opponent from a server reply, a fixed line-up or the
 * player's own units, notes which units the player's arena deck holds, and loads the wave script.
 * The results stay in the shared instance, where the battle code reads them. The flags for a first
 * and a friendly match must be set before a script is drawn, since they steer the choice. Drawing
 * a script only loads its rows, and initWave must follow before the battle runs; loading one by
 * its id for a stage does both.
 */
#include "data/modes/ArenaManager.h"

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/commands/SharedSteps.h"
#include "socketlib/VHSocket.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateDocument.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "templates/modes/TempleTemplate.h"

namespace {

constexpr TextId kFirstOpponentName{720000388};

constexpr int kFirstMatchWaveType = 420200002;
constexpr int kRankedWaves = 1;
constexpr int kFriendlyWaves = 4;
constexpr int kFallbackWave = 18;

// parse returns true on failure. An unreadable file gives nullopt, which callers can tell from a
// file that parses but has no rows.
template <class Row>
std::optional<std::vector<Row>> readRows(const std::string& file) {
    TemplateDocument document;
    if (document.parse(VHSocket::readTemplateFile(file))) return std::nullopt;
    return document.records<Row>();
}

}  // namespace

ArenaManager* ArenaManager::sharedInstance() {
    static ArenaManager instance;
    return &instance;
}

// Without a score the ratio is 0, whatever rank and user count are held.
float ArenaManager::getMyRankingRatio() const {
    return m_score > 0 ? rankingRatio(m_rank, m_totalUsers) : 0;
}

void ArenaManager::setEnemyInfo(const Json::Value& match) {
    using namespace UtilJson;
    // The player's own standing: one that the reply leaves out, sends of another kind or below zero keeps the one held.
    const auto holds = [&match](std::string_view key) {
        const Json::Value& value = member(match, key);
        return ReplySteps::isOfKind(value, ReplySteps::Kind::Number) && asInt(value) >= 0;
    };
    if (holds("myrank")) m_rank = asInt(match, "myrank");
    if (holds("myscore")) m_arenaPoint = asInt(match, "myscore");
    // Assigns a whole new record, so units and buffs, which are not named here, go back to their
    // defaults and none are left from the opponent before.
    m_enemy = {
        .m_uuid = asString(match, "uuid"),
        .m_level = asInt(match, "level"),
        .m_name = asString(match, "name"),
        .m_guildIcon = asInt(match, "guild_icon"),
        .m_guildName = asString(match, "guild_name"),
        .m_rank = asInt(match, "enemyrank"),
        .m_score = asInt(match, "enemyscore"),
        .m_photoUrl = asString(match, "photo_url"),
        .m_guildLevel = asInt(match, "guild_level"),
        .m_guildIconBack = asInt(match, "guild_icon_b"),
        .m_guildIconFront = asInt(match, "guild_icon_f"),
    };
    for (const Json::Value& unit : asArray(match, "unit")) {
        const auto* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(asInt(unit, "template_id"));
        // The class is used as an index, so isHeroClass has to pass first. Units with an unknown
        // template, of another type or outside the hero classes are skipped, and two of one class
        // write to the same record.
        if (row && UnitType{row->type} == UnitType::Human && isHeroClass(row->class_)) {
            setJsonToUnitData(unit, m_enemy.m_units[row->class_]);
        }
    }
    // Only the buff ids are kept; the end times are dropped.
    for (const auto& [buffId, endTime] : numberedMembers(member(match, "guild_buff")))
        m_enemy.m_buffs.push_back(buffId);
}

// The line-up is found in steps: the global arena stage id, that stage's sanctuary_id, then the
// temple template. If a step finds nothing, the opponent keeps its name and level 1 but has no
// units.
void ArenaManager::setEnemyInfoFirst() {
    m_enemy = {.m_level = 1, .m_name = formatText(kFirstOpponentName)};
    const auto* templates = TemplateManager::sharedTemplateManager();
    const auto* stage = templates->findStageTemplate(templates->globals().m_arenaStageId);
    const auto* lineUp = stage ? templates->findTempleTemplate(stage->sanctuary_id) : nullptr;
    if (!lineUp) return;
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        ItemDataUnit& unit = m_enemy.m_units[unitClass];
        unit.m_templateId = lineUp->slots[unitClass].enemy_id;
        unit.m_level = lineUp->slots[unitClass].enemy_lv;
        // Id and level are set first, because the two stat calls take no arguments and rely on
        // what the record holds.
        unit.InitUnitStat();
        unit.InitFullStat();
    }
}

// Uses the units selected for play, not the arena deck. They are copied by value, so changes to
// the opponent's records do not reach the player's. A class without a selected unit keeps an empty
// record.
void ArenaManager::setEnemyMe() {
    m_enemy = {.m_level = GameDataManager::sharedGameDataManager()->getLevel(),
               .m_name = GameDataManager::sharedGameDataManager()->getName()};
    for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
        if (const auto unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(unitClass))
            m_enemy.m_units[unitClass] = *unit;
    }
}

// The pointer goes into m_enemy, so do not hold it across a call that sets another opponent.
ItemDataUnit* ArenaManager::getEnemyUnit(int unitClass) {
    return isHeroClass(unitClass) ? &m_enemy.m_units[unitClass] : nullptr;
}

void ArenaManager::setCurArenaDeck() {
    // Emptied first, so a class taken out of the deck does not keep its old id.
    m_myUnitIds = {};
    for (const auto& entry : DeckManager::sharedDeckManager()->GetDeckList(DeckType::Arena)) {
        if (isHeroClass(entry.unitClass)) m_myUnitIds[entry.unitClass] = entry.uniqueId;
    }
}

// Looks the unit up by id on each call. The raw pointer owns nothing, so fetch it again after a
// reply instead of storing it.
ItemDataUnit* ArenaManager::getMyUnit(int unitClass) const {
    return isHeroClass(unitClass)
               ? ItemDataManager::sharedItemDataManager()->getItemDataUnit(unitClass, m_myUnitIds[unitClass]).get()
               : nullptr;
}

void ArenaManager::loadArenaWaveType() {
    engine::log("[ArenaManager::loadArenaWaveType]");
    m_doubleKO = false;
    releaseWave();
    reset();
    const auto rows = readRows<ArenaWaveTypeTemplate>("template/arena_wave_type");
    if (!engine::check(rows, "arena_wave_type.json 읽기 실패!")) return;

    // Drawn for a first match too, so that every match takes one number from the generator.
    const int draw = Util::getRandom(100);
    const int wantedType = m_friendlyMatch ? kFriendlyWaves : kRankedWaves;
    // Running sum of the rates of the wanted type. With rates 50, 30 and 20, a draw of 65 fails
    // against 50 and passes against 80, so the second row is taken. A row of another type leaves
    // the sum unchanged and so cannot be picked.
    int rateSum = 0;
    m_waveType.reset();
    for (const ArenaWaveTypeTemplate& row : *rows) {
        if (row.type == wantedType) rateSum += row.arena_wave_rate;
        // A first match takes its row by id and ignores type, rate and draw.
        if (m_arenaFirst ? row.id == kFirstMatchWaveType : draw < rateSum) {
            m_waveType = row;
            break;
        }
    }
    // When the rates add up to no more than the draw, no row is chosen and the fallback script is
    // loaded. m_waveType is then empty, and isShowUnit returns false for each class.
    loadArenaWave(engine::check(m_waveType, "아레나 웨이브 타입이 없다.") ? m_waveType->arena_wave_id : kFallbackWave);
}

// Appends to the rows already held, so callers run releaseWave first. A failed read adds nothing.
void ArenaManager::loadArenaWave(int waveId) {
    engine::log("[ArenaManager::loadArenaWave] arena_wave_id : {}", waveId);
    const auto rows = readRows<ArenaWaveTemplate>(fmt::format("template/arena_wave{}", waveId));
    if (engine::check(rows, "arena_wave template 읽기 실패!"))
        m_waves.insert(m_waves.end(), rows->begin(), rows->end());
}

void ArenaManager::loadArenaWaveAtStage(int waveId) {
    m_doubleKO = false;
    releaseWave();
    loadArenaWave(waveId);
    restartWave();
}

// Replays the loaded rows from the start. reset has to come first, because initWave does not clear
// the clock, the decision or wavesEnded.
void ArenaManager::restartWave() {
    reset();
    initWave();
}

bool ArenaManager::isShowUnit(int unitClass) const {
    // wave_classes counts from zero while classes count from 1, so class 1 is read at index 0. The
    // class is tested before it is used as an index.
    return m_waveType && isHeroClass(unitClass) && m_waveType->wave_classes[unitClass - 1];
}

int ArenaManager::getUnitCount(int unitClass) const {
    // Counts script rows, not units: a row that brings a squad of three counts once.
    return isHeroClass(unitClass) ? m_battle.unitCounts[unitClass] : 0;
}
