// What a closed season earns from the reward-rank table: the arena's season and the world boss's week each reward one
// row for the player's rank and one for each count they keep (matches, fights, the best streak).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "server/Call.h"

namespace server {

/// The "class" of a reward-rank row.
enum class RewardBracket { Ranking = 1, Participation = 2, Streak = 3 };

/// A player's standing in a closed season, and the counts that the other brackets reward.
struct SeasonRecord {
    int rank = 0;  // From 1; 0 for a player who is not in the field.
    int total = 0;
    std::vector<std::pair<RewardBracket, int>> counts;
};

/// The reward-rank rows of one ranking (their "type"), in id order.
std::vector<const Json::Value*> rewardRankRows(Call& call, int type);

/// The ids of the rows that the record earns, one a bracket at the most. A ranking row of kind "range" holds the ranks
/// after the previous such row's range up to its own; one of kind "percentage" the shares of players above, from the
/// previous such row's up to its own. Counts meet thresholds that stand highest first, so the first one met is the
/// best.
std::vector<int> earnedRewardRanks(const std::vector<const Json::Value*>& rows, const SeasonRecord& record);

/// Mails the reward of each earned row under the note; answers their ids.
Json::Value mailRewardRanks(Call& call, const std::vector<int>& earned, const std::string& note);

/// Orders a season's field of scores and names, highest score first and equal scores by name, and answers the rank of
/// the entry, from 1; 0 when it is not in the field.
template <class Score>
int rankInField(std::vector<std::pair<Score, std::string>>& field, const std::pair<Score, std::string>& entry) {
    std::ranges::sort(field, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const auto found = std::ranges::find(field, entry);
    return found == field.end() ? 0 : static_cast<int>(found - field.begin()) + 1;
}

}  // namespace server
