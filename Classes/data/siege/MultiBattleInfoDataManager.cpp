/*
 * Turns the server's JSON replies into the player's standing, the siege log and the two rankings,
 * and works out which tier a standing earns. A standing reply replaces m_mine, while log and
 * ranking replies rebuild their lists and sort them. Tiers in the rankings are computed against
 * the total kept in m_mine, so a standing has to be loaded first for percentile tiers to match.
 * Tiers are held as plain pointers to rows of the warfare table, and null means no tier.
 */
#include "data/siege/MultiBattleInfoDataManager.h"

#include "data/marks/NewObjectManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/TierBadge.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/WarfareTemplate.h"

using namespace UtilJson;

namespace {

// Inclusive: place 100 can still earn a ByRank tier, place 101 cannot.
constexpr int kLastRankedPlace = 100;

/// A warfare row's "kind": what its range is a range of.
enum class Qualification { ByRank = 1, ByPercentile = 2, ByPoints = 3 };

// Null for an unknown id; the callers use that to leave the current standing or tier alone.
const WarfareTemplate* findTier(int id) {
    return TemplateManager::sharedTemplateManager()->findWarfareTemplate(id);
}

// An entry names both sides, so the player's uuid decides which side is the opponent whose fields
// are copied.
MultiBattleInfoData readLogEntry(const Json::Value& entry) {
    const bool attacked = asString(entry, "attacker_uuid") == NetworkManager::sharedNetworkManager()->getUUID();
    // Picks the opponent's key: the defender's when the player attacked, the attacker's otherwise.
    const auto other = [&](const char* attackerKey, const char* defenderKey) -> const Json::Value& {
        return member(entry, attacked ? defenderKey : attackerKey);
    };
    // The reply counts points from the attacker's view. A change of 12 stays 12 for an attacking
    // player and becomes -12 for a defending one, and m_pointsGained follows the turned sign.
    const int pointChange = asInt(entry, "changed_warfarepoint") * (attacked ? 1 : -1);
    const std::string replayKey = asString(entry, "replay_key");
    // Revenge is open only for an attack suffered whose "type" flag reads false and which carries
    // no "revenge_date" yet. The honor change is kept as sent, without the turn of sign.
    return {
        .m_photoUrl = asString(other("attacker_photo_url", "defender_photo_url")),
        .m_index = asInt(entry, "idx"),
        .m_uuid = asString(other("attacker_uuid", "defender_uuid")),
        .m_name = asString(other("attacker_name", "defender_name")),
        .m_level = asInt(other("attacker_level", "defender_level")),
        .m_time = asDouble(entry, "reg_date"),
        .m_attacked = attacked,
        .m_revengePossible = !attacked && !asBool(entry, "type") && !has(entry, "revenge_date"),
        .m_replayPossible = !replayKey.empty(),
        .m_clientVersion = asString(entry, "client_version"),
        .m_replayKey = replayKey,
        .m_pointsGained = pointChange > 0,
        .m_pointChange = pointChange,
        .m_honorChange = asInt(entry, "changed_honorpoint"),
        .m_stage = asInt(other("attacker_stage", "defender_stage")),
        .m_tier = findTier(asInt(other("attacker_warfare_id", "defender_warfare_id"))),
    };
}

// Newest first.
bool compareBattleTime(const MultiBattleInfoData& a, const MultiBattleInfoData& b) {
    return a.m_time > b.m_time;
}

bool compareBattleTime_log(const MultiBattleLogData& a, const MultiBattleLogData& b) {
    return a.m_time > b.m_time;
}

bool compareMutiBattleRanking(const MultiBattleRankingData& a, const MultiBattleRankingData& b) {
    return a.m_rank < b.m_rank;
}

// A smaller tier or grade is a better one.
TierGradeState changeBetween(const WarfareTemplate& before, const WarfareTemplate& after) {
    // The type outweighs the class: going from type 3, class 1 to type 2, class 5 is still TierUp.
    // Classes are compared only within one type.
    if (after.type != before.type) return after.type < before.type ? TierGradeState::TierUp : TierGradeState::TierDown;
    if (after.class_ == before.class_) return TierGradeState::None;
    return after.class_ < before.class_ ? TierGradeState::GradeUp : TierGradeState::GradeDown;
}

}  // namespace

MultiBattleInfoDataManager* MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager() {
    // Built on the first call and kept until the program exits.
    static MultiBattleInfoDataManager instance;
    return &instance;
}

void MultiBattleInfoDataManager::init() {
    engine::log("MultiBattleInfoDataManager::init()");
}

// The tier change and its ids stay as well, and both standings keep their m_seasonRewardStart
// because reset() carries it over.
void MultiBattleInfoDataManager::removeAll() {
    resetMyLastSeasonInfo();
    resetMyMultiBattleInfoData();
    removeMultiBattleInfoDatas();
    removeAllMultiBattleRankingDatas();
}

void MultiBattleInfoDataManager::setMyMultiBattleInfoData(const MyMultiBattleInfoData& record) {
    // The incoming record need not know the season reward start; the one built in
    // responseMultiBattleInfo leaves it 0. Saving it around the copy keeps the known value.
    const double seasonRewardStart = m_mine.m_seasonRewardStart;
    m_mine = record;
    m_mine.m_seasonRewardStart = seasonRewardStart;
    if (m_mine.m_photoUrl.empty()) m_mine.m_photoUrl = GameDataManager::sharedGameDataManager()->getProfileUrl();
}

// Points and tier id lie at the top level of the reply, rank, total and play count inside
// "warfare_info". Without that object nothing changes.
void MultiBattleInfoDataManager::setMyMultiBattleInfoData(const Json::Value& data) {
    const Json::Value& info = member(data, "warfare_info");
    if (!info.isObject()) return;
    m_mine.reset();
    if (has(info, "play_count")) {
        // Plays left, not plays made: an allowance of 5 with a play_count of 2 puts 3 on both
        // badges.
        const int playsLeft =
            TemplateManager::sharedTemplateManager()->globals().m_warfarePlayCount - asInt(info, "play_count");
        NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::SiegePlays, playsLeft);
        NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::SiegeMapPlays, playsLeft);
    }
    if (has(info, "reset_time"))
        ResourceManager::getInstance()->setMultiPlayCountResetTime(asDouble(info, "reset_time"));

    m_mine.m_tier = findTier(getIntValue(data, "warfare_id"));
    // The reset above has already run, so an unknown tier id leaves an empty standing with points,
    // rank and total at 0.
    if (!m_mine.m_tier) return;
    m_mine.m_rank = getIntValue(info, "rank");
    m_mine.m_total = getIntValue(info, "total");
    m_mine.m_warfarePoint = getIntValue(data, "warfarepoint");
}

float MultiBattleInfoDataManager::getMyRankingRatio() const {
    return rankingRatio(m_mine.m_rank, m_mine.m_total);
}

void MultiBattleInfoDataManager::setMyWarfareTemplate(int id) {
    // An unknown id keeps the present tier instead of clearing it.
    if (const auto* tier = findTier(id)) m_mine.m_tier = tier;
}

void MultiBattleInfoDataManager::setMyLastSeasonInfo(const MyMultiBattleInfoData& record) {
    // Assigning a fresh record sets the fields not named here, the win and attack counts and the
    // photo, back to their defaults.
    m_lastSeason = {
        .m_warfarePoint = record.m_warfarePoint,
        .m_total = record.m_total,
        .m_rank = record.m_rank,
        .m_resetTime = record.m_resetTime,
        .m_seasonRewardStart = record.m_seasonRewardStart,
        .m_tier = record.m_tier,
    };
}

void MultiBattleInfoDataManager::responseMultiBattleInfo(const Json::Value& data) {
    if (data.isNull()) return;
    // An unknown tier id skips the standing only; the log below is replaced either way.
    if (const auto* tier = findTier(asInt(data, "warfare_id"))) {
        setMyMultiBattleInfoData(MyMultiBattleInfoData{
            .m_warfarePoint = asInt(data, "warfarepoint"),
            .m_total = asInt(data, "total"),
            .m_rank = asInt(data, "rank"),
            .m_attackWinCount = asInt(data, "attack_win_count"),
            .m_attackCount = asInt(data, "attack_count"),
            .m_defenseWinCount = asInt(data, "defense_win_count"),
            .m_defenseCount = asInt(data, "defense_count"),
            .m_resetTime = asDouble(data, "reset_time"),
            .m_photoUrl = asString(data, "photo_url"),
            .m_tier = tier,
        });
    }
    m_log.clear();
    for (const Json::Value& entry : asArray(data, "log_list")) m_log.push_back(readLogEntry(entry));
    // Sorting stably keeps entries of the same time in the order the server sent them.
    std::ranges::stable_sort(m_log, compareBattleTime);
}

const MultiBattleInfoData* MultiBattleInfoDataManager::getMultiBattleInfoData_ByProfileImageUrl(
    const std::string& url) const {
    return elementWith(m_log, &MultiBattleInfoData::m_photoUrl, url);
}

void MultiBattleInfoDataManager::responseMultiBattleRanking(const Json::Value& data) {
    if (data.isNull()) return;
    // Only points and rank are refreshed here; the total and the tier keep their earlier values.
    if (const Json::Value& mine = member(data, "myinfo"); !mine.isNull()) {
        setMyScore(asInt(mine, "score"));
        setMyRanking(asInt(mine, "rank"));
    }
    m_ranking = readRanking(asArray(data, "list"));
    m_friendRanking = readRanking(asArray(data, "friends_info"));
}

MultiBattleInfoDataManager::Rankings MultiBattleInfoDataManager::readRanking(const Json::Value& list) const {
    Rankings rows;
    for (const Json::Value& row : list) {
        if (row.isNull()) continue;
        const int score = asInt(row, "score");
        const int rank = asInt(row, "rank");
        // The tier is derived from score and rank rather than read from the row. While
        // m_mine.m_total is 0 no percentile tier can match, so a row that needs one gets null.
        rows.push_back({
            .m_uuid = asString(row, "uuid"),
            .m_photoUrl = asString(row, "photo_url"),
            .m_rank = rank,
            .m_tier = getWarfareTemplateIdByScore(score, rank, m_mine.m_total),
            .m_level = asInt(row, "level"),
            .m_name = asString(row, "name"),
            .m_score = score,
            .m_stage = asInt(row, "stage"),
        });
    }
    std::ranges::stable_sort(rows, compareMutiBattleRanking);
    return rows;
}

void MultiBattleInfoDataManager::removeAllMultiBattleRankingDatas() {
    m_ranking.clear();
    m_friendRanking.clear();
}

const MultiBattleRankingData* MultiBattleInfoDataManager::getMultiBattleRankingData_ByProfileImageUrl(
    const std::string& url) const {
    return elementWith(m_ranking, &MultiBattleRankingData::m_photoUrl, url);
}

const MultiBattleRankingData* MultiBattleInfoDataManager::getMultiBattleRankingData_Friend(int index) const {
    return elementAt(m_friendRanking, index);
}

const MultiBattleRankingData* MultiBattleInfoDataManager::getMultiBattleRankingData_ByProfileImageUrl_Friend(
    const std::string& url) const {
    return elementWith(m_friendRanking, &MultiBattleRankingData::m_photoUrl, url);
}

// Tries each row of the table by its own kind of range and returns the first that fits, so where
// ranges overlap the table's order decides.
const WarfareTemplate* MultiBattleInfoDataManager::getWarfareTemplateIdByScore(int score, int rank, int total) const {
    const GlobalTemplate& globals = TemplateManager::sharedTemplateManager()->globals();
    const auto qualifies = [&](const WarfareTemplate& tier) {
        // The upper bound is excluded, so adjoining ranges can share a limit: 1 to 4 accepts 1, 2
        // and 3.
        const auto inRange = [&](auto value) { return tier.range_point_min <= value && value < tier.range_point_max; };
        switch (Qualification{tier.kind}) {
            case Qualification::ByRank:
                return score >= globals.m_warfareScoreBase && rank <= kLastRankedPlace && inRange(rank);
            case Qualification::ByPercentile:
                // The total is checked before the division. Rank 30 of 200 gives 15 percent, which
                // fits a range of 10 to 20; the casts keep the fraction that whole-number division
                // would drop.
                return score >= globals.m_warfareScoreStep && total > 0 &&
                       inRange(static_cast<float>(rank) / static_cast<float>(total) * 100);
            // Point ranges serve only scores below m_warfareScoreStep; from there on, rank or
            // percentile decides.
            case Qualification::ByPoints: return score < globals.m_warfareScoreStep && inRange(score);
        }
        // Reached when a row's kind is none of the three, which then never qualifies.
        return false;
    };
    for (const auto& [id, tier] : TemplateManager::sharedTemplateManager()->getWarfareTemplates()) {
        if (qualifies(*tier)) return tier;
    }
    return nullptr;
}

void MultiBattleInfoDataManager::sortingMultiBattleLogData() {
    std::ranges::stable_sort(m_history, compareBattleTime_log);
}

void MultiBattleInfoDataManager::tierGradeEffectState(int newTierId) {
    const WarfareTemplate* before = m_mine.m_tier;
    const WarfareTemplate* after = findTier(newTierId);
    // An unknown or unchanged tier leaves the last recorded change and its ids in place.
    if (!before || !after || before->id == after->id) return;
    m_tierGradeState = changeBetween(*before, *after);
    m_previousTierId = before->id;
    m_currentTierId = after->id;
    // Replaced last, since the comparison and the previous id need the old tier. A repeated call
    // with the same id then does nothing.
    m_mine.m_tier = after;
}

TierBadge::Standing MultiBattleInfoDataManager::standing() const {
    return {
        .points = m_mine.m_warfarePoint, .rank = m_mine.m_rank, .total = m_mine.m_total, .ratio = getMyRankingRatio()};
}

std::string MultiBattleInfoDataManager::getStandingText() const {
    return TierBadge::standingText(standing());
}

engine::Label* MultiBattleInfoDataManager::createTierInfoLabel() const {
    return TierBadge::createLabel(standing());
}

engine::Sprite* MultiBattleInfoDataManager::createTierIconSprite(float iconScale, float markScale,
                                                                 engine::Vec2 step) const {
    return TierBadge::createIcon(m_mine.m_tier, iconScale, markScale, step);
}
