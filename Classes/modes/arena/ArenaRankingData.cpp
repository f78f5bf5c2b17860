/*
 * Reads one JSON row of the ranking into a plain value and words a rank for display; neither
 * function keeps any state.
 */
#include "modes/arena/ArenaRankingData.h"

#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"

std::string ArenaRankingData::rankText(int rank, int score) {
    return rank < 1 || score < 1 ? "-" : UtilString::getOrdinalString(rank);
}

ArenaRankingData ArenaRankingData::fromJson(const Json::Value& row) {
    using namespace UtilJson;
    // A row without the key yields 1, matching the default in the struct.
    const auto orOne = [&](std::string_view key) { return has(row, key) ? asInt(row, key) : 1; };
    return {
        .m_uuid = asString(row, "uuid"),
        .m_rank = asInt(row, "rank"),
        .m_score = asInt(row, "score"),
        .m_level = orOne("level"),
        .m_name = asString(row, "name"),
        .m_photoUrl = asString(row, "photo_url"),
        .m_stage = orOne("stage"),
    };
}
