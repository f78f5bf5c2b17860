// The temple: a tower of floors in each class, cleared in order. A floor can be played a few times a day, its plays
// bought back with diamonds, and a cleared floor swept with tickets, each round of a sweep bringing a row of five
// prizes that the player draws one by one.
#include <algorithm>
#include <string>

#include "server/Family.h"
#include "server/families/Battles.h"

namespace server {
namespace {

constexpr int kTempleStage = 3;  // A stage's "type".
constexpr int kPrizesPerRound = 5;
constexpr int kCleared = 1;

// Type codes of the global table.
constexpr int kClasses = 15;
constexpr int kFirstUnlockStage = 6201;  // Then one for each class.
constexpr int kUnlockStages = 6;
constexpr int kRechargesADay = 7204;
constexpr int kTicketsPerRound = 7205;

// A start that the game answers with its offer to buy more.
constexpr Error kCannotPayForFloor{4};
constexpr Error kNoPlaysLeft{8};

const Json::Value* findFloor(Tables& tables, int templeClass, int floor) {
    for (const Json::Value& row : tables.rows("stage")) {
        if (row["type"].asInt() == kTempleStage && row["class"].asInt() == templeClass && row["kind"].asInt() == floor)
            return &row;
    }
    return nullptr;
}

int floorCount(Tables& tables, int templeClass) {
    int floors = 0;
    while (findFloor(tables, templeClass, floors + 1)) ++floors;
    return floors;
}

Json::Value& clearedFloors(Call& call) {
    return call.account().sections["temple"]["cleared"];
}

int starsOf(Call& call, int templeClass, int floor) {
    const Json::Value& floors = clearedFloors(call)[std::to_string(templeClass)];
    return floors.get(std::to_string(floor), 0).asInt();
}

/// Today's plays and recharges of a floor; the day turns when the shop's prices reset.
Json::Value& today(Call& call, int templeClass, int floor) {
    return call.today("temple_plays")[std::to_string(templeClass)][std::to_string(floor)];
}

int playsOf(Call& call, int templeClass, int floor) {
    return today(call, templeClass, floor)["play_count"].asInt();
}

int rechargesOf(Call& call, int templeClass, int floor) {
    return today(call, templeClass, floor)["recharge_count"].asInt();
}

Json::Value floorInfo(Call& call, int templeClass, int floor) {
    return object({{"star", starsOf(call, templeClass, floor)},
                   {"play_count", playsOf(call, templeClass, floor)},
                   {"recharge_count", rechargesOf(call, templeClass, floor)}});
}

/// Every class, and in each every floor from the first, whether played or not.
void sendAllFloors(Call& call) {
    Json::Value classes = object();
    const int classCount = call.tables().globalInt(kClasses);
    for (int templeClass = 1; templeClass <= classCount; ++templeClass) {
        Json::Value floors = object();
        const int floors_ = floorCount(call.tables(), templeClass);
        for (int floor = 1; floor <= floors_; ++floor)
            floors[std::to_string(floor)] = floorInfo(call, templeClass, floor);
        classes[std::to_string(templeClass)] = floors;
    }
    call.reply["sanctuary_info"] = classes;
}

void sendFloor(Call& call, int templeClass, int floor) {
    call.reply["sanctuary_info"][std::to_string(templeClass)][std::to_string(floor)] =
        floorInfo(call, templeClass, floor);
}

/// The floor that a request names, with its class and number.
struct Floor {
    const Json::Value& row;
    int templeClass;
    int number;
};

Floor requestedFloor(Call& call) {
    const int templeClass = call.request["class"].asInt();
    const int number = call.request["kind"].asInt();
    return {found(findFloor(call.tables(), templeClass, number)), templeClass, number};
}

bool isClassOpen(Call& call, int templeClass) {
    if (templeClass > kUnlockStages) return true;
    return call.tables().globalInt(kFirstUnlockStage + templeClass - 1) < call.account().maxStage;
}

/// The first floor of the class that is not cleared.
int floorToFight(Call& call, int templeClass) {
    int floor = 1;
    while (starsOf(call, templeClass, floor) >= kCleared) ++floor;
    return floor;
}

int playsLeft(Call& call, const Floor& floor) {
    return floor.row["play_count"].asInt() - playsOf(call, floor.templeClass, floor.number);
}

Resource costTypeOf(const Json::Value& row) {
    return static_cast<Resource>(row["use_type"].asInt());
}

Json::Value battleOf(const Floor& floor) {
    return object({{"class", floor.templeClass}, {"kind", floor.number}});
}

void start(Call& call) {
    const Floor floor = requestedFloor(call);
    require(isClassOpen(call, floor.templeClass), Error::NotAllowed);
    require(floor.number <= floorToFight(call, floor.templeClass), Error::NotAllowed);
    require(playsLeft(call, floor) > 0, kNoPlaysLeft);
    call.pay(costTypeOf(floor.row), floor.row["use_value"].asInt(), kCannotPayForFloor);
    today(call, floor.templeClass, floor.number)["play_count"] = playsOf(call, floor.templeClass, floor.number) + 1;
    sendFloor(call, floor.templeClass, floor.number);
    issuePlayKey(call, battleOf(floor));
}

/// One of the hero pieces that the floor shows, drawn evenly.
void grantPiece(Call& call, const Json::Value& row) {
    std::vector<int> pieces;
    for (int entry = 0; entry < row["display_gacha_count"].asInt(); ++entry) {
        const Json::Value* gacha = call.tables().find("gacha", row["display_gacha_id"].asInt() + entry);
        if (gacha) pieces.push_back((*gacha)["template_id"].asInt());
    }
    if (pieces.empty()) return;
    const int piece = pieces[call.world.roll(static_cast<int>(pieces.size()))];
    appendAll(call.reply["rewards"], call.inventory().grant(piece, 1));
}

void grantStageReward(Call& call, const Json::Value& row, int rounds) {
    const int gold = row["reward_01_count"].asInt() * rounds;
    if (row["reward_01"].asInt() <= 0 || gold <= 0) return;
    const Json::Value granted = call.inventory().grant(row["reward_01"].asInt(), gold);
    if (!granted.empty()) call.reply["stage_reward"] = granted[0];
}

std::vector<Prize> rollPrizes(Call& call, const Json::Value& row) {
    std::vector<Prize> pool;
    for (const std::string key : {"reward_01", "reward_02", "reward_03"}) {
        if (row[key].asInt() > 0) pool.push_back({row[key].asInt(), row[key + "_count"].asInt()});
    }
    std::vector<Prize> prizes;
    while (!pool.empty() && prizes.size() < kPrizesPerRound) {
        prizes.push_back(pool[call.world.roll(static_cast<int>(pool.size()))]);
    }
    return prizes;
}

void finish(Call& call) {
    const Floor floor = requestedFloor(call);
    redeemPlayKey(call, battleOf(floor));
    const bool won = call.request["is_win"].asBool();
    if (won) {
        if (floor.number == floorToFight(call, floor.templeClass))
            clearedFloors(call)[std::to_string(floor.templeClass)][std::to_string(floor.number)] = kCleared;
        grantStageReward(call, floor.row, 1);
        raiseParty(call, floor.row["reward_unit_exp"].asInt());
        grantPiece(call, floor.row);
        if (const auto prizes = rollPrizes(call, floor.row); !prizes.empty()) offerBonusRewards(call, prizes);
    }
    chargeCalledNumen(call);
    call.reply["resources"].append(call.wallet().add(Resource::Gold, goldPickedUp(call)));
    call.reply["status"] = won ? "win" : "lose";
    sendFloor(call, floor.templeClass, floor.number);
}

int rechargesADay(Call& call) {
    const Json::Value* vip = call.tables().findBy("vip", "type", call.account().vipLevel);
    return call.tables().globalInt(kRechargesADay) + (vip ? (*vip)["add_buy_count_sanctuary"].asInt() : 0);
}

/// The first recharge of a day costs the floor's price, and each later one the scaling row's value more.
int rechargePrice(Call& call, const Json::Value& row, int recharge) {
    const Json::Value* added = call.tables().find("constant", row["recharge_dia_cid"].asInt());
    const int extra = added ? static_cast<int>((*added)["lv" + std::to_string(std::min(recharge, 100))].asDouble()) : 0;
    return row["recharge_dia"].asInt() + extra;
}

void recharge(Call& call) {
    const Floor floor = requestedFloor(call);
    const int done = rechargesOf(call, floor.templeClass, floor.number);
    require(done < rechargesADay(call), Error::LimitReached);
    call.pay(Resource::Diamond, rechargePrice(call, floor.row, done + 1));
    Json::Value& counts = today(call, floor.templeClass, floor.number);
    counts["play_count"] = 0;
    counts["recharge_count"] = done + 1;
    sendFloor(call, floor.templeClass, floor.number);
}

Json::Value& pendingPrizes(Call& call) {
    return call.account().sections["temple"]["sweep"];
}

/// Each round brings the stage reward and experience of a win, one of the floor's pieces and a row of prizes.
void sweep(Call& call) {
    const Floor floor = requestedFloor(call);
    const int rounds = call.request["round"].asInt();
    require(rounds >= 1, Error::Malformed);
    require(starsOf(call, floor.templeClass, floor.number) >= kCleared, Error::NotAllowed);
    require(rounds <= playsLeft(call, floor), kNoPlaysLeft);
    call.pay(costTypeOf(floor.row), floor.row["use_value"].asInt() * rounds);
    call.pay(Resource::SweepTicket, call.tables().globalInt(kTicketsPerRound) * rounds);
    today(call, floor.templeClass, floor.number)["play_count"] =
        playsOf(call, floor.templeClass, floor.number) + rounds;

    grantStageReward(call, floor.row, rounds);
    call.reply["units"] = array();  // Even for an empty party, since the game reads the prizes only beside it.
    raiseParty(call, floor.row["reward_unit_exp"].asInt() * rounds);
    Json::Value rows = array();
    for (int round = 0; round < rounds; ++round) {
        grantPiece(call, floor.row);
        Json::Value prizes = array();
        for (const Prize& prize : rollPrizes(call, floor.row))
            prizes.append(object({{"item", prize.templateId}, {"count", prize.count}}));
        rows.append(prizes);
    }
    pendingPrizes(call) = object({{"rows", rows}, {"drawn", array()}});
    for (int round = 0; round < rounds; ++round) pendingPrizes(call)["drawn"].append(0);
    call.reply["sweep_plus_rewards"] = rows;
    sendFloor(call, floor.templeClass, floor.number);
}

/// Grants the prizes of a row from the next one not drawn up to `last`, paying for all but a row's first.
void drawPrizes(Call& call, Json::ArrayIndex row, int last) {
    Json::Value& pending = pendingPrizes(call);
    const Json::Value& prizes = pending["rows"][row];
    const int drawn = pending["drawn"][row].asInt();
    last = std::min(last, static_cast<int>(prizes.size()));
    require(drawn < last, Error::AlreadyClaimed);
    drawOfferedPrizes(call, prizes, drawn, last);
    pending["drawn"][row] = last;
}

/// The first free draw takes one prize of every row; later ones name the row, counted from 0.
void drawSweepPrizes(Call& call) {
    Json::Value& pending = pendingPrizes(call);
    require(pending["rows"].isArray() && !pending["rows"].empty(), Error::NotFound);
    call.reply["rewards"] = array();
    if (call.request["is_first"].asBool()) {
        for (Json::ArrayIndex row = 0; row < pending["rows"].size(); ++row) {
            require(pending["drawn"][row].asInt() == 0, Error::AlreadyClaimed);
            drawPrizes(call, row, 1);
        }
        return;
    }
    const int target = call.request["target"].asInt();
    require(target >= 0 && target < static_cast<int>(pending["rows"].size()), Error::NotFound);
    const auto row = static_cast<Json::ArrayIndex>(target);
    require(pending["drawn"][row].asInt() >= 1, Error::NotAllowed);
    const int drawn = pending["drawn"][row].asInt();
    drawPrizes(call, row, call.request["is_getAll"].asBool() ? kPrizesPerRound : drawn + 1);
}

const Enrolment kTemple({
    .rules = {{Command::TempleInfo, sendAllFloors},
              {Command::TempleStart, start},
              {Command::TempleResult, finish},
              {Command::TempleRecharge, recharge},
              {Command::TempleSweep, sweep},
              {Command::TempleSweepPlusReward, drawSweepPrizes}},
    .gameData = sendAllFloors,
});

}  // namespace
}  // namespace server
