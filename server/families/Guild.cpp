// Guilds: founding one under a unique name, joining at once or by the master's approval, the master's running of it,
// its level from its members' points, the buffs its master buys, and the paged rankings. A few guilds stand seeded
// with members of the populace, two more of whom ask to join every guild that a player founds.
#include "server/families/Guild.h"
#include "server/families/GuildRaid.h"

#include <utf8.h>

#include <algorithm>
#include <array>

#include "server/Family.h"
#include "server/core/Names.h"
#include "server/core/Secrets.h"
#include "server/model/Populace.h"

namespace server {
namespace {

// The store holds each guild whole under its uuid, and a second index from the folded name to that
// uuid. Founding, renaming and disbanding must change both together, or a name would lead to no
// guild or stay taken.
constexpr std::string_view kGuilds = "guild";
constexpr std::string_view kGuildByName = "guild_name";
// Holds one key, "done", which seedGuilds writes after its last guild. kSection below is a
// different thing: the part of an account where a player's own guild data lies.
constexpr std::string_view kSeeding = "guild_seeding";
constexpr const char* kSection = "guild";

// These five are ids handed to globalInt, not the limits themselves; the levels, prices and
// lengths come from the tables at each use.
constexpr int kLevelToFound = 5001;
constexpr int kFoundingPrice = 5002;
constexpr int kMostMembers = 5003;
constexpr int kLongestIntro = 5004;
constexpr int kRejoinHours = 5005;

constexpr int kPageSize = 20;
constexpr int kRecommended = 10;
// Held as long as the level is. Its end moves on once a day, not at every look, so that the chat's polls, which carry
// the buffs too, see no change in between.
constexpr Millis kPassiveBuffSpan = kWeek;
// Stands in when a bought buff's table row gives no positive duration.
constexpr Millis kBuffSpanWithoutDuration = kDay;
// Values of the emblem table's type column. emblemOf compares against them so that a background
// can't be worn as a mark, nor a mark as a background.
constexpr int kBackgroundEmblem = 1;
constexpr int kMarkEmblem = 2;

// Refusals of the guild commands; the game answers most by asking for the guild state again.
constexpr Error kAlreadyInGuild{68};
// Thrown by join together with the time at which the penalty ends.
constexpr Error kRejoinPenalty{73};
constexpr Error kNoSuchMember{75};
// For a sender or a new master who isn't in the guild at hand, while kNoLongerMember below is what
// myGuild answers when the sender's own guild is gone or no longer lists them.
constexpr Error kNotAMember{76};
constexpr Error kNoSuchGuild{96};
constexpr Error kNoLongerMember{103};

/// A member of the populace, with what the member has earned for a seeded guild.
struct SeededMember {
    const char* name;
    int points;
    int weekly;
};

// The starting state of one guild, copied into the store once by seedGuilds. The points and weekly
// given here are a fixed base to which the members' figures are added.
struct SeededGuild {
    const char* name;
    const char* intro;
    int emblemBack;
    int emblemMark;
    bool freeJoin;
    int points;  // Earned by members who have left since.
    int weekly;
    std::array<SeededMember, 4> members;  // The first is the master; nameless ones are none.
};

// Read only while seeding, so a change here doesn't reach a store that is already marked as done.
// Member names are looked up among the accounts, and one that isn't found is left out.
constexpr std::array kSeededGuilds{
    SeededGuild{"Valkyrie Wings",
                "We ride for glory. Daily raids, no slackers.",
                1,
                101,
                false,
                30000,
                900,
                {{{"Yngvar", 9800, 1400}, {"Thorvald", 7200, 800}, {"Alfhild", 5100, 600}, {"Saga", 2400, 0}}}},
    SeededGuild{"Iron Ravens",
                "Friendly guild for every hero. Join and fight beside us!",
                2,
                102,
                true,
                12000,
                1500,
                {{{"Arnbjorn", 4300, 1200}, {"Runolf", 2900, 900}, {"Ragna", 1100, 300}, {}}}},
    SeededGuild{"Wolf Fang",
                "The pack hunts together.",
                1,
                103,
                true,
                6000,
                700,
                {{{"Aslaug", 3600, 500}, {"Bersi", 1800, 400}, {}, {}}}},
    SeededGuild{"Ember Oath",
                "Ask the master to join. Play every day.",
                3,
                101,
                false,
                3000,
                300,
                {{{"Borghild", 2700, 200}, {"Solveig", 900, 100}, {}, {}}}},
    SeededGuild{
        "Frost Hearth", "A warm fire for new heroes.", 3, 103, true, 0, 0, {{{"Brynja", 1500, 350}, {}, {}, {}}}},
};

// Members of the populace in no guild, who ask to join every guild that a player founds.
constexpr std::array kWanderers{"Ketil", "Hrafn"};

// The order matters: utf8::distance throws on broken text, so validity is tested first. The length
// is counted in code points, so a letter of two bytes counts once.
bool isFitIntro(Tables& tables, const std::string& intro) {
    return utf8::is_valid(intro.begin(), intro.end()) &&
           utf8::distance(intro.begin(), intro.end()) <= tables.globalInt(kLongestIntro);
}

// For writing: the subscript may create the section when the account has none yet. Use viewOf for
// a plain look.
Json::Value& sectionOf(Account& account) {
    return account.sections[kSection];
}

// Read-only, so a missing section or key can't be created by looking. A missing value reads as an
// empty string or zero, which the callers take as no guild, no request and no penalty.
const Json::Value& viewOf(const Account& account) {
    return account.sections[kSection];
}

// Members and their points

bool isSeeded(const Json::Value& member) {
    // Only players' entries carry "week"; seeded ones have a fixed "weekly" instead. The key's
    // presence is the whole distinction, so newMember has to set it before countPoints runs.
    return !member.isMember("week");
}

/// Brings a player's entry up to their own guild points, and starts the week's count afresh on a new week.
void countPoints(World& world, Json::Value& member, Account& account) {
    if (isSeeded(member)) return;
    const int points = Wallet(world, account).amount(Resource::GuildPoint);
    // The base is the total at the first count in a new week. With 500 points then, week_base
    // becomes 500; at 540 later in the same week the base stays, and weeklyOf gives 40.
    if (member["week"].asInt64() != startOfWeek(world.now())) {
        member["week"] = startOfWeek(world.now());
        member["week_base"] = points;
    }
    member["points"] = points;
}

// Seeded members keep the same weekly figure whatever the week, since nothing here recounts them.
int weeklyOf(World& world, const Json::Value& member) {
    if (isSeeded(member)) return member["weekly"].asInt();
    // An entry last counted in an earlier week has earned nothing known in this one. Without this
    // test last week's sum would go on showing until the member's next count.
    if (member["week"].asInt64() != startOfWeek(world.now())) return 0;
    // The total comes from a wallet amount, so it is kept from going negative should that amount
    // fall below the week's base.
    return std::max(0, member["points"].asInt() - member["week_base"].asInt());
}

// Valkyrie Wings, with all four members found, has 30000 + 9800 + 7200 + 5100 + 2400 = 54500. A
// player's share is as fresh as their last saved count, not their wallet at this moment.
int pointsOf(const Json::Value& guild) {
    int points = guild["points"].asInt();
    for (const Json::Value& member : guild["members"]) points += member["points"].asInt();
    return points;
}

// Adds up as pointsOf does, but can order guilds differently: Valkyrie Wings comes to 900 + 1400 +
// 800 + 600 + 0 = 3700 and Iron Ravens to 1500 + 1200 + 900 + 300 = 3900, though the former leads
// by total.
int weeklyPointsOf(World& world, const Json::Value& guild) {
    int points = guild["weekly"].asInt();
    for (const Json::Value& member : guild["members"]) points += weeklyOf(world, member);
    return points;
}

// Picks the highest level whose threshold the points reach, whatever the order of the rows. Gives
// null when even the lowest threshold is out of reach; callers must provide for that.
const Json::Value* levelRowOf(World& world, const Json::Value& guild) {
    const int points = pointsOf(guild);
    const Json::Value* reached = nullptr;
    for (const Json::Value& row : world.tables().rows("guild")) {
        if (row["min_guildpoint"].asInt() <= points && (!reached || row["type"].asInt() > (*reached)["type"].asInt())) {
            reached = &row;
        }
    }
    return reached;
}

// The limit grows with the level, so a guild may gain room as its members earn points. The global
// value serves only when no level row is reached.
int mostMembersOf(World& world, const Json::Value& guild) {
    const Json::Value* row = levelRowOf(world, guild);
    return row ? (*row)["max_guilduser"].asInt() : world.tables().globalInt(kMostMembers);
}

// The pointer leads into the given guild, so changes through it alter that copy only and last once
// the guild is saved. Don't keep it past a change to the member list.
Json::Value* memberOf(Json::Value& guild, const std::string& uuid) {
    for (Json::Value& member : guild["members"]) {
        if (member["uuid"].asString() == uuid) return &member;
    }
    return nullptr;
}

bool isFull(World& world, const Json::Value& guild) {
    return static_cast<int>(guild["members"].size()) >= mostMembersOf(world, guild);
}

// Serves both lists of a guild: members are objects with a "uuid", applicants are bare uuid
// strings. It drops every match, keeps the order of the rest, and leaves the list as it was when
// nothing matches.
void removeFrom(Json::Value& list, const std::string& uuid) {
    Json::Value kept = array();
    for (const Json::Value& entry : list) {
        const std::string id = entry.isObject() ? entry["uuid"].asString() : entry.asString();
        if (id != uuid) kept.append(entry);
    }
    list = kept;
}

// For the applicants' bare strings only; members are objects and are looked up with memberOf.
bool contains(const Json::Value& list, const std::string& uuid) {
    return std::ranges::any_of(list, [&](const Json::Value& entry) { return entry.asString() == uuid; });
}

// The store

std::vector<Json::Value> allGuilds(World& world) {
    std::vector<Json::Value> guilds;
    for (const std::string& key : world.store().keys(kGuilds)) guilds.push_back(world.store().get(kGuilds, key));
    return guilds;
}

// Goes from folded name to uuid to guild. The result points into holder, which the caller must
// keep alive while using it; null means that no guild holds the name.
Json::Value* findByName(World& world, const std::string& name, Json::Value& holder) {
    const Json::Value id = world.store().get(kGuildByName, foldedName(name));
    if (id.isNull()) return nullptr;
    holder = loadGuild(world, id.asString());
    return holder.isNull() ? nullptr : &holder;
}

/// Writes the guild's name, level and emblem into a member's section too, where the arena and the siege read them.
void tellMember(World& world, Account& account, const Json::Value& guild) {
    Json::Value& section = sectionOf(account);
    // The uuid is what makes an account belong: guildIdOf reads it from here. The guild's member
    // list must agree, as myGuild and sendMyInfo check both sides.
    section["guild_uuid"] = guild["guild_uuid"];
    section["guild_name"] = guild["name"];
    // Worked out from the guild as passed in, so admit appends the new member first and their
    // points count towards this level.
    section["guild_level"] = guildLevelOf(world, guild);
    section["guild_icon_b"] = guild["icon_b"];
    section["guild_icon_f"] = guild["icon_f"];
    // A member has no request waiting, so joining ends any that was noted here.
    section["guild_join"] = "";
}

// Clears the account's side only; the caller takes the member out of the guild or erases it. A
// rejoinAt of 0 sets no penalty and leaves an earlier one standing, as for a master who disbands.
void forgetGuild(Account& account, Millis rejoinAt) {
    Json::Value& section = sectionOf(account);
    for (const char* key : {"guild_uuid", "guild_name", "guild_level", "guild_icon_b", "guild_icon_f"}) {
        section.removeMember(key);
    }
    section["guild_join"] = "";
    if (rejoinAt > 0) section["rejoin_at"] = rejoinAt;
}

// The table gives whole hours, so a value of 24 bars the player until one day from now. Leaving
// and being expelled both use it.
Millis rejoinAt(World& world) {
    return world.now() + world.tables().globalInt(kRejoinHours) * kHour;
}

/// Withdraws the player's pending request, wherever it waits.
void withdrawRequest(World& world, Account& account) {
    const std::string asked = viewOf(account)["guild_join"].asString();
    if (asked.empty()) return;
    Json::Value guild = loadGuild(world, asked);
    if (!guild.isNull()) {
        removeFrom(guild["applicants"], account.uuid);
        saveGuild(world, guild);
    }
    sectionOf(account)["guild_join"] = "";
}

Json::Value newMember(World& world, Account& account) {
    // The 0 marks this as a player's entry and differs from the current week, so countPoints sets
    // the base at once. Someone joining with 500 points adds 500 to the guild's total but starts
    // the week at 0.
    Json::Value member = object({{"uuid", account.uuid}, {"joined", world.now()}, {"week", 0}});
    countPoints(world, member, account);
    return member;
}

// Doesn't save the guild: the caller must do so afterwards. That later save also replaces what
// withdrawRequest may have stored for this same guild, which lacks the new member.
void admit(World& world, Json::Value& guild, Account& account) {
    withdrawRequest(world, account);
    guild["members"].append(newMember(world, account));
    // Needed although the request was just withdrawn, since that changed a separate copy. It also
    // covers applicants whose own section names no request, such as the wanderers.
    removeFrom(guild["applicants"], account.uuid);
    tellMember(world, account, guild);
}

// Seeding

Account* wanderer(World& world, const char* name) {
    // The populace must exist before one of its members can be found by name.
    seedPopulace(world);
    return world.findAccountByName(name);
}

void seedGuilds(World& world) {
    // Makes repeated calls cheap, as prepare runs this before many commands, and keeps a seeded
    // guild from being made twice under new uuids.
    if (!world.store().get(kSeeding, "done").isNull()) return;
    // Must come before the loop, which finds the members among the accounts.
    seedPopulace(world);
    for (const SeededGuild& seeded : kSeededGuilds) {
        Json::Value guild = object({{"guild_uuid", makeSecret()},
                                    {"name", seeded.name},
                                    {"intro", seeded.intro},
                                    {"icon_b", seeded.emblemBack},
                                    {"icon_f", seeded.emblemMark},
                                    {"free_join", seeded.freeJoin},
                                    {"points", seeded.points},
                                    {"weekly", seeded.weekly},
                                    {"members", array()},
                                    {"applicants", array()},
                                    {"buffs", object()},
                                    {"master_changed", 0},
                                    {"created", world.now()}});
        for (const SeededMember& member : seeded.members) {
            Account* account = member.name ? world.findAccountByName(member.name) : nullptr;
            if (!account) continue;
            // The first member found becomes master. Should the first name be missing from the
            // accounts, the next one that is found takes the place.
            if (guild["master"].isNull()) guild["master"] = account->uuid;
            // No "week" key here: its absence is what makes isSeeded treat the entry as fixed.
            guild["members"].append(
                object({{"uuid", account->uuid}, {"points", member.points}, {"weekly", member.weekly}}));
            tellMember(world, *account, guild);
        }
        world.store().put(kGuildByName, foldedName(seeded.name), guild["guild_uuid"]);
        saveGuild(world, guild);
    }
    world.store().put(kSeeding, "done", true);
}

// What the game is told

Json::Value buffsOf(World& world, const Json::Value& guild) {
    Json::Value buffs = object();
    for (const std::string& id : guild["buffs"].getMemberNames()) {
        // Ended buffs are passed over when read and stay in the store, where buyBuff can extend
        // them from the present moment.
        if (guild["buffs"][id].asInt64() > world.now()) buffs[id] = guild["buffs"][id];
    }
    // The level's own buff comes after the bought ones and replaces a bought buff of the same id.
    // It isn't stored, so it follows the level as soon as the points change.
    if (const Json::Value* row = levelRowOf(world, guild); row && (*row)["passive_buff1"].asInt() != 0) {
        buffs[std::to_string((*row)["passive_buff1"].asInt())] = startOfDay(world.now()) + kPassiveBuffSpan;
    }
    return buffs;
}

/// From 1, among all guilds by points, or by the week's points.
int rankOf(World& world, const Json::Value& guild, bool weekly);

// What the game sees of a guild. Level, points, size limit and buffs are worked out afresh from
// the guild passed in, so after a change pass the changed copy.
Json::Value describe(World& world, const Json::Value& guild) {
    return object({
        {"guild_uuid", guild["guild_uuid"]},
        {"guild_name", guild["name"]},
        {"guild_intro", guild["intro"]},
        {"guild_icon_b", guild["icon_b"]},
        {"guild_icon_f", guild["icon_f"]},
        {"guild_master", guild["master"]},
        {"guild_option_freeJoin", guild["free_join"]},
        {"guild_level", guildLevelOf(world, guild)},
        {"guild_point", pointsOf(guild)},
        {"guild_weekly_point", weeklyPointsOf(world, guild)},
        {"guild_members", guild["members"].size()},
        {"guild_max_members", mostMembersOf(world, guild)},
        {"guild_buff", buffsOf(world, guild)},
        {"join_count", guild["applicants"].size()},
        {"change_guild_master_time", guild["master_changed"]},
    });
}

// An applicant has no entry in the guild, so member is null for them and both point figures are 0.
Json::Value describePlayer(World& world, Account& account, const Json::Value* member) {
    return object({
        {"user_uuid", account.uuid},
        {"name", account.name},
        {"level", account.level},
        {"guild_point", member ? (*member)["points"].asInt() : 0},
        {"guild_weekly_point", member ? weeklyOf(world, *member) : 0},
        {"lastLoginTime", account.lastLogin},
        {"stage", account.maxStage},
    });
}

// Keeps the points beside the guild, so that sorting doesn't add up the members again at each
// comparison.
struct Standing {
    Json::Value guild;
    int points;
};

std::vector<Standing> standings(World& world, bool weekly) {
    std::vector<Standing> all;
    for (Json::Value& guild : allGuilds(world)) {
        // Counted before the guild is moved into the list on the next line, after which it must
        // not be read.
        const int points = weekly ? weeklyPointsOf(world, guild) : pointsOf(guild);
        all.push_back({std::move(guild), points});
    }
    // Highest points first, and equal points by name, so that the order stays put between requests
    // and a guild doesn't wander from one page to another.
    std::ranges::stable_sort(all, [](const Standing& a, const Standing& b) {
        return a.points != b.points ? a.points > b.points : a.guild["name"].asString() < b.guild["name"].asString();
    });
    return all;
}

// Loads and sorts all guilds at each call. Gives 0 for a guild that isn't in the store.
int rankOf(World& world, const Json::Value& guild, bool weekly) {
    const auto all = standings(world, weekly);
    const auto place = std::ranges::find_if(
        all, [&](const Standing& standing) { return standing.guild["guild_uuid"] == guild["guild_uuid"]; });
    return place == all.end() ? 0 : static_cast<int>(place - all.begin()) + 1;
}

// The sender's own guild

/// The sender's guild with their points brought up to date; refuses when they have none.
Json::Value myGuild(Call& call) {
    // Points are counted in the returned copy only; a command that wants them kept has to save it.
    // Both the stored guild and its member list must still know the sender.
    Account& account = call.account();
    Json::Value guild = loadGuild(call.world, guildIdOf(account));
    Json::Value* member = guild.isNull() ? nullptr : memberOf(guild, account.uuid);
    require(member != nullptr, kNoLongerMember);
    countPoints(call.world, *member, account);
    return guild;
}

// The gate for every command reserved to the master. The master is compared by uuid in the guild
// itself, so a handover takes effect with the next command.
Json::Value mastersGuild(Call& call) {
    Json::Value guild = myGuild(call);
    require(guild["master"].asString() == call.account().uuid, Error::NotAllowed);
    return guild;
}

int emblemOf(Call& call, const char* key, int type) {
    const int id = call.request[key].asInt();
    // The id comes from the request, so it must exist in the table and be of the wanted kind
    // before it is stored.
    const Json::Value* row = call.tables().find("emblem", id);
    require(row && (*row)["type"].asInt() == type, Error::Malformed);
    return id;
}

std::string introOf(Call& call) {
    const std::string intro = call.request["guild_intro"].asString();
    require(isFitIntro(call.tables(), intro), Error::Malformed);
    return intro;
}

// Names that fold alike count as the same name. A rename passes the guild's own uuid as ownId, so
// that it may change the spelling of a name it already holds.
std::string freeNameOf(Call& call, const std::string& name, const std::string& ownId = "") {
    require(isFitName(name), Error::NicknameInvalid);
    const Json::Value holder = call.world.store().get(kGuildByName, foldedName(name));
    require(holder.isNull() || holder.asString() == ownId, Error::NicknameTaken);
    return name;
}

/// Seeds the guilds, and brings the sender's points up to date in their guild.
void prepare(Call& call) {
    seedGuilds(call.world);
    Account& account = call.account();
    Json::Value guild = loadGuild(call.world, guildIdOf(account));
    // Saved at once, because the commands that follow load the guild from the store again and
    // would otherwise miss the fresh points.
    if (Json::Value* member = guild.isNull() ? nullptr : memberOf(guild, account.uuid)) {
        countPoints(call.world, *member, account);
        saveGuild(call.world, guild);
    }
}

// Commands

void sendMyInfo(Call& call) {
    prepare(call);
    Account& account = call.account();
    std::string guildId = guildIdOf(account);
    Json::Value guild = loadGuild(call.world, guildId);
    // The account may still name a guild that is gone or no longer lists the player. The account's
    // side is cleared here, without a penalty, so the game is told of no guild.
    if (!guildId.empty() && (guild.isNull() || !memberOf(guild, account.uuid))) {
        forgetGuild(account, 0);
        guildId.clear();
    }
    call.reply["guild_uuid"] = guildId;
    call.reply["guild_point"] = call.wallet().amount(Resource::GuildPoint);
    call.reply["guild_join"] = viewOf(account)["guild_join"].asString();
}

void sendInfo(Call& call) {
    prepare(call);
    Json::Value guild = loadGuild(call.world, call.request["guild_uuid"].asString());
    require(!guild.isNull(), kNoSuchGuild);
    Json::Value info = describe(call.world, guild);
    info["guild_total_rank"] = rankOf(call.world, guild, false);
    info["guild_weekly_rank"] = rankOf(call.world, guild, true);
    call.reply["guild_info"] = info;
    call.reply["members"] = array();
    for (const Json::Value& member : guild["members"]) {
        // A member whose account can't be found is left out of the list, though still counted in
        // the guild_members of the description.
        if (Account* account = call.world.findAccount(member["uuid"].asString())) {
            call.reply["members"].append(describePlayer(call.world, *account, &member));
        }
    }
    // Raid bosses are counted only when the sender looks at their own guild; any other guild shows
    // 0.
    const bool mine = guild["guild_uuid"].asString() == guildIdOf(call.account());
    call.reply["cnt_guildboss"] = mine ? attackableRaidBosses(call, guild) : 0;
}

void listRanking(Call& call) {
    prepare(call);
    const bool weekly = call.request["is_weekly"].asBool();
    const int page = std::max(1, call.request["page"].asInt());
    const auto all = standings(call.world, weekly);
    call.reply["total"] = static_cast<int>(all.size());
    call.reply["page_size"] = kPageSize;
    call.reply["page"] = page;
    call.reply["list"] = array();
    // Page 2 starts at index 20 and shows ranks 21 to 40. The cast comes before the multiplication
    // so that a huge page number doesn't overflow an int; a page past the end gives an empty list.
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPageSize;
    for (std::size_t index = first; index < all.size() && index < first + kPageSize; ++index) {
        Json::Value entry = describe(call.world, all[index].guild);
        entry["rank"] = static_cast<int>(index) + 1;
        call.reply["list"].append(entry);
    }
}

// Walks the ranking by total points from the top, passing over the sender's own guild and full
// ones, until ten are found. Guilds that need approval are offered too.
void recommend(Call& call) {
    prepare(call);
    const std::string mine = guildIdOf(call.account());
    call.reply["list"] = array();
    for (const Standing& standing : standings(call.world, false)) {
        if (static_cast<int>(call.reply["list"].size()) >= kRecommended) break;
        if (standing.guild["guild_uuid"].asString() == mine || isFull(call.world, standing.guild)) continue;
        call.reply["list"].append(describe(call.world, standing.guild));
    }
}

void search(Call& call) {
    prepare(call);
    Json::Value holder;
    const Json::Value* guild = findByName(call.world, call.request["guild_name"].asString(), holder);
    // An unknown name is no refusal: the reply carries a null guild_info.
    call.reply["guild_info"] = guild ? describe(call.world, *guild) : Json::Value();
}

void checkName(Call& call) {
    prepare(call);
    const std::string name = call.request["guild_name"].asString();
    require(isFitName(name), Error::NicknameInvalid);
    // Only tells whether the name is held at this moment and reserves nothing; create checks it
    // again.
    call.reply["overlap"] = !call.world.store().get(kGuildByName, foldedName(name)).isNull();
}

void create(Call& call) {
    prepare(call);
    Account& account = call.account();
    // Level, name, intro and emblems are all checked before the payment below, so a request
    // refused on any of them costs no gold.
    require(guildIdOf(account).empty(), kAlreadyInGuild);
    require(account.level >= call.tables().globalInt(kLevelToFound), Error::NotAllowed);
    const std::string name = freeNameOf(call, call.request["guild_name"].asString());
    Json::Value guild = object({{"guild_uuid", makeSecret()},
                                {"name", name},
                                {"intro", introOf(call)},
                                {"icon_b", emblemOf(call, "guild_icon_b", kBackgroundEmblem)},
                                {"icon_f", emblemOf(call, "guild_icon_f", kMarkEmblem)},
                                {"free_join", call.request["guild_option_freeJoin"].asBool()},
                                {"master", account.uuid},
                                {"points", 0},
                                {"weekly", 0},
                                {"members", array()},
                                {"applicants", array()},
                                {"buffs", object()},
                                {"master_changed", 0},
                                {"created", call.now()}});
    call.pay(Resource::Gold, call.tables().globalInt(kFoundingPrice));
    admit(call.world, guild, account);
    // Runs after the founder is admitted. The wanderers' own sections aren't told of the request,
    // so one of them can wait at several guilds until a master takes them in.
    for (const char* name : kWanderers) {
        Account* applicant = wanderer(call.world, name);
        if (applicant && guildIdOf(*applicant).empty()) guild["applicants"].append(applicant->uuid);
    }
    // The uuid was made above, so both records are written last, when the guild has its master as
    // member and its applicants.
    call.world.store().put(kGuildByName, foldedName(name), guild["guild_uuid"]);
    saveGuild(call.world, guild);
    call.reply["guild_uuid"] = guild["guild_uuid"];
    call.reply["guild_point"] = call.wallet().amount(Resource::GuildPoint);
}

void join(Call& call) {
    prepare(call);
    Account& account = call.account();
    require(guildIdOf(account).empty(), kAlreadyInGuild);
    const Millis penaltyEnd = viewOf(account)["rejoin_at"].asInt64();
    if (penaltyEnd > call.now()) throw Refusal{kRejoinPenalty, penaltyEnd};
    Json::Value guild = loadGuild(call.world, call.request["guild_uuid"].asString());
    require(!guild.isNull(), kNoSuchGuild);
    // Holds for requests as well as for joining at once: a full guild takes no new applicants.
    require(!isFull(call.world, guild), Error::LimitReached);

    if (guild["free_join"].asBool()) {
        admit(call.world, guild, account);
        call.reply["guild_join_status"] = "join";
    } else {
        withdrawRequest(call.world, account);
        // The request withdrawn may have waited at this very guild, so the copy held is out of
        // date. After reloading, someone who asks the same guild twice stands in the list once, at
        // its end.
        guild = loadGuild(call.world, guild["guild_uuid"].asString());
        if (!contains(guild["applicants"], account.uuid)) guild["applicants"].append(account.uuid);
        sectionOf(account)["guild_join"] = guild["guild_uuid"];
        call.reply["guild_join_status"] = "wait";
    }
    saveGuild(call.world, guild);
}

// Applicants whose accounts can't be found are passed over. The points counted by mastersGuild
// aren't saved here, as this command only reads.
void listApplicants(Call& call) {
    const Json::Value guild = mastersGuild(call);
    call.reply["list"] = array();
    for (const Json::Value& id : guild["applicants"]) {
        if (Account* applicant = call.world.findAccount(id.asString())) {
            call.reply["list"].append(describePlayer(call.world, *applicant, nullptr));
        }
    }
}

void answerApplicant(Call& call) {
    Json::Value guild = mastersGuild(call);
    const std::string uuid = call.request["user_uuid"].asString();
    const bool approval = call.request["approval"].asBool();
    require(contains(guild["applicants"], uuid), kNoSuchMember);
    Account& applicant = found(call.world.findAccount(uuid), kNoSuchMember);
    // Changes only the copy in hand. If the guild proves full below, the refusal comes before any
    // save and the applicant goes on waiting.
    removeFrom(guild["applicants"], uuid);
    if (approval && !guildIdOf(applicant).empty()) {
        // Joined another guild meanwhile: the request is gone.
        saveGuild(call.world, guild);
        throw Refusal{kNoSuchMember};
    }
    if (approval) {
        require(!isFull(call.world, guild), Error::LimitReached);
        // admit may load and save this guild by itself to withdraw the request. Its stored copy
        // lacks the new member, so the save at the end has to follow.
        saveGuild(call.world, guild);
        admit(call.world, guild, applicant);
    } else if (viewOf(applicant)["guild_join"].asString() == guild["guild_uuid"].asString()) {
        // On a refusal the applicant's note is cleared only if it still names this guild; they may
        // have asked another one since, and that request must stand.
        sectionOf(applicant)["guild_join"] = "";
    }
    saveGuild(call.world, guild);
    call.reply["approval"] = approval;
}

void leave(Call& call) {
    // Doesn't use myGuild, which answers a missing membership with a different error.
    Account& account = call.account();
    Json::Value guild = loadGuild(call.world, guildIdOf(account));
    require(!guild.isNull() && memberOf(guild, account.uuid), kNotAMember);
    // The master hands the guild on first, or disbands it as its last member.
    require(guild["master"].asString() != account.uuid, Error::NotAllowed);
    removeFrom(guild["members"], account.uuid);
    saveGuild(call.world, guild);
    forgetGuild(account, rejoinAt(call.world));
}

void expel(Call& call) {
    Json::Value guild = mastersGuild(call);
    const std::string uuid = call.request["user_uuid"].asString();
    // A master can't expel themselves, which would leave the guild with a master who isn't a
    // member.
    require(uuid != call.account().uuid, Error::NotAllowed);
    require(memberOf(guild, uuid) != nullptr, kNoSuchMember);
    removeFrom(guild["members"], uuid);
    saveGuild(call.world, guild);
    if (Account* expelled = call.world.findAccount(uuid)) forgetGuild(*expelled, rejoinAt(call.world));
    call.reply["user_uuid"] = uuid;
}

void modify(Call& call) {
    Json::Value guild = mastersGuild(call);
    // The text and emblems are checked while filling the copy, so a malformed request is refused
    // before anything is stored.
    guild["intro"] = introOf(call);
    guild["icon_b"] = emblemOf(call, "guild_icon_b", kBackgroundEmblem);
    guild["icon_f"] = emblemOf(call, "guild_icon_f", kMarkEmblem);
    guild["free_join"] = call.request["guild_option_freeJoin"].asBool();
    saveGuild(call.world, guild);
    tellMember(call.world, call.account(), guild);
}

void disband(Call& call) {
    Json::Value guild = mastersGuild(call);
    // The request must name the guild the sender now leads, so one meant for another guild
    // destroys nothing.
    require(call.request["guild_uuid"].asString() == guild["guild_uuid"].asString(), Error::NotAllowed);
    // Not a refusal: with other members left, the game gets destroy as false and their number, the
    // master included, and nothing changes.
    if (guild["members"].size() > 1) {
        call.reply["destroy"] = false;
        call.reply["members"] = guild["members"].size();
        return;
    }
    // Clears the notes of those still waiting here, so that they don't name an erased guild.
    // Someone whose note names another guild keeps it.
    for (const Json::Value& id : guild["applicants"]) {
        Account* applicant = call.world.findAccount(id.asString());
        if (applicant && viewOf(*applicant)["guild_join"] == guild["guild_uuid"])
            sectionOf(*applicant)["guild_join"] = "";
    }
    call.world.store().erase(kGuildByName, foldedName(guild["name"].asString()));
    call.world.store().erase(kGuilds, guild["guild_uuid"].asString());
    forgetGuild(call.account(), 0);
    call.reply["destroy"] = true;
}

void changeMaster(Call& call) {
    Json::Value guild = mastersGuild(call);
    const std::string uuid = call.request["user_uuid"].asString();
    // The new master must already be a member and someone else; both failures give the same
    // answer. The old master stays on as an ordinary member.
    require(memberOf(guild, uuid) != nullptr && uuid != call.account().uuid, kNotAMember);
    guild["master"] = uuid;
    guild["master_changed"] = call.now();
    saveGuild(call.world, guild);
    call.reply["change"] = true;
    call.reply["guild_info"] = describe(call.world, guild);
}

void buyBuff(Call& call) {
    Json::Value guild = mastersGuild(call);
    const int buffId = call.request["active_buff"].asInt();
    // The level row that offers the buff also sets its price and the level needed. A guild above
    // that level may still buy it.
    const Json::Value& level = found(call.tables().findBy("guild", "active_buff", buffId));
    require(guildLevelOf(call.world, guild) >= level["type"].asInt(), Error::NotAllowed);
    const Json::Value& buff = found(call.tables().find("buff", buffId));
    // Comes after the level check and the buff's lookup, so a refusal there costs nothing.
    call.pay(Resource{level["active_buff_cost_type"].asInt()}, level["active_buff_cost_value"].asInt());

    const double seconds = call.tables().scaled(buff, "duration", 1);
    const Millis span = seconds > 0 ? static_cast<Millis>(seconds * kSecond) : kBuffSpanWithoutDuration;
    Json::Value& end = guild["buffs"][std::to_string(buffId)];
    // Buying again adds to the time left: with 3 hours to run and a span of 24, the buff ends 27
    // hours from now. One that has ended, or was never bought, counts from now.
    end = std::max<Millis>(end.asInt64(), call.now()) + span;
    saveGuild(call.world, guild);
    call.reply["guild_info"] = describe(call.world, guild);
}

// What other commands add

// No seeding here: a login leaves the populace as the other families found it.
void addGameData(Call& call) {
    Account& account = call.account();
    Json::Value guild = loadGuild(call.world, guildIdOf(account));
    const Millis penaltyEnd = viewOf(account)["rejoin_at"].asInt64();
    call.reply["guild_join"] = viewOf(account)["guild_join"].asString();
    // A penalty already past is sent as 0, since rejoin_at itself stays in the account's section.
    call.reply["guild_rejoin_penalty"] = penaltyEnd > call.now() ? penaltyEnd : 0;
    Json::Value* member = guild.isNull() ? nullptr : memberOf(guild, account.uuid);
    // Players without a guild get only the pending request and the penalty. The points counted
    // after this go into the reply and aren't saved.
    if (!member) return;
    countPoints(call.world, *member, account);
    call.reply["guild_uuid"] = guild["guild_uuid"];
    call.reply["guild_weekly_point"] = weeklyOf(call.world, *member);
    call.reply["guild_info"] = describe(call.world, guild);
}

void countApplicants(Call& call) {
    const Json::Value guild = loadGuild(call.world, guildIdOf(call.account()));
    // Only the master can answer applicants, so other members get no cnt_guild at all rather than
    // a 0.
    if (!guild.isNull() && guild["master"].asString() == call.account().uuid) {
        call.reply["cnt_guild"] = guild["applicants"].size();
    }
}

// Ties each command to its handler. The last two entries are no commands of their own: they add
// guild data and the applicants' count to replies made elsewhere.
const Enrolment kGuild({
    .rules = {{Command::GuildCreate, create},
              {Command::GuildDestroy, disband},
              {Command::GuildList, listRanking},
              {Command::GuildInfo, sendInfo},
              {Command::GuildJoin, join},
              {Command::GuildJoinList, listApplicants},
              {Command::GuildJoinResult, answerApplicant},
              {Command::GuildMemberLeave, leave},
              {Command::GuildMemberExpire, expel},
              {Command::GuildCheckOverlap, checkName},
              {Command::GuildModify, modify},
              {Command::GuildSearch, search},
              {Command::GuildRecommend, recommend},
              {Command::GuildMyInfo, sendMyInfo},
              {Command::GuildMasterChange, changeMaster},
              {Command::GuildBuyActiveBuff, buyBuff}},
    .gameData = addGameData,
    .badges = countApplicants,
});

}  // namespace

// Empty when the account belongs to no guild. This is the account's word alone; whether the guild
// still exists and lists the player is for the caller to check.
std::string guildIdOf(const Account& account) {
    return viewOf(account)["guild_uuid"].asString();
}

Json::Value guildBuffsOf(World& world, const Account& account) {
    const Json::Value guild = loadGuild(world, guildIdOf(account));
    return guild.isNull() ? object() : buffsOf(world, guild);
}

// The id of the buff that comes with the guild's level, or 0 without a guild or a level reached.
int guildBannerOf(World& world, const Account& account) {
    const Json::Value guild = loadGuild(world, guildIdOf(account));
    const Json::Value* row = guild.isNull() ? nullptr : levelRowOf(world, guild);
    return row ? (*row)["passive_buff1"].asInt() : 0;
}

Json::Value guildShownOf(World& world, const Account& account) {
    const Json::Value guild = loadGuild(world, guildIdOf(account));
    if (!guild.isNull()) {
        return object({{"guild_name", guild["name"]},
                       {"guild_level", guildLevelOf(world, guild)},
                       {"guild_icon_b", guild["icon_b"]},
                       {"guild_icon_f", guild["icon_f"]},
                       {"guild_buff", buffsOf(world, guild)}});
    }
    // The arena's champions wear a guild's colours in their own section, and belong to none that holds buffs.
    const Json::Value& worn = viewOf(account);
    // The type conversions turn missing values into empty text and zeros, so an account with no
    // guild at all still gets every field.
    return object({{"guild_name", worn["guild_name"].asString()},
                   {"guild_level", worn["guild_level"].asInt()},
                   {"guild_icon_b", worn["guild_icon_b"].asInt()},
                   {"guild_icon_f", worn["guild_icon_f"].asInt()},
                   {"guild_buff", object()}});
}

// Gives a copy, so changes last only through saveGuild, and of two copies saved the later one wins
// whole. Null stands for both an empty id and an unknown guild.
Json::Value loadGuild(World& world, const std::string& guildId) {
    return guildId.empty() ? Json::Value() : world.store().get(kGuilds, guildId);
}

void saveGuild(World& world, const Json::Value& guild) {
    world.store().put(kGuilds, guild["guild_uuid"].asString(), guild);
}

int guildLevelOf(World& world, const Json::Value& guild) {
    const Json::Value* row = levelRowOf(world, guild);
    // A guild whose points reach no row still counts as level 1, though it then gets no passive
    // buff.
    return row ? (*row)["type"].asInt() : 1;
}

void renameGuild(Call& call, const std::string& name) {
    Json::Value guild = mastersGuild(call);
    const std::string id = guild["guild_uuid"].asString();
    freeNameOf(call, name, id);
    // The old name is erased before the new one is written. When both fold alike they share one
    // key, and the other order would delete the entry just made.
    call.world.store().erase(kGuildByName, foldedName(guild["name"].asString()));
    call.world.store().put(kGuildByName, foldedName(name), id);
    guild["name"] = name;
    saveGuild(call.world, guild);
    tellMember(call.world, call.account(), guild);
}

}  // namespace server
