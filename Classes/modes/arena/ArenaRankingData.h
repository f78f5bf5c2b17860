// One row of the arena's ranking, as the server sends it.
#pragma once

#include <json/forwards.h>

#include <string>

struct ArenaRankingData {
    static ArenaRankingData fromJson(const Json::Value& row);
    /// A rank as shown: the place ("4th"), or "-" for a player who is not ranked or has no points.
    static std::string rankText(int rank, int score);

    std::string m_uuid;
    int m_rank = 0;
    int m_score = 0;
    int m_level = 1;
    std::string m_name;
    std::string m_photoUrl;
    int m_stage = 1;
};
