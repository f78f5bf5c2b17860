/*
 * Checks two season calculations directly, without a server: which reward rows a record earns, and
 * which place a score takes in the field. A record brings its place, the size of the field and a
 * count for each of the other brackets.
 */
#include "server/model/SeasonRewards.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// The kind matters for ranking rows, where it says whether the range is a place or a percentage of
// the field; the other brackets leave it at 0.
Json::Value row(int id, RewardBracket bracket, int range, int kind = 0) {
    return object({{"id", id}, {"class", static_cast<int>(bracket)}, {"range", range}, {"kind", kind}});
}

constexpr int kRange = 1;
constexpr int kPercentage = 3;

TEST(SeasonRewards, ARecordEarnsOneRowABracketAndTheBestThresholdItMeets) {
    // The participation rows stand with 30 before 10, so the choice cannot simply be the last row
    // met.
    const std::vector<Json::Value> table{
        row(1, RewardBracket::Ranking, 1, kRange),
        row(2, RewardBracket::Ranking, 3, kRange),
        row(3, RewardBracket::Ranking, 50, kPercentage),
        row(4, RewardBracket::Ranking, 100, kPercentage),
        row(5, RewardBracket::Participation, 30),
        row(6, RewardBracket::Participation, 10),
        row(7, RewardBracket::Streak, 5),
    };
    std::vector<const Json::Value*> rows;
    // These point into `table`, which must stay alive and unchanged while they are used.
    for (const Json::Value& each : table) rows.push_back(&each);

    using Counts = std::vector<std::pair<RewardBracket, int>>;
    const Counts arena{{RewardBracket::Participation, 40}, {RewardBracket::Streak, 6}};
    struct Case {
        const char* what;
        SeasonRecord record;
        std::vector<int> earned;
    };
    // Ranking takes the tightest row that fits: place 3 of 10 earns row 2, although 30 percent
    // would also meet row 3. Place 5 is exactly 50 percent and earns row 3. Place 0, or 11 of 10,
    // earns no ranking row but keeps the others.
    const std::vector<Case> cases{
        {"the first place, many matches and a streak", {1, 10, arena}, {1, 5, 7}},
        {"a range after the first, the lower threshold",
         {3, 10, {{RewardBracket::Participation, 10}, {RewardBracket::Streak, 0}}},
         {2, 6}},
        {"past the ranges, within the first share", {5, 10, {}}, {3}},
        {"the last of the field", {10, 10, {}}, {4}},
        {"not in the field: the counts only", {0, 10, {{RewardBracket::Participation, 12}}}, {6}},
        {"a rank beyond the field", {11, 10, arena}, {5, 7}},
        {"no count kept for a bracket earns none of it", {1, 10, {{RewardBracket::Participation, 40}}}, {1, 5}},
    };
    for (const Case& each : cases) EXPECT_EQ(earnedRewardRanks(rows, each.record), each.earned) << each.what;
}

TEST(SeasonRewards, TheFieldRanksHighestFirstAndEqualScoresByName) {
    // Given out of order on purpose. Equal scores do not share a place: Egil comes second and Ulf
    // third. Someone who is not in the field gets 0.
    std::vector<std::pair<int, std::string>> field{{900, "Ulf"}, {1200, "Sigrun"}, {900, "Egil"}};
    EXPECT_EQ(rankInField(field, {1200, "Sigrun"}), 1);
    EXPECT_EQ(rankInField(field, {900, "Egil"}), 2);
    EXPECT_EQ(rankInField(field, {900, "Ulf"}), 3);
    EXPECT_EQ(rankInField(field, {900, "Astrid"}), 0);
}

}  // namespace
}  // namespace server
