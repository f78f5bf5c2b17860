// Every reply that the game handles, taken from the local server and then spoilt: with an error code, without its
// data, with members missing and with members of the wrong type. Nothing may crash, and neither the wait indicator nor
// the network-in-use flag may stay up once the screen has settled: a stand-in screen and popup wait on each reply as
// the senders of the requests that set the flag do. A screen must hear of every refusal, and a reply that comes
// without the data it was sent with is a refusal: no handler returns quietly or sends its success over stale data.
#include <fmt/ranges.h>

#include <ranges>

#include "data/siege/PlayData.h"
#include "engine/core/Notifications.h"
#include "foundation/VHLoadingBar.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/commands/ReplayRecord.h"
#include "net/commands/ReplyNotifications.h"
#include "net/protocol/ReplyTable.h"
#include "net/protocol/Request.h"
#include "scenes/units/TeamUIManager.h"
#include "server/core/JsonText.h"
#include "server/families/Purchases.h"
#include "server/families/Siege.h"
#include "server/model/Deeds.h"
#include "server/model/Developers.h"
#include "support/Journey.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

namespace {

using FaultsJourney = Journey;

/// A plain refusal, and the codes that have handling of their own, taken in turn from one reply number to the next.
/// The details are of the wrong type for all of them.
constexpr std::array kErrorCodes{205, 73, 103, 110, 131, 139, 153};
constexpr int kHighestRequest = 4'100'000;
constexpr float kAfterwards = 2;  // Seconds, for anything that the handler leaves running.

/// The one reply number that the dispatcher answers itself, before the table.
constexpr int kAdventureInfoReply = 1020551;

std::vector<int> handledReplyNumbers() {
    std::vector<int> numbers;
    // Requests end in 0 and their replies in 1.
    for (int request = 0; request <= kHighestRequest; request += 10) {
        if (findReplyHandler(request + 1) || request + 1 == kAdventureInfoReply) numbers.push_back(request + 1);
    }
    return numbers;
}

// How a reply is spoilt. Each takes the whole envelope.
Json::Value withError(Json::Value reply, int turn) {
    reply["error"] = kErrorCodes[turn % kErrorCodes.size()];
    reply["errorData"] = "spoilt";
    return reply;
}

Json::Value withoutData(Json::Value reply) {
    reply.removeMember("data");
    return reply;
}

/// Drops every other member of each object, all the way down, keeping `keep` (0 or 1) of each pair.
void dropMembers(Json::Value& value, int keep) {
    if (value.isArray()) {
        for (Json::Value& element : value) dropMembers(element, keep);
    }
    if (!value.isObject()) return;
    int index = 0;
    for (const std::string& name : value.getMemberNames()) {
        if (index++ % 2 != keep) {
            value.removeMember(name);
        } else {
            dropMembers(value[name], keep);
        }
    }
}

Json::Value withDataOfAnotherKind(Json::Value reply) {
    reply["data"] = "spoilt";
    return reply;
}

Json::Value withMembersMissing(Json::Value reply, int keep) {
    if (reply.isMember("data")) dropMembers(reply["data"], keep);
    return reply;
}

Json::Value otherScalar(const Json::Value& value) {
    if (value.isString()) return 7;
    if (value.isBool()) return "yes";
    if (value.isNull()) return 3.5;
    return "x" + value.asString();
}

/// Every number, text and flag of the data turns into another kind of scalar.
void swapScalars(Json::Value& value) {
    if (value.isObject() || value.isArray()) {
        for (Json::Value& element : value) swapScalars(element);
        return;
    }
    value = otherScalar(value);
}

/// Objects and arrays at that depth below the data turn into the other kind, or into a number.
void swapContainers(Json::Value& value, int depth) {
    if (!value.isObject() && !value.isArray()) return;
    if (depth > 0) {
        for (Json::Value& element : value) swapContainers(element, depth - 1);
        return;
    }
    if (value.isObject() && !value.empty()) {
        value = server::array({1, "two"});
    } else if (value.isArray() && !value.empty()) {
        value = server::object({{"0", 1}});
    } else {
        value = 1;
    }
}

Json::Value withScalarsSwapped(Json::Value reply) {
    for (const std::string& name : reply.getMemberNames()) {
        if (name != "cmd") swapScalars(reply[name]);
    }
    return reply;
}

Json::Value withContainersSwapped(Json::Value reply, int depth) {
    if (reply.isMember("data")) swapContainers(reply["data"], depth);
    return reply;
}

struct Spoiling {
    const char* name;
    Json::Value (*spoil)(const Json::Value& reply, int turn);
    bool refuses = false;   // Whether the reply says that the server refused the request.
    bool dataGone = false;  // Whether the reply says "done" without any data to show for it.
};

const std::array kSpoilings{
    Spoiling{"an error code", [](const Json::Value& reply, int turn) { return withError(reply, turn); }, true},
    Spoiling{"no data", [](const Json::Value& reply, int) { return withoutData(reply); }, false, true},
    Spoiling{"data of another kind", [](const Json::Value& reply, int) { return withDataOfAnotherKind(reply); }, false,
             true},
    Spoiling{"every other member missing", [](const Json::Value& reply, int) { return withMembersMissing(reply, 0); }},
    Spoiling{"the other members missing", [](const Json::Value& reply, int) { return withMembersMissing(reply, 1); }},
    Spoiling{"scalars of the wrong type", [](const Json::Value& reply, int) { return withScalarsSwapped(reply); }},
    Spoiling{"members of the wrong type",
             [](const Json::Value& reply, int) { return withContainersSwapped(reply, 1); }},
    Spoiling{"elements of the wrong type",
             [](const Json::Value& reply, int) { return withContainersSwapped(reply, 2); }},
};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

/// The requests that a screen or popup sends with the network-in-use flag set. It frees the flag again when the
/// reply's handler hands it a refresh code, whatever the code; a handler that hands it nothing, and frees nothing
/// itself, leaves it waiting for good.
constexpr std::array kWaitedFor{
    Command::AchievementReward,
    Command::ArenaList,
    Command::ArenaMatch,
    Command::ArenaRematch,
    Command::DayBossRespawn,
    Command::DayBossStart,
    Command::Equip,
    Command::IdunReward,
    Command::ItemEnchant,
    Command::JewellerReward,
    Command::LevelUp,
    Command::LevelUpReward,
    Command::MissionReward,
    Command::OpenBox,
    Command::QuestDiscard,
    Command::QuestGetFromItem,
    Command::QuestReward,
    Command::QuestStart,
    Command::RichKingRewardInfo,
    Command::ShopGacha,
    Command::ShopInvenUnlock,
    Command::ShopSell,
    Command::ShopUnitInvenUnlock,
    Command::TankSkillLevelUp,
    Command::Unequip,
    Command::UnitEnchant,
    Command::UseExpItem,
};

bool isWaitedFor(Command command) {
    return std::ranges::count(kWaitedFor, command) > 0;
}

/// The replies whose handlers rightly do without their data: one that says "done" without it is no refusal.
constexpr std::array kNeedNoData{
    Command::CreateUser,              // Only confirms; the login that follows brings the account.
    Command::SaveBucket,              // Only confirms the party that the game sent.
    Command::ItemUpgrade,             // Its alarms are all that it reads, and no screen sends it.
    Command::QuestDiscard,            // Its alarms too: the quest list that it asks for says whether the quest is gone.
    Command::TutorialComplete,        // Only its error is read.
    Command::WarfareSetDefenseUnits,  // The towers' decks are rebuilt from what the game sent.
    Command::WarfareResetHistoryBadge,    // Only its error is read.
    Command::FriendInfo,                  // Its box says the same whatever comes.
    Command::FriendSocialInvite,          // Only its error is read.
    Command::WorldBossRewardReceived,     // The lobby hears only whether it was received.
    Command::CheatWorldBossReset,         // A developer's reset only confirms.
    Command::CheatResetWarfarePlayCount,  // So too.
    Command::InappPurchaseReadyCancel,    // The cancel ends the purchase whatever it holds, with its failure code.
    Command::GuildModify,                 // Only confirms: the guild state that it asks for shows the change.
    Command::GuildMemberLeave,            // Only confirms: the player is out of the guild.
    Command::GuildMemberExpire,           // Its box names the member when it can; the guild state shows who is left.
};

bool needsNoData(Command command) {
    return std::ranges::count(kNeedNoData, command) > 0;
}

/// The requests that the local server cannot carry out, and why. Their handlers meet only the spoilt copies of a
/// refusal.
struct Unreachable {
    Command command;
    const char* reason;
};
constexpr std::array kNotCarriedOut{
    Unreachable{Command::BonusResource, "no request of the game sends it, so the local server has no rule for it"},
};

bool isNotCarriedOut(Command command) {
    return std::ranges::count(kNotCarriedOut, command, &Unreachable::command) > 0;
}

/// The replies that the server carried out but that the stand-in screen cannot take in, and why: their handlers need
/// a screen or a state that only the real sender has. Every other real reply must go through unrefused.
constexpr std::array kRefusedAway{
    Unreachable{Command::RichKingReward,
                "the prize is found among the wheel's, which the rich king's stall loads as it opens"},
    Unreachable{Command::SingleResult, "a stage's result is shown on its battle, and refused without one"},
    Unreachable{Command::BigBossStart, "the fight starts against the chapter boss chosen in its list"},
    Unreachable{Command::TempleResult, "a floor's result is shown on its battle, and refused without one"},
    Unreachable{Command::QuestResult, "a quest's result is shown on its battle, and refused without one"},
    Unreachable{Command::GuildRaidStart, "the raid starts against the boss that the raid lobby has chosen to attack"},
};

bool isRefusedAway(Command command) {
    return std::ranges::count(kRefusedAway, command, &Unreachable::command) > 0;
}

/// Whether a line logged says that reply `number` lacks what its handler needs.
bool saysLacking(const std::string& line, int number) {
    return line.find(fmt::format("reply {} lacks", number)) != std::string::npos;
}

/// The refresh codes by which a screen hears that its request came to nothing: each handler sends its own after an
/// error as after a reply without its data, in place of the refusal or beside it.
struct Ending {
    Command command;
    RefreshCode code;
};
constexpr std::array kFailureCodes{
    Ending{Command::Equip, RefreshCode::EquipmentChanged},  // Always sent: the hero redraws from what is owned.
    Ending{Command::Unequip, RefreshCode::EquipmentChanged},
    Ending{Command::CollectionRewardMaster, RefreshCode::CollectionRewardChecked},  // The hand-out goes on.
    Ending{Command::CollectionRewardUnitSet, RefreshCode::CollectionRewardChecked},
    Ending{Command::CollectionRewardItemSet, RefreshCode::CollectionRewardChecked},
    Ending{Command::BossLinkInfo, RefreshCode::BossLinkFailed},
    Ending{Command::UserVisitInfo, RefreshCode::ArenaChallengeFailed},
    Ending{Command::ArenaChallengeMatch, RefreshCode::ArenaChallengeFailed},
    Ending{Command::WarfareGetMyInfo, RefreshCode::SiegeInfoFailed},
    Ending{Command::GuildRaidStart, RefreshCode::GuildRaidStartFailed},
    Ending{Command::GuildRaidResult, RefreshCode::GuildRaidResult},  // The fight ends, earning nothing.
    Ending{Command::InappPurchaseVerifier, RefreshCode::PurchaseFailed},
};

bool isFailureCode(Command command, RefreshCode code) {
    return std::ranges::any_of(kFailureCodes,
                               [=](const Ending& ending) { return ending.command == command && ending.code == code; });
}

/// Whether the screen and popup that stand in for the sender are waiting on the reply now delivered.
bool g_waiting = false;

/// What the stand-ins heard of one reply: the refresh codes handed to them, and the commands refused.
struct Heard {
    std::vector<RefreshCode> codes;
    std::vector<Command> refused;
    bool freed = false;

    bool refuses(Command command) const { return std::ranges::count(refused, command) > 0; }
    /// The codes that would tell a screen that its request was carried out.
    std::string successCodes(Command command) const {
        std::vector<int> numbers;
        for (const RefreshCode code : codes) {
            if (!isFailureCode(command, code)) numbers.push_back(static_cast<int>(code));
        }
        return fmt::format("{}", fmt::join(numbers, ", "));
    }
};
Heard g_heard;

/// The codes that the popups' own coming and going sends, whatever the reply.
bool isOfTheBoxes(RefreshCode code) {
    return code == RefreshCode::PopupOpened || code == RefreshCode::QueuedPopupClosed;
}

void handOver(RefreshCode code) {
    if (isOfTheBoxes(code)) return;
    g_heard.codes.push_back(code);
    if (g_waiting) team().setNetworkUse(false);
}

void listenForRefusals() {
    engine::notifications::observe(&g_heard, kRequestRefused, [](const std::any& payload) {
        if (const auto* command = std::any_cast<Command>(&payload)) g_heard.refused.push_back(*command);
    });
}

class WaitingScreen : public SceneBase {
public:
    void initScene() override {}
    void update(float dt) override { PopupManager::sharedPopupManager()->update(dt); }
    void refreshScene(RefreshCode code, RefreshData*) override { handOver(code); }
};

class WaitingPopup : public PopupBaseWindow {
public:
    void initWindow() override {}
    void refreshPopup(RefreshCode code, RefreshData*) override { handOver(code); }
};

constexpr PopupType kWaitingPopup = PopupType::Debate;

constexpr int kWarrior = 110101011;
constexpr int kArcher = 110103011;
constexpr int kOtherWarrior = 110101012;
constexpr int kWarlord = 110101016;     // Of the highest tier, and so one to transcend.
constexpr int kShieldmaid = 110104011;  // Grown as far as her tier allows, and so one to promote.
constexpr int kWornSword = 160401111;
constexpr int kWornBoots = 160404111;
constexpr int kChest = 160701001;
constexpr int kTicket = 161006013;        // Any one piece of a tier.
constexpr int kOutfitTicket = 161006023;  // One class's whole outfit of a tier.
constexpr int kDraught = 160917001;       // A boost drunk at once.
constexpr int kAle = 161004001;           // Experience for a hero.
/// With the worn sword and boots, the rest of the first outfit that the collection book rewards.
constexpr std::array kOutfitPieces{160402111, 160403111, 160405111, 160406111};
constexpr int kRewardedLevel = 5;  // A level whose gift waits in the seeded account.
constexpr int kSkilledTankLevel = 20;
constexpr int kSweepTickets = 20;  // Enough for the war machine's first skill to grow.
constexpr int kBattlePoints = 50;  // Enough for every boss fight, the chapter boss's and the day boss's.
// Type codes of the global table.
constexpr int kHighestUnitLevelCode = 1;
constexpr int kHighestUnitEnchantCode = 4;
constexpr int kQuestToken = 161005001;
constexpr int kRune = 161005033;
constexpr int kHeimdallr = 110317101;  // A numen.
constexpr std::array kSessionStarters{Command::Login, Command::GetData};

constexpr const char* kFriend = "Bjorn";
constexpr const char* kStranger = "Sigrid";
constexpr const char* kSuitor = "Gunnar";          // Who has asked the player to be friends.
constexpr const char* kOpenGuild = "Iron Ravens";  // A guild of the server's own that anyone may join at once.
// Who ask to join every guild that a player founds.
constexpr const char* kFirstApplicant = "Ketil";
constexpr const char* kSecondApplicant = "Hrafn";
constexpr int kChapterBoss = 280201001;
constexpr int kChapterBossHp = 9000;
constexpr int kRaidOnTheBase = 1000;  // The number of the friend's siege, past those that the player's own ones take.

struct Recorded {
    Command command;
    Json::Value request;  // Its data.
    Json::Value reply;
};

/// What a request may ask for: the player's belongings, other players, table rows and earlier replies.
class Picks {
public:
    explicit Picks(Backstage& server) : m_server(server) {}

    std::string thing(int templateId, int nth = 0) {
        for (const server::Thing& owned : m_server.account().things) {
            if (owned.templateId == templateId && nth-- == 0) return owned.uniqueId;
        }
        return "none";
    }
    std::string tank() { return m_server.account().tank; }
    /// The numen table's row of the numen that goes into battle.
    int numen() {
        const server::Account account = m_server.account();
        const auto selected = std::ranges::find(account.things, account.numen, &server::Thing::uniqueId);
        return selected == account.things.end() ? 0 : rowWith("numen", {{"character_id", selected->templateId}});
    }
    std::string uuidOf(const char* name) {
        std::string uuid;
        m_server.service().edit([&](server::World& world) { uuid = world.findAccountByName(name)->uuid; });
        return uuid;
    }
    std::string me() { return m_server.account().uuid; }
    /// The id of the first row of the table that `fits`.
    int row(const std::string& table, const std::function<bool(const Json::Value&)>& fits) {
        int id = 0;
        m_server.service().edit([&](server::World& world) {
            for (const Json::Value& row : world.tables().rows(table)) {
                if (!id && fits(row)) id = row["id"].asInt();
            }
        });
        return id;
    }
    /// The first row of the table that `fits`, whole; null for none.
    Json::Value wholeRow(const std::string& table, const std::function<bool(const Json::Value&)>& fits) {
        Json::Value found;
        m_server.service().edit([&](server::World& world) {
            for (const Json::Value& row : world.tables().rows(table)) {
                if (found.isNull() && fits(row)) found = row;
            }
        });
        return found;
    }
    Json::Value rowById(const std::string& table, int id) {
        return wholeRow(table, [=](const Json::Value& row) { return row["id"].asInt() == id; });
    }
    int anyRow(const std::string& table) {
        return row(table, [](const Json::Value&) { return true; });
    }
    int rowWith(const std::string& table, std::initializer_list<std::pair<const char*, int>> wanted) {
        return row(table, [&](const Json::Value& row) {
            return std::ranges::all_of(wanted,
                                       [&](const auto& pair) { return row[pair.first].asInt() == pair.second; });
        });
    }
    /// A member of the data of the last reply recorded for that command, by a path such as "list.0.boss_uuid".
    Json::Value from(Command command, std::string_view path) {
        const auto recorded = std::ranges::find(m_recorded | std::views::reverse, command, &Recorded::command);
        if (recorded == (m_recorded | std::views::reverse).end()) return Json::nullValue;
        Json::Value value = recorded->reply["data"];
        for (const auto step : path | std::views::split('.')) {
            const std::string name(step.begin(), step.end());
            const bool index = !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
            value = index ? Json::Value(value[std::stoi(name)]) : Json::Value(value[name]);
        }
        return value;
    }
    std::string playKey() { return m_playKey; }
    /// The first series that a selection ticket offers.
    Json::Value seriesOf(int ticket) {
        const Json::Value offer = rowById("series_item", rowById("item", ticket)["series_item_id"].asInt());
        return rowById("series", offer["series1_id"].asInt());
    }

    void note(const Recorded& recorded) {
        // The data of the inventory lists is an array.
        const Json::Value& data = recorded.reply["data"];
        if (data.isObject() && data["play_key"].isString()) m_playKey = data["play_key"].asString();
        m_recorded.push_back(recorded);
    }

private:
    Backstage& m_server;
    std::string m_playKey;
    std::vector<Recorded> m_recorded;
};

struct Asking {
    Command command;
    Json::Value (*data)(Picks&);
};

using enum Command;
using server::array;
using server::object;

// The requests that need more than an empty object to be carried out, in the order in which they are sent: a battle's
// start before its result, and what spends or gives away belongings last.
// clang-format off
const std::vector<Asking> kAskings{
    {HeartInfo, [](Picks&) { return object({{"heart", 1}}); }},
    {InvenList2, [](Picks&) { return object({{"type", 1}, {"class", 1}}); }},
    {SaveBucket, [](Picks& p) { return array({p.thing(kWarrior), p.thing(kArcher), p.thing(kHeimdallr)}); }},
    {TutorialComplete, [](Picks&) { return object({{"tutorial_id", 1}, {"result", "E"}, {"skip_step", 0}}); }},
    {SetPushNotification, [](Picks&) { return object({{"option", 1}}); }},
    {UserVisitInfo, [](Picks& p) { return object({{"user_uuid", p.uuidOf(kFriend)}}); }},
    {FriendInfo, [](Picks& p) { return object({{"friend_uuid", p.uuidOf(kFriend)}}); }},
    {FriendRequest, [](Picks& p) { return object({{"friend_uuid", p.uuidOf(kStranger)}}); }},
    {FriendResponse, [](Picks& p) { return object({{"friend_uuid", p.uuidOf(kSuitor)}, {"response", "Y"}}); }},
    {FriendPresentSend, [](Picks& p) { return object({{"friend_uuid", p.uuidOf(kFriend)}}); }},
    {WarfareGetRankInfo, [](Picks&) { return object({{"list_type", "ALL"}}); }},
    {ArenaList, [](Picks&) { return object({{"list_type", "ALL"}}); }},
    {ShopMagicInfo, [](Picks&) { return object({{"shop_type", 1000}}); }},
    {ShopMagicRefresh, [](Picks&) { return object({{"shop_type", 1000}}); }},
    {ShopMagicBuy, [](Picks& p) { return object({{"shoptemplateid", p.from(ShopMagicRefresh, "display.0.magic_id")}}); }},
    {ShopPackageInfo, [](Picks& p) { return object({{"packageid", p.anyRow("package")}}); }},
    {ShopGacha, [](Picks& p) { return object({{"shoptemplateid", p.rowWith("shop", {{"group_id", 1}, {"buy_type", 2}, {"enable", 1}})}}); }},
    {ShopBuy1, [](Picks& p) { return object({{"shoptemplateid", p.rowWith("shop", {{"group_id", 5}, {"buy_type", 2}, {"enable", 1}})}}); }},
    {ShopBuy3, [](Picks& p) { return object({{"shoptemplateid", p.rowWith("shop", {{"type", 4}, {"class", 2}, {"enable", 1}})}, {"nick_name", "Astrid the Bold"}}); }},
    {InappPurchaseReady, [](Picks& p) { return object({{"product_id", p.rowWith("shop", {{"buy_type", 3}, {"enable", 1}})}}); }},
    {InappPurchaseReadyCancel, [](Picks& p) { return object({{"tid", p.from(InappPurchaseReady, "tid")}}); }},
    {InappPurchaseReady, [](Picks& p) { return object({{"product_id", p.rowWith("shop", {{"buy_type", 3}, {"enable", 1}})}}); }},
    {InappPurchaseVerifier, [](Picks& p) { const std::string tid = p.from(InappPurchaseReady, "tid").asString(); const server::Receipt receipt = server::makeReceipt(p.rowById("shop", p.from(InappPurchaseReady, "product_id").asInt())["google_inapp_id"].asString(), tid); return object({{"receiptData", object({{"TID", tid}, {"receipt", object({{"data", receipt.data}, {"signature", receipt.signature}})}})}}); }},
    {SingleStart, [](Picks&) { return object({{"stage", 3}, {"isAutoPlay", false}}); }},
    {CallNumen, [](Picks& p) { return object({{"template_id", p.numen()}}); }},
    {SingleResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"stage", 3}, {"gain_gold", 9}, {"is_win", true}}); }},
    {PlusReward, [](Picks&) { return object({{"is_getAll", true}}); }},
    {ArenaMatch, [](Picks&) { return object(); }},
    {ArenaRematch, [](Picks&) { return object(); }},
    {ArenaStart, [](Picks&) { return object(); }},
    {ArenaResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"result", "win"}, {"keep_relay_win", false}}); }},
    {ArenaEncounterMatch, [](Picks&) { return object(); }},
    {ArenaEncounterStart, [](Picks&) { return object(); }},
    {ArenaEncounterResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"result", "win"}}); }},
    {ArenaChallengeMatch, [](Picks& p) { return object({{"enemy_uuid", p.uuidOf(kFriend)}}); }},
    // The other branches of the same rules: a loss, the friends' standings, a search that finds no guild, a page past
    // the last. Their replies lack members that a win or a find has, and must be taken all the same.
    {ArenaMatch, [](Picks&) { return object(); }},
    {ArenaStart, [](Picks&) { return object(); }},
    {ArenaResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"result", "lose"}, {"keep_relay_win", false}}); }},
    {ArenaEncounterMatch, [](Picks&) { return object(); }},
    {ArenaEncounterStart, [](Picks&) { return object(); }},
    {ArenaEncounterResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"result", "lose"}}); }},
    {WorldBossList, [](Picks&) { return object({{"list_type", "FRIEND"}}); }},
    {WarfareMatch, [](Picks&) { return object(); }},
    {WarfareStart, [](Picks& p) { return object({{"deck_number", 1}, {"is_revenge", false}, {"enemy_uuid", p.from(WarfareMatch, "uuid")}}); }},
    {WarfareResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"is_win", true}, {"enemy_uuid", p.from(WarfareMatch, "uuid")}, {"replay", ReplayRecord::write(PlayData{}, MultiEnemyInfo{})}}); }},
    {WarfareMatch, [](Picks&) { return object(); }},
    {WarfareStart, [](Picks& p) { return object({{"deck_number", 1}, {"is_revenge", false}, {"enemy_uuid", p.from(WarfareMatch, "uuid")}}); }},
    {WarfareResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"is_win", false}, {"enemy_uuid", p.from(WarfareMatch, "uuid")}, {"replay", ReplayRecord::write(PlayData{}, MultiEnemyInfo{})}}); }},
    {WarfareGetRankInfo, [](Picks&) { return object({{"list_type", "FRIEND"}}); }},
    {ArenaList, [](Picks&) { return object({{"list_type", "FRIEND"}}); }},
    {WarfareGetMyInfo, [](Picks&) { return object(); }},
    {WarfareRevenge, [](Picks&) { return object({{"idx", kRaidOnTheBase}}); }},
    // The player's own siege, which the log lists after the friend's.
    {WarfareReplayData, [](Picks& p) { return object({{"replay_key", p.from(WarfareGetMyInfo, "log_list.1.replay_key")}}); }},
    {WarfareTowerUpgrade, [](Picks& p) { return object({{"tower_id", p.from(WarfareGetDecksInfo, "defense_unit_data.0.tower_id")}}); }},
    {BigBossStart, [](Picks& p) { return object({{"bigboss_uuid", p.from(BigBossList, "list.0.bigboss_uuid")}}); }},
    {BigBossResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"bigboss_uuid", p.from(BigBossList, "list.0.bigboss_uuid")}, {"damage", 7}, {"gaingold", 9}}); }},
    {DayBossStart, [](Picks& p) { return object({{"boss_id", p.from(DayBossList, "day_boss_list.0.boss_id")}, {"day_number", p.from(DayBossList, "current_week")}}); }},
    {DayBossResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"boss_id", p.from(DayBossList, "day_boss_list.0.boss_id")}, {"is_win", true}, {"damage", 7}, {"gain_gold", 9}}); }},
    {DayBossRespawn, [](Picks& p) { return object({{"boss_id", p.from(DayBossList, "day_boss_list.0.boss_id")}}); }},
    {WorldBossStart, [](Picks&) { return object(); }},
    {WorldBossResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"point", 7}, {"gain_gold", 9}}); }},
    {TempleStart, [](Picks&) { return object({{"class", 1}, {"kind", 1}}); }},
    {TempleResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"class", 1}, {"kind", 1}, {"is_win", true}, {"gain_gold", 9}}); }},
    {TempleRecharge, [](Picks&) { return object({{"class", 1}, {"kind", 1}}); }},
    {TempleSweep, [](Picks&) { return object({{"class", 1}, {"kind", 1}, {"round", 1}}); }},
    {TempleSweepPlusReward, [](Picks&) { return object({{"is_first", true}}); }},
    {QuestGetFromItem, [](Picks& p) { return object({{"iid", p.thing(kQuestToken)}}); }},
    {QuestGetFromItem, [](Picks& p) { return object({{"iid", p.thing(kQuestToken)}}); }},  // One to finish, one to give up.
    {QuestList, [](Picks&) { return object(); }},
    {QuestStart, [](Picks& p) { return object({{"quest_id", p.from(QuestList, "quests.0.quest_id")}, {"heart", 1}, {"friend_uuid", ""}}); }},
    {QuestResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"quest_id", p.from(QuestList, "quests.0.quest_id")}, {"gain_gold", 9}, {"is_win", true}}); }},
    {QuestReward, [](Picks& p) { return object({{"quest_id", p.from(QuestList, "quests.0.quest_id")}}); }},
    {QuestDiscard, [](Picks& p) { return object({{"quest_id", p.from(QuestList, "quests.1.quest_id")}}); }},
    {AchievementReward, [](Picks& p) { const Json::Value first = p.wholeRow("achievement", [](const Json::Value& row) { return row["grade"] == 0 && row["kind"] == static_cast<int>(server::Deed::PlayerLevel) && row["count"].asInt() <= 40; }); return object({{"achievement_id", first["id"]}, {"group_id", first["group_id"]}, {"grade", first["grade"]}}); }},
    {MissionReward, [](Picks& p) { return object({{"mission_id", p.from(MissionList, "missions.0.mission_id")}}); }},
    {AdventureReward, [](Picks&) { return object({{"grade", 0}}); }},
    {LevelUpReward, [](Picks& p) { return object({{"reward_id", p.wholeRow("user_level", [](const Json::Value& row) { return row["type"] == kRewardedLevel; })["reward_item_id"].asString()}}); }},
    {UseCoupon, [](Picks&) { return object({{"coupon_string", "NINEREALMS"}, {"world", 1}}); }},
    {CollectionRewardMaster, [](Picks&) { return object({{"template_id", kWarrior}}); }},
    {CollectionRewardUnitSet, [](Picks& p) { return object({{"template_id", p.row("collection", [](const Json::Value& row) { return row["template2_id"] == kShieldmaid; })}}); }},
    {CollectionRewardItemSet, [](Picks& p) { return object({{"template_id", p.row("collection", [](const Json::Value& row) { return row["template1_id"] == kWornSword; })}}); }},
    {ChatWriteGlobal, [](Picks&) { return object({{"text", "hail"}}); }},
    {ChatChangeChannel, [](Picks&) { return object({{"channel", 2}}); }},
    {GuildSearch, [](Picks&) { return object({{"guild_name", kOpenGuild}}); }},
    {GuildJoin, [](Picks& p) { return object({{"guild_uuid", p.from(GuildSearch, "guild_info.guild_uuid")}}); }},
    {GuildMemberLeave, [](Picks&) { return object(); }},
    {GuildCheckOverlap, [](Picks&) { return object({{"guild_name", "Ravens"}}); }},
    {GuildCreate, [](Picks& p) { return object({{"guild_name", "Ravens"}, {"guild_intro", "hail"}, {"guild_icon_b", p.rowWith("emblem", {{"type", 1}})}, {"guild_icon_f", p.rowWith("emblem", {{"type", 2}})}, {"guild_option_freeJoin", true}}); }},
    {GuildMyInfo, [](Picks&) { return object(); }},
    {GuildInfo, [](Picks& p) { return object({{"guild_uuid", p.from(GuildMyInfo, "guild_uuid")}}); }},
    {GuildSearch, [](Picks&) { return object({{"guild_name", "Ravens"}}); }},
    {GuildSearch, [](Picks&) { return object({{"guild_name", "Nobody Rides Here"}}); }},
    {GuildList, [](Picks&) { return object({{"is_weekly", true}, {"page", 9}}); }},
    {GuildModify, [](Picks& p) { return object({{"guild_intro", "hail again"}, {"guild_icon_f", p.rowWith("emblem", {{"type", 2}})}, {"guild_icon_b", p.rowWith("emblem", {{"type", 1}})}, {"guild_option_freeJoin", false}}); }},
    {GuildJoinList, [](Picks&) { return object(); }},
    {GuildJoinResult, [](Picks& p) { return object({{"user_uuid", p.uuidOf(kFirstApplicant)}, {"approval", true}}); }},
    {GuildJoinResult, [](Picks& p) { return object({{"user_uuid", p.uuidOf(kSecondApplicant)}, {"approval", true}}); }},
    {GuildBuyActiveBuff, [](Picks& p) { return object({{"active_buff", p.wholeRow("guild", [](const Json::Value& row) { return row["type"] == 1; })["active_buff"]}}); }},
    {ChatWriteGuild, [](Picks&) { return object({{"text", "hail"}}); }},
    {GuildRaidList, [](Picks&) { return object(); }},
    {GuildRaidLog, [](Picks& p) { return object({{"boss_uuid", p.from(GuildRaidList, "guild_boss_list.0.boss_uuid")}}); }},
    {GuildRaidStart, [](Picks& p) { return object({{"boss_uuid", p.from(GuildRaidList, "guild_boss_list.0.boss_uuid")}, {"deck_number", 1}}); }},
    // The whole of its HP, so that the master may bring it back.
    {GuildRaidResult, [](Picks& p) { return object({{"play_key", p.playKey()}, {"boss_uuid", p.from(GuildRaidList, "guild_boss_list.0.boss_uuid")}, {"damage", p.from(GuildRaidStart, "cur_hp")}, {"gain_gold", 9}}); }},
    {GuildRaidRespawn, [](Picks& p) { return object({{"boss_uuid", p.from(GuildRaidList, "guild_boss_list.0.boss_uuid")}}); }},
    {GuildMemberExpire, [](Picks& p) { return object({{"user_uuid", p.uuidOf(kSecondApplicant)}}); }},
    // The guild goes to its other member; its former master leaves and founds one of her own, to disband it.
    {GuildMasterChange, [](Picks& p) { return object({{"user_uuid", p.uuidOf(kFirstApplicant)}}); }},
    {GuildMemberLeave, [](Picks&) { return object(); }},
    {GuildCreate, [](Picks& p) { return object({{"guild_name", "Crows"}, {"guild_intro", "hail"}, {"guild_icon_b", p.rowWith("emblem", {{"type", 1}})}, {"guild_icon_f", p.rowWith("emblem", {{"type", 2}})}, {"guild_option_freeJoin", true}}); }},
    {GuildDestroy, [](Picks& p) { return object({{"guild_uuid", p.from(GuildCreate, "guild_uuid")}}); }},
    {CheatSetStage, [](Picks&) { return object({{"stage", 30}}); }},
    {CheatSetLevel, [](Picks&) { return object({{"level", 40}}); }},
    {CheatUnitGet, [](Picks&) { return object({{"template_id", kArcher}, {"count", 1}}); }},
    {CheatGetItem, [](Picks&) { return object({{"template_id", kWornSword}, {"count", 1}}); }},
    {CheatUnitLevelUp, [](Picks& p) { return object({{"unique_id", p.thing(kWarrior)}, {"level", 10}}); }},
    {CheatUnitEnchant, [](Picks& p) { return object({{"unique_id", p.thing(kWarrior)}, {"enchant", 2}}); }},
    {CheatItemEnchant, [](Picks& p) { return object({{"unique_id", p.thing(kWornSword)}, {"enchant", 2}}); }},
    {CheatTemple, [](Picks&) { return object({{"floor", 1}}); }},
    {CheatGold, [](Picks&) { return object({{"gold", 5}}); }},
    {CheatDiamond, [](Picks&) { return object({{"diamond", 5}}); }},
    {CheatHonorPoint, [](Picks&) { return object({{"honor_point", 5}}); }},
    {CheatFriendPoint, [](Picks&) { return object({{"friend_point", 5}}); }},
    {CheatGuildPoint, [](Picks&) { return object({{"guild_point", 5}}); }},
    {CheatAddHeart, [](Picks&) { return object({{"heart", 5}}); }},
    {CheatAddBattlePoint, [](Picks&) { return object({{"battle_point", 5}}); }},
    {CheatAddSweepTicket, [](Picks&) { return object({{"count", 5}}); }},
    {CheatMailItem, [](Picks& p) { return object({{"recv_uuid", p.me()}, {"template_id", kWornSword}, {"count", 1}, {"ment", "hail"}}); }},
    {MailList, [](Picks&) { return object({{"last_mail", 0}}); }},
    {MailReward, [](Picks& p) { return object({{"list", array({p.from(MailList, "list.0.mail_id")})}}); }},
    {CheatQuest, [](Picks& p) { return object({{"quest_id", p.anyRow("quest")}}); }},
    {CheatSetEncounter, [](Picks&) { return object({{"encount", 1}}); }},
    {CheatWarfarePoint, [](Picks&) { return object({{"warfarepoint", 5}}); }},
    {CheatVipLevel, [](Picks&) { return object({{"vip_level", 1}}); }},
    {CheatSiegeUser, [](Picks&) { return object({{"name", kFriend}}); }},
    {CheatGetCollection, [](Picks& p) { return object({{"collection_id", p.anyRow("collection")}}); }},
    {Manufacture, [](Picks& p) { return object({{"template_id", p.anyRow("manufacture")}}); }},
    {SoulstoneMake, [](Picks& p) { return object({{"combine_id", std::to_string(p.anyRow("character_combine"))}}); }},
    {OpenBox, [](Picks& p) { return object({{"unique_id", p.thing(kChest)}}); }},
    {UseSingleSelectionItem, [](Picks& p) { const Json::Value series = p.seriesOf(kTicket); return object({{"ticket_uuid", p.thing(kTicket)}, {"series_id", series["id"]}, {"unit_id", series["template1_id"]}}); }},
    {UseSetSelectionItem, [](Picks& p) { return object({{"ticket_uuid", p.thing(kOutfitTicket)}, {"series_id", p.seriesOf(kOutfitTicket)["id"]}}); }},
    {UseBuffItem, [](Picks& p) { return object({{"item_uuid", p.thing(kDraught)}}); }},
    {UseExpItem, [](Picks& p) { return object({{"unit", p.thing(kWarrior)}, {"materials", array({p.thing(kAle)})}}); }},
    {Equip, [](Picks& p) { return object({{"unique_id", array({p.thing(kWarrior), p.thing(kWornSword)})}, {"slot_no", 1}}); }},
    {Unequip, [](Picks& p) { return object({{"unit_uuid", p.thing(kWarrior)}, {"item_uuid", array({p.thing(kWornSword)})}}); }},
    {LevelUp, [](Picks& p) { return object({{"unique_id", p.tank()}}); }},
    {TankSkillLevelUp, [](Picks& p) { return object({{"unique_id", p.tank()}, {"slot_no", 0}}); }},
    {ItemEnchant, [](Picks& p) { return object({{"unique_id", p.thing(kWornSword)}, {"materials", array({p.thing(kWornSword, 1)})}}); }},
    {UnitEnchant, [](Picks& p) { return object({{"unique_id", p.thing(kWarrior)}, {"materials", array({p.thing(kWarrior, 1)})}}); }},
    {UnitUpgrade, [](Picks& p) { return object({{"unique_id", p.thing(kShieldmaid)}, {"materials", array({p.thing(kShieldmaid, 1)})}}); }},
    {UnitTranscendence, [](Picks& p) { return object({{"unique_id", array({p.thing(kWarlord), p.thing(kWarlord, 1)})}}); }},
    {ShopSell, [](Picks& p) { return object({{"unique_id", array({p.thing(kWornBoots)})}}); }},
    {SaveDeck, [](Picks& p) { const Json::Value party = array({p.thing(kWarrior), "", p.thing(kArcher), "", "", "", ""}); return object({{"deck_type", NetworkManager::kPartySet}, {"main_deck_no", 1}, {"decks", array({party, party, party})}}); }},
    {ArenaSetDeck, [](Picks& p) { return object({{"deck_arena", array({p.thing(kWarrior), p.thing(kArcher)})}}); }},
    {WarfareSetDefenseUnits, [](Picks&) { return object({{"defense_data", array()}}); }},
    {ItemUpgrade, [](Picks& p) { return object({{"unique_id", p.thing(kWornSword)}}); }},
    {FriendSocialInviteReward, [](Picks&) { return object({{"invite_count", 1}}); }},
    {CheckPlatformUser, [](Picks&) { return object({{"platform", "GS"}, {"platform_id", "device-of-Astrid"}}); }},
    {AddPlatform, [](Picks& p) { return object({{"platform", "FB"}, {"platform_id", "fb-astrid"}, {"accountUUID", p.me()}}); }},
    {CreateUser, [](Picks&) { return object({{"platform", "GS"}, {"platform_id", "device-of-Ylva"}, {"name", "Ylva"}}); }},
    {FriendDelete, [](Picks& p) { return object({{"friend_uuid", p.uuidOf(kFriend)}}); }},
    {CheatInvenClear, [](Picks&) { return object(); }},
    {UnregAttention, [](Picks&) { return object(); }},
    {UnregLast, [](Picks& p) { return object({{"action_key", p.from(UnregAttention, "action_key")}}); }},
    // The player's account is gone by now, and the friend's is there to log in to.
    {Login, [](Picks&) { return object({{"platform", "GS"}, {"platform_id", fmt::format("device-of-{}", kFriend)}, {"name", kFriend}}); }},
};
// clang-format on

class Replies {
public:
    Replies(Backstage& server, const Player& player) : m_server(server), m_player(player) {}

    Recorded record(Command command, const Json::Value& data) {
        const std::string packet = NetworkManager::sharedNetworkManager()->makePacket(command, data);
        const server::Answer answer = m_server.service().answer(packet);
        return {command, data, server::parseJson(answer.text.value_or("{}"))};
    }

    /// Hands the game this reply to its request, and answers what the stand-ins heard of it.
    Heard deliver(const Recorded& recorded, const Json::Value& reply, bool networkInUse) {
        m_player.open(kWaitingPopup);
        g_waiting = isWaitedFor(recorded.command);
        team().setNetworkUse(networkInUse);
        g_heard = {};
        m_server.arrange(recorded.command, {.text = server::toText(reply)});
        const std::size_t sentBefore = m_server.requests(recorded.command).size();
        sendRequest(recorded.command, recorded.request);
        m_player.settle();
        // The reply before may have left the game unable to reach its server at all.
        EXPECT_GT(m_server.requests(recorded.command).size(), sentBefore) << "the request goes nowhere";
        m_player.wait(kAfterwards);
        m_player.settle();
        g_heard.freed = !team().isNetworkUse();
        g_waiting = false;
        EXPECT_FALSE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << "the wait indicator stays up";
        Heard heard = std::move(g_heard);
        clearUp();
        return heard;
    }

    void clearUp() {
        PopupManager::sharedPopupManager()->releaseAllPopup();
        NetworkPopupManager::getInstance()->showPopup(PopupType::None, "");
        if (m_player.scene() != kBlankScene) m_player.goTo(kBlankScene);
        team().setNetworkUse(false);
        m_player.settle();
    }

private:
    Backstage& m_server;
    const Player& m_player;
};

/// Grows the first of a template as far as `grow` takes it.
void growFirst(server::Account& account, int templateId, const std::function<void(server::Thing&)>& grow) {
    grow(*std::ranges::find(account.things, templateId, &server::Thing::templateId));
}

void seedRichAccount(server::World& world, server::Account& account) {
    server::allowCheats(account);
    server::Inventory inventory(world, account);
    for (const int templateId :
         {kWarrior,    kWarrior,    kWarrior,    kArcher,     kOtherWarrior, kOtherWarrior, kWarlord, kWarlord,
          kShieldmaid, kShieldmaid, kWornSword,  kWornSword,  kWornBoots,    kChest,        kTicket,  kOutfitTicket,
          kDraught,    kAle,        kQuestToken, kQuestToken, kRune,         kHeimdallr}) {
        inventory.grant(templateId);
    }
    for (const int piece : kOutfitPieces) inventory.grant(piece);
    server::Tables& tables = world.tables();
    growFirst(account, kShieldmaid, [&](server::Thing& hero) {
        hero.level = tables.globalInt(kHighestUnitLevelCode);
        hero.enchantLevel = tables.globalInt(kHighestUnitEnchantCode);
    });
    std::ranges::find(account.things, account.tank, &server::Thing::uniqueId)->level = kSkilledTankLevel;
    // What the forge's first recipe and the altar's first row take.
    const Json::Value& recipe = tables.rows("manufacture")[0];
    for (int material = 1; material <= 3; ++material) {
        const std::string key = fmt::format("material_item0{}_", material);
        if (recipe[key + "id"].asInt() > 0) inventory.grant(recipe[key + "id"].asInt(), recipe[key + "count"].asInt());
    }
    const Json::Value& combination = tables.rows("character_combine")[0];
    inventory.grant(combination["need_item_id"].asInt(), combination["need_item_count"].asInt());
    account.sections["level_rewards"].append(server::object({{"level", kRewardedLevel}}));
    account.resources[server::Resource::SweepTicket] = kSweepTickets;
    account.resources[server::Resource::BattlePoint] = kBattlePoints;
    account.sections["chapter_bosses"].append(server::object({{"bigboss_uuid", "found-on-the-way"},
                                                              {"template_id", kChapterBoss},
                                                              {"cur_hp", kChapterBossHp},
                                                              {"max_hp", kChapterBossHp},
                                                              {"end_time", world.now() + server::kHour}}));
}

/// The friend is a friend already, and has besieged the player's base an hour ago; the suitor has asked to be one.
void befriend(server::World& world, server::Account& account) {
    server::Account& other = *world.findAccountByName(kFriend);
    account.sections["friends"].append(other.uuid);
    other.sections["friends"].append(account.uuid);
    account.sections["friend_requests"].append(world.findAccountByName(kSuitor)->uuid);
    // An arena team, so that the friend can be challenged.
    server::Inventory inventory(world, other);
    other.sections["arena_deck"].append(inventory.grant(kWarrior)[0]["unique_id"]);
    // As the siege's result files it on the defender's side: not yet avenged.
    const Json::Value raid = server::object({{"idx", kRaidOnTheBase},
                                             {"attacker_uuid", other.uuid},
                                             {"attacker_name", other.name},
                                             {"attacker_level", other.level},
                                             {"defender_uuid", account.uuid},
                                             {"defender_name", account.name},
                                             {"defender_level", account.level},
                                             {"reg_date", world.now() - server::kHour},
                                             {"read_date", 0},
                                             {"is_win", true},
                                             {"type", false},
                                             {"changed_warfarepoint", 14},
                                             {"changed_honorpoint", 0}});
    server::siegeOf(account)["log"].append(raid);
    server::siegeOf(account)["history"].append(raid);
    server::siegeOf(other)["log"].append(raid);
}

TEST_F(FaultsJourney, NoSpoiltReplyCrashesTheGameOrLeavesItWaiting) {
    const Player player =
        logIn({.level = 40, .stage = 30, .gold = 1'000'000, .diamonds = 100'000, .more = seedRichAccount});
    server().addAccount({.name = kFriend, .level = 30, .stage = 20});
    server().addAccount({.name = kStranger, .level = 30, .stage = 20});
    server().addAccount({.name = kSuitor, .level = 30, .stage = 20});
    server().edit(befriend);
    standIns().screens<WaitingScreen>({kBlankScene});
    standIns().popups<WaitingPopup>({kWaitingPopup});
    player.goTo(SceneType::Loading);
    player.goTo(kBlankScene);
    listenForRefusals();
    Replies replies(server(), player);
    Picks picks(server());

    const std::vector<int> numbers = handledReplyNumbers();
    for (const Command command : kWaitedFor) {
        EXPECT_TRUE(std::ranges::count(numbers, replyNumber(command)))
            << static_cast<int>(command) << " has no handler";
    }
    const auto asked = [](int number) {
        return std::ranges::any_of(kAskings,
                                   [=](const Asking& asking) { return replyNumber(asking.command) == number; });
    };
    std::vector<Recorded> recorded;
    for (const int number : numbers) {
        if (asked(number)) continue;
        recorded.push_back(replies.record(Command{number - 1}, Json::objectValue));
        picks.note(recorded.back());
    }
    for (const Asking& asking : kAskings) {
        if (!std::ranges::count(numbers, replyNumber(asking.command))) continue;
        recorded.push_back(replies.record(asking.command, asking.data(picks)));
        picks.note(recorded.back());
    }
    for (const Recorded& real : recorded) {
        EXPECT_EQ(real.reply["error"] != 0, isNotCarriedOut(real.command))
            << "reply " << static_cast<int>(real.command) + 1 << ", error " << real.reply["error"];
    }
    int cases = 0;
    int turn = 0;
    // What a spoilt reply may rightly cause: the checks on its data, and the names of things that do not exist.
    int assertions = 0;
    std::vector<Command> refusedAway;
    for (const Recorded& real : recorded) {
        ++turn;
        SCOPED_TRACE(fmt::format("reply {}", static_cast<int>(real.command) + 1));
        // A handler that frees the network after its real reply must free it after any other. Those that start a
        // session free it as the session begins, and no screen waits on them.
        for (const auto& [level, line] : takeLog()) assertions += level == engine::LogLevel::Assertion ? 1 : 0;
        const Heard asItCame = replies.deliver(real, real.reply, true);
        const bool freesTheFlag = asItCame.freed;
        // A reply that the server carried out is taken as it came: no refusal, no line that it lacks anything.
        const int number = static_cast<int>(real.command) + 1;
        bool lacks = false;
        for (const auto& [level, line] : takeLog()) {
            assertions += level == engine::LogLevel::Assertion ? 1 : 0;
            if (saysLacking(line, number)) {
                lacks = true;
                if (!isRefusedAway(real.command)) ADD_FAILURE() << "a good reply is read as lacking: " << line;
            }
        }
        if (real.reply["error"] == 0 && (lacks || asItCame.refuses(real.command))) {
            refusedAway.push_back(real.command);
            EXPECT_TRUE(isRefusedAway(real.command)) << "the reply carried out by the server is refused";
        }
        const bool ownsTheFlag = freesTheFlag && !std::ranges::count(kSessionStarters, real.command);
        const bool carriesData = real.reply["error"] == 0 && !real.reply["data"].isNull();
        for (const Spoiling& spoiling : kSpoilings) {
            SCOPED_TRACE(spoiling.name);
            // A refusal always reaches the screen that waits on it, whatever the screen had chosen.
            const bool mustFree = ownsTheFlag || (spoiling.refuses && isWaitedFor(real.command));
            const Heard heard = replies.deliver(real, spoiling.spoil(real.reply, turn), mustFree);
            EXPECT_TRUE(heard.freed) << "the network-in-use flag stays set";
            if (spoiling.refuses) {
                EXPECT_TRUE(heard.refuses(real.command) || !heard.codes.empty()) << "no screen hears of the refusal";
            }
            if (spoiling.dataGone && carriesData && !needsNoData(real.command)) {
                EXPECT_TRUE(heard.refuses(real.command)) << "the reply without its data is no refusal";
                EXPECT_EQ(heard.successCodes(real.command), "") << "a refresh code over what the player had before";
            }
            ++cases;
        }
    }
    const int carriedOut = static_cast<int>(
        std::ranges::count_if(recorded, [](const Recorded& real) { return real.reply["error"] == 0; }));
    for (const Unreachable& listed : kRefusedAway) {
        EXPECT_TRUE(std::ranges::count(refusedAway, listed.command))
            << "reply " << static_cast<int>(listed.command) + 1 << " is taken in after all: no longer one to list";
    }
    for (const auto& [level, line] : takeLog()) assertions += level == engine::LogLevel::Assertion ? 1 : 0;
    engine::notifications::removeAll(&g_heard);
    fmt::print("{} reply numbers, {} of them carried out by the server; {} spoilt replies; {} logged checks\n",
               recorded.size(), carriedOut, cases, assertions);
}

}  // namespace
