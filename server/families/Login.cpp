// From the title screen into the game: the server list, account creation, the login and the game data.
#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

// Takes a player from the server list to a running session. The list, account creation and login
// identify the player by the platform login in the request, as there is no session yet. The login
// names the account if needed, makes it the call's sender, issues a session key and answers with
// the full game data, which GetData can ask for again. That data starts from blank defaults, is
// filled from the account, and is completed last by the other families' hooks.
constexpr int kServerId = 1;
// Also the base of the head count shown for a realm, which is worked out and not counted: 45
// percent busy gives 1000 * 45 / 100 = 450.
constexpr int kServerCapacity = 1000;

// The defaults describe an open realm that is neither busy nor new, so an entry of kRealms spells
// out only what differs.
struct Realm {
    int id;
    const char* name;
    int busyPercent = 0;
    bool alive = true;
    bool isNew = false;
};

// The open realms are doors to the one world that is kept here. They share its id, as the game would otherwise clear
// its files on going from one to the other.
constexpr std::array kRealms{
    Realm{.id = kServerId, .name = "Midgard", .busyPercent = 10, .isNew = true},
    Realm{.id = kServerId, .name = "Vanaheim", .busyPercent = 45},
    Realm{.id = 2, .name = "Asgard", .busyPercent = 100},
    Realm{.id = 3, .name = "Niflheim", .alive = false},
};

constexpr int kStartingGold = 2000;
constexpr int kStartingDiamonds = 100;

// The size has to match the list. With an entry too few, the last pair would hold a null key,
// which addResources would use to index the reply.
constexpr std::array<std::pair<const char*, Resource>, 11> kResourceKeys{{
    {"gold", Resource::Gold},
    {"diamond", Resource::Diamond},
    {"heart", Resource::Heart},
    {"trophy", Resource::Trophy},
    {"key", Resource::Key},
    {"battlepoint", Resource::BattlePoint},
    {"friendpoint", Resource::FriendPoint},
    {"honorpoint", Resource::HonorPoint},
    {"arenapoint", Resource::ArenaPoint},
    {"guild_point", Resource::GuildPoint},
    {"sweep_ticket", Resource::SweepTicket},
}};

// These go out twice: the time of the next regeneration under the key given here, and the wallet's
// entry in "resources".
constexpr std::array<std::pair<const char*, Resource>, 3> kRegenerationKeys{{
    {"heart_stime", Resource::Heart},
    {"battlepoint_stime", Resource::BattlePoint},
    {"arenapoint_stime", Resource::ArenaPoint},
}};

// The server list names the platform under another key than the other commands do, hence the
// parameter.
Login loginOf(const Json::Value& request, const char* platformKey = "platform") {
    return {request[platformKey].asString(), request["platform_id"].asString()};
}

/// Whoever may enter a realm finds the same character there.
Json::Value describe(const Realm& realm, Call& call) {
    const Endpoints& here = call.world.endpoints();
    Json::Value server = object({
        {"ID", realm.id},
        {"NAME", realm.name},
        {"ALIVE", realm.alive},
        {"NEW_MARK", realm.isNew},
        {"HOST", here.address},
        {"PORT", here.gamePort},
        {"BUSY_RATE", realm.busyPercent},
        {"LIMIT_USERS", kServerCapacity},
        {"ENTRY_USERS", kServerCapacity * realm.busyPercent / 100},
    });
    const Account* account = call.world.findAccount(loginOf(call.request, "platform_type"));
    if (account && realm.id == kServerId) {
        server["USER_NAME"] = account->name;
        // An account has no name between its creation and its first login, and is listed with
        // level 0 until then.
        server["USER_LEVEL"] = account->name.empty() ? 0 : account->level;
        server["LAST_LOGIN_TIME"] = account->lastLogin;
    }
    return server;
}

void listServers(Call& call) {
    const Endpoints& here = call.world.endpoints();
    Json::Value servers;
    // Numbered from "1" in the order of kRealms. The realm's id could not serve as the key,
    // because two realms share one and the second would replace the first.
    for (const Realm& realm : kRealms) servers[std::to_string(servers.size() + 1)] = describe(realm, call);
    call.reply["local"] = object({
        {"name", "The Nine Realms"},
        {"regionId", 1},
        {"forum", object({{"host", here.address}, {"port", here.webPort}})},
        {"serverList", servers},
    });
}

void createUser(Call& call) {
    const Login login = loginOf(call.request);
    // Asking again with a known login changes nothing, so a repeated request neither makes a
    // second account nor moves the link.
    if (!call.world.findAccount(login)) call.world.link(call.world.createAccount(), login);
}

void addResources(Call& call) {
    Wallet wallet = call.wallet();
    for (const auto& [key, resource] : kResourceKeys) call.reply[key] = wallet.amount(resource);
    for (const auto& [key, resource] : kRegenerationKeys) {
        call.reply[key] = wallet.nextRegeneration(resource);
        call.reply["resources"].append(wallet.entry(resource));
    }
}

void addProgress(Call& call) {
    const Account& account = call.account();
    call.reply["level"] = account.level;
    call.reply["exp"] = account.exp;
    call.reply["vip_level"] = account.vipLevel;
    call.reply["vip_counter"] = account.vipCounter;
    call.reply["stage"] = account.maxStage;
    call.reply["cur_stage"] = account.currentStage;
    call.reply["stage_info"] = array();
    for (const auto& [stage, stars] : account.stars) {
        call.reply["stage_info"].append(object({{"stage", stage}, {"star", stars}}));
    }
}

void addBelongings(Call& call) {
    Account& account = call.account();
    Inventory inventory = call.inventory();
    call.reply["inven"] = inventory.entries();
    call.reply["inven_size"] = inventory.itemCapacity();
    call.reply["inven_unlock_count"] = account.itemInventoryUnlocks;
    call.reply["inven_unit_size"] = inventory.unitCapacity();
    call.reply["inven_unit_unlock_count"] = account.unitInventoryUnlocks;
    call.reply["main_deck_no"] = account.selectedParty;
    // The selected party goes out under "bucket" and once more among the numbered ones below,
    // which count from 1: party 0 is "bucket1".
    call.reply["bucket"] = inventory.bucket(account.party());
    for (int party = 0; party < kParties; ++party) {
        call.reply["bucket" + std::to_string(party + 1)] = inventory.bucket(account.parties[party]);
    }
}

// A player without a base, a guild, buffs or a history. The families that know better overwrite their members, and add
// those whose absence says that there is none: "guild_info", "shieldTTL" and the seasons' "..._reward".
Json::Value blankGameData() {
    const Json::Value emptyStore = object({{"current", 0}, {"full", 0}});
    return object({
        {"photo_url", ""},
        {"manufacture_dexterity", 0},
        {"space_upgrade_count", 0},
        {"build_info", array()},
        {"storage",
         object({{"gold", emptyStore}, {"key", emptyStore}, {"start_time", 0}, {"step_time", 0}, {"remain_time", 0}})},
        {"defenceLog", array()},
        {"warfare_history", array()},
        {"buff", object()},
        {"fixed_monthly_info", array()},
        {"guild_uuid", ""},
        {"guild_join", ""},
        {"guild_weekly_point", 0},
        {"guild_rejoin_penalty", 0},
    });
}

void sendGameData(Call& call) {
    // This replaces the whole reply, so it has to come first; whatever an earlier step put there
    // is lost. What must survive it, such as the session key of logIn, goes into the envelope
    // instead.
    call.reply = blankGameData();
    const Account& account = call.account();
    call.envelope["uuid"] = account.uuid;
    call.reply["account_id"] = account.uuid;
    call.reply["name"] = account.name;
    addResources(call);
    addProgress(call);
    addBelongings(call);
    // Last, so that the families find the blank members in place and their own values stand.
    runHooks(&Family::gameData, call);
}

void logIn(Call& call) {
    // An unknown login gets the same error as an account that still lacks a name.
    Account& account = found(call.world.findAccount(loginOf(call.request)), Error::NoNickname);
    if (account.name.empty()) {
        // The name in the request counts only while the account has none; on later logins it is
        // ignored.
        const std::string name = call.request["name"].asString();
        require(!name.empty(), Error::NoNickname);
        call.world.rename(account, name);
    }
    // The sender has to be set before the hooks and sendGameData, which work on the account of the
    // call.
    call.sender = &account;
    runHooks(&Family::beforeCommand, call);

    const std::string sessionKey = makeSecret();
    // The account keeps only the digest, and the key itself goes out in the envelope. Each login
    // overwrites the digest, so the key of an earlier login no longer matches it.
    account.sessionDigest = digestOf(sessionKey);
    account.lastLogin = call.now();
    call.envelope["session_key"] = sessionKey;
    sendGameData(call);
}

void enterGame(Call& call) {
    // The reply is left entirely to the families' hooks.
    runHooks(&Family::enterGame, call);
}

// The first war machine, and a recruit of the first class to march beside it.
void giveStartingKit(World& world, Account& account) {
    Wallet wallet(world, account);
    wallet.add(Resource::Gold, kStartingGold);
    wallet.add(Resource::Diamond, kStartingDiamonds);
    wallet.refill();

    Inventory inventory(world, account);
    // If the table has no such row, the account simply starts without a war machine.
    if (const auto* tank = world.tables().findBy("tank", "class", 1)) inventory.grant((*tank)["id"].asInt());
    for (const auto& row : world.tables().rows("character")) {
        if (row["type"] == 1 && row["class"] == 1 && row["tier"] == 1) {
            inventory.grant(row["id"].asInt());
            // Several rows may match; only the first in table order is granted.
            break;
        }
    }
}

const Enrolment kLogin({
    .rules =
        {
            {Command::ServerInfo, listServers, Access::Anyone},
            {Command::CreateUser, createUser, Access::Anyone},
            {Command::Login, logIn, Access::Anyone},
            {Command::GetData, sendGameData},
            {Command::EnterGameInfo, enterGame},
        },
    .onNewAccount = giveStartingKit,
});

}  // namespace
}  // namespace server
