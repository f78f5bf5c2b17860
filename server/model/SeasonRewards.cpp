/*
 * Decides which reward rows a closed season's record earns, and mails them. The rows are fetched
 * in id order, matched against the record bracket by bracket, and the ids that come out are then
 * mailed.
 */
#include "server/model/SeasonRewards.h"

#include "server/model/Payout.h"

namespace server {
namespace {

enum class RankingKind { Range = 1, Percentage = 3 };

}  // namespace

std::vector<const Json::Value*> rewardRankRows(Call& call, int type) {
    std::vector<const Json::Value*> rows;
    for (const Json::Value& row : call.tables().rows("reward_rank")) {
        if (row["type"].asInt() == type) rows.push_back(&row);
    }
    // The matching depends on this order, since each ranking row begins where the one before it
    // ended.
    std::ranges::sort(rows, {}, [](const Json::Value* row) { return (*row)["id"].asInt(); });
    return rows;
}

std::vector<int> earnedRewardRanks(const std::vector<const Json::Value*>& rows, const SeasonRecord& record) {
    std::vector<int> earned;
    const bool ranked = record.rank >= 1 && record.rank <= record.total;
    // The percentage of the field that stands above the player: rank 1 of 200 gives 0, rank 21
    // gives 10.
    const double share = ranked ? static_cast<double>(record.rank - 1) / record.total * 100 : 0;
    std::vector<RewardBracket> rewarded;
    // Counts the ranking bracket as settled, so that no ranking row can be earned without a rank.
    if (!ranked) rewarded.push_back(RewardBracket::Ranking);
    const auto earn = [&](RewardBracket bracket, int id) {
        rewarded.push_back(bracket);
        earned.push_back(id);
    };
    int lastRange = 0;
    int lastShare = 0;
    for (const Json::Value* row : rows) {
        const int range = (*row)["range"].asInt();
        const int id = (*row)["id"].asInt();
        const RewardBracket bracket{(*row)["class"].asInt()};
        const bool done = std::ranges::find(rewarded, bracket) != rewarded.end();
        if (bracket == RewardBracket::Ranking) {
            if (RankingKind{(*row)["kind"].asInt()} == RankingKind::Range) {
                if (!done && record.rank > lastRange && record.rank <= range) earn(bracket, id);
                // Moves on whether or not the row was earned. With ranges 1, 10 and 50, rank 7
                // fails the first row and earns the second, as 7 is above 1 and within 10.
                lastRange = range;
            } else {
                // Both ends are inclusive, so a share right on a border goes to the earlier row,
                // and `done` keeps the next from paying too.
                if (!done && share >= lastShare && share <= range) earn(bracket, id);
                lastShare = range;
            }
            continue;
        }
        const auto count = std::ranges::find(record.counts, bracket, &std::pair<RewardBracket, int>::first);
        if (!done && count != record.counts.end() && count->second >= range) earn(bracket, id);
    }
    return earned;
}

Json::Value mailRewardRanks(Call& call, const std::vector<int>& earned, const std::string& note) {
    Json::Value ids = array();
    for (const int id : earned) {
        if (const Json::Value* row = call.tables().find("reward_rank", id))
            sendRewardMail(call, call.account(), (*row)["reward_mail_id"].asInt(), note);
        ids.append(id);
    }
    return ids;
}

}  // namespace server
