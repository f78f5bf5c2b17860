// Where a player stands among the others in the sieges: the rankings of all players and of friends, and the record of
// the season that has ended, whose reward is mailed and told once, at the first visit after its tally.

#include <set>

#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Siege.h"
#include "server/model/Payout.h"
#include "server/model/Seasons.h"

namespace server {
namespace {

/// The length of the list of all players. Friends are listed whatever their place.
constexpr int kListed = 100;

Json::Value rankingRow(Account& account, int rank) {
    return object({{"uuid", account.uuid},
                   {"name", account.name},
                   {"level", account.level},
                   {"stage", account.maxStage},
                   {"score", siegeOf(account)["score"].asInt()},
                   {"rank", rank},
                   {"photo_url", ""}});
}

/// Both lists go out together, whichever of them the game asked for.
void sendRanking(Call& call) {
    const std::string listType = call.request["list_type"].asString();
    require(listType == "ALL" || listType == "FRIEND", Error::Malformed);
    Account& account = call.account();
    std::set<std::string> friends{account.uuid};
    for (const Json::Value& uuid : account.sections["friends"]) friends.insert(uuid.asString());

    Json::Value list = array();
    Json::Value friendsInfo = array();
    const std::vector<Account*> ranked = siegeRanking(call.world);
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        const Json::Value row = rankingRow(*ranked[place], static_cast<int>(place) + 1);
        if (place < kListed) list.append(row);
        if (friends.contains(ranked[place]->uuid)) friendsInfo.append(row);
    }
    const SiegeStanding standing = standingOf(call.world, account);
    call.reply["myinfo"] = object({{"score", standing.score}, {"rank", standing.rank}});
    call.reply["list"] = list;
    call.reply["friends_info"] = friendsInfo;
}

void mailSeasonReward(Call& call, int warfareId) {
    if (const Json::Value* tier = call.tables().find("warfare", warfareId))
        sendRewardMail(call, call.account(), (*tier)["reward_season_mail_id"].asInt(), "Siege season reward");
}

/// A season ends with its tally. The first visit after that keeps the standing reached as the last season's, and
/// mails its reward; points carry over into the new season.
void closeEndedSeason(Call& call) {
    Account& account = call.account();
    Json::Value& siege = siegeOf(account);
    const Millis tally = startOfTally(call.now());
    if (siege.isMember("season_tally") && siege["season_tally"].asInt64() + kTallyLength <= call.now()) {
        const SiegeStanding standing = standingOf(call.world, account);
        if (standing.score > 0 && standing.warfareId > 0) {
            siege["last_season"] = object({{"warfare_id", standing.warfareId},
                                           {"score", standing.score},
                                           {"rank", standing.rank},
                                           {"total", standing.total}});
            mailSeasonReward(call, standing.warfareId);
        }
    }
    siege["season_tally"] = tally;
}

void addSeasonRecord(Call& call) {
    closeEndedSeason(call);
    Json::Value& siege = siegeOf(call.account());
    const Millis tally = siege["season_tally"].asInt64();
    Json::Value reward =
        object({{"reward_reset_time",
                 object({{"WARFARE", object({{"start_time", tally}, {"end_time", tally + kTallyLength}})}})}});
    // Told once: the game shows it when it arrives.
    if (siege.isMember("last_season")) {
        reward["info"] = siege["last_season"];
        siege.removeMember("last_season");
    }
    call.reply["warfare_reward"] = reward;
}

const Enrolment kSiegeStandings({.rules = {{Command::WarfareGetRankInfo, sendRanking}}, .gameData = addSeasonRecord});

}  // namespace
}  // namespace server
