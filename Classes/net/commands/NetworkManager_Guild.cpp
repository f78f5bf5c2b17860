// The guild commands. Most replies end by asking for the player's own guild state again, and that reply asks for the
// guild or, without one, for recommendations.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "data/marks/NewObjectManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/protocol/ReplyTable.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/PopupGuildBuffManageWindow.h"
#include "social/guild/PopupGuildCreateWindow.h"
#include "social/guild/PopupGuildWindow.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr TextId kAwaitingApproval{52602};
constexpr TextId kJoined{52604};
constexpr TextId kDisbanded{52616};
constexpr TextId kLeft{52617};
constexpr TextId kExpelled{52622};
constexpr TextId kNoSuchGuild{52625};
constexpr TextId kModified{52627};
constexpr TextId kNewMaster{52629};
constexpr TextId kMembersRemain{52631};

// Refusals which show that the screens are out of date.
constexpr int kAlreadyInGuild = 68;
constexpr int kNoSuchMember = 75;
constexpr int kNotAMember = 76;
constexpr int kGuildGone = 86;
constexpr int kGuildNotFound = 96;

constexpr int kApplicantsTab = 1;

// The statuses of a request to join.
constexpr std::string_view kWaiting = "wait";
constexpr std::string_view kAdmitted = "join";

PopupGuildWindow* guildWindow() {
    return popups().findPopupAs<PopupGuildWindow>(PopupType::Guild);
}

PopupGuildCreateWindow* createWindow() {
    return popups().findPopupAs<PopupGuildCreateWindow>(PopupType::GuildCreate);
}

PopupGuildBuffManageWindow* buffShop() {
    return popups().findPopupAs<PopupGuildBuffManageWindow>(PopupType::GuildBuffManage);
}

Json::Value guildProfile(const std::string& intro, int iconBack, int iconFront, bool freeJoin) {
    return jsonObject({{"guild_intro", intro},
                       {"guild_icon_f", iconFront},
                       {"guild_icon_b", iconBack},
                       {"guild_option_freeJoin", freeJoin}});
}

GuildData readUnranked(const Json::Value& entry) {
    GuildData guild = GuildData::fromJson(entry);
    guild.m_weeklyPoint = guild.m_weeklyRank = guild.m_totalRank = 0;
    return guild;
}

GuildData readRanked(const Json::Value& entry) {
    GuildData guild = GuildData::fromJson(entry);
    (cookies().isGuildRankingTypeWeekly() ? guild.m_weeklyRank : guild.m_totalRank) = asInt(entry, "rank");
    return guild;
}

/// What a guild as the replies describe it lacks of what its page and its row show: its id and name, and its level,
/// members, points and place, which may be left out but never be below zero. Empty when it has them all.
std::string lackingGuild(const Json::Value& guild) {
    if (const std::string_view missing = lacking(guild, {{"guild_uuid", Kind::Text}, {"guild_name", Kind::Text}});
        !missing.empty()) {
        return fmt::format("the guild's \"{}\"", missing);
    }
    if (!member(guild, "guild_uuid").isString() || !member(guild, "guild_name").isString()) return "a guild's name";
    if (const std::string_view negative =
            belowZero(guild, {"guild_level", "guild_members", "guild_max_members", "guild_point", "guild_weekly_point",
                              "guild_total_rank", "guild_weekly_rank", "join_count", "rank"});
        !negative.empty()) {
        return fmt::format("the guild's \"{}\" at zero or above", negative);
    }
    return {};
}

/// The first member or applicant of the list that lacks what its row shows or what the master's buttons name: the id
/// and the name, and the level and points, which may be left out but never be below zero. Empty when none does.
std::string lackingMember(const Json::Value& list) {
    for (const Json::Value& entry : list) {
        if (entry.isNull()) continue;
        if (!member(entry, "user_uuid").isString() || !member(entry, "name").isString()) return "a member's name";
        if (const std::string_view negative = belowZero(entry, {"level", "guild_point", "guild_weekly_point", "stage"});
            !negative.empty()) {
            return fmt::format("a member's \"{}\" at zero or above", negative);
        }
    }
    return {};
}

/// The first guild of the list that lacks what its row shows; empty when none does.
std::string lackingListedGuild(const Json::Value& data) {
    for (const Json::Value& entry : asArray(data, "list")) {
        if (entry.isNull()) continue;
        if (std::string missing = lackingGuild(entry); !missing.empty()) return missing;
    }
    return {};
}

void showGuildList(const Json::Value& data, GuildData (*read)(const Json::Value&)) {
    guilds().removeGuildDatas();
    for (const Json::Value& entry : asArray(data, "list")) {
        if (!entry.isNull()) guilds().addGuildData(read(entry));
    }
    if (guildWindow()) {
        guildWindow()->refreshInfoGuild();
    } else {
        kit::open(PopupType::Guild);
    }
}

void endMembership(TextId farewell) {
    guilds().removeAll();
    closePopup(PopupType::Guild);
    kit::showMessage(farewell);
    redrawLobbyBuffs();
    marks().UpdateBadgeInfo(BadgeSlot::GuildTotal, 0);
    showBadge(BadgeSlot::GuildBoss, 0);
}

void responseGuildMyInfo(const Json::Value& reply) {
    // A state that cannot be read says nothing of leaving the guild: the player's guild stays as it was.
    const Json::Value* found = takeData(reply, {{"guild_uuid", Kind::Text}, {"guild_point", Kind::Number}});
    if (!found) return;
    const Json::Value& data = *found;
    // A guild is named by its id, never by a number; and no member holds points below zero.
    if (!member(data, "guild_uuid").isString()) return refuseUnreadable(reply, "a guild id");
    if (!belowZero(data, {"guild_point"}).empty()) return refuseUnreadable(reply, "points at zero or above");

    applyAlarms(data);
    takeGuildPoints(data);
    const std::string guildUuid = asString(data, "guild_uuid");
    // The server always sends the guild asked to join, "" for none; a value of another kind says nothing of it, and
    // the request already known stands.
    const Json::Value& join = member(data, "guild_join");
    const std::string asked = join.isString() ? join.asString() : guilds().getRequestJoinGuildUuid();
    if (guildUuid.empty()) guilds().removeAll();
    guilds().setMyGuildInfoData(guildUuid, asInt(data, "guild_point"), asked);

    if (guildUuid.empty()) {
        guilds().resetChangeGuildMasterTime();
        network().requestGuildReCommend();
    } else {
        guilds().setCheckMyGuildInfo(true);
        network().requestGuildInfo(guildUuid);
    }
}

void responseGuildInfo(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"guild_info", Kind::Object}, {"members", Kind::Array}});
    if (!data) {
        if (errorOf(reply) == kGuildNotFound) refreshPopups(RefreshCode::GuildRaidErrorClosed);
        return;
    }
    // A guild without its id is not known to be the player's, nor any other that a page was asked for; a member
    // without one could be neither expelled nor made master.
    if (const std::string missing = lackingGuild(member(*data, "guild_info")); !missing.empty()) {
        return refuseUnreadable(reply, missing);
    }
    if (const std::string missing = lackingMember(asArray(*data, "members")); !missing.empty()) {
        return refuseUnreadable(reply, missing);
    }
    applyAlarms(*data);
    // A page parked for another guild was asked for and never came (its retry cancelled, say): it is forgotten, or
    // it would open over this guild's members under that guild's name.
    const std::string parked = cookies().getGuild_uuid();
    const std::string shown = asString(member(*data, "guild_info"), "guild_uuid");
    if (!parked.empty() && !shown.empty() && parked != shown) {
        cookies().resetGuild_uuid();
    } else if (!parked.empty()) {
        kit::open(PopupType::GuildInfo);
    }
    guilds().responseGuildInfo(reply);
    redrawLobbyBuffs();
}

void responseGuildList(const Json::Value& reply) {
    // The page size and the total only page the list, which without them has one page.
    const Json::Value* found = takeData(reply, {{"list", Kind::Array}});
    if (!found) return;
    const Json::Value& data = *found;
    if (const std::string missing = lackingListedGuild(data); !missing.empty()) return refuseUnreadable(reply, missing);
    applyAlarms(data);
    guilds().setGuildListTotalCount(asInt(data, "total"));
    guilds().setGuildListPageSize(asInt(data, "page_size"));
    showGuildList(data, readRanked);
}

void responseGuildReCommend(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
    if (!data) return;
    if (const std::string missing = lackingListedGuild(*data); !missing.empty())
        return refuseUnreadable(reply, missing);
    showGuildList(*data, readUnranked);
}

void responseGuildSearch(const Json::Value& reply) {
    if (guildWindow()) guildWindow()->enableGuildSearchMenu();
    const Json::Value* data = takeData(reply);
    if (!data) return;
    // Null says that no guild has the name; a member missing or of another kind says nothing of the kind.
    const Json::Value& found = member(*data, "guild_info");
    if (!data->isMember("guild_info") || !(found.isNull() || found.isObject())) {
        return refuseUnreadable(reply, "\"guild_info\"");
    }
    if (found.isNull()) return kit::showMessage(kNoSuchGuild);
    if (const std::string missing = lackingGuild(found); !missing.empty()) return refuseUnreadable(reply, missing);
    guilds().removeGuildDatas();
    guilds().addGuildData(readUnranked(found));
    if (guildWindow()) guildWindow()->refreshLayer();
}

void responseGuildNameCheckOverlap(const Json::Value& reply) {
    // Without its answer a name is neither taken nor free.
    const Json::Value* data = takeData(reply, {{"overlap", Kind::Flag}});
    if (!data) return;
    if (createWindow()) createWindow()->responseGuildOverlap(asBool(*data, "overlap"));
}

void responseGuildCreate(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"guild_uuid", Kind::Text}});
    if (!data || !member(*data, "guild_uuid").isString()) {
        if (data) refuseUnreadable(reply, "a guild id");
        // Founded or not, the guild state says which; the creation popup stays for another try when it was not.
        if (errorOf(reply) == kAlreadyInGuild) closePopup(PopupType::GuildCreate);
        if (errorOf(reply) == kAlreadyInGuild || errorOf(reply) == 0) network().requestGuildMyInfo();
        return;
    }
    applyAlarms(*data);
    applyResources(*data);
    takeGuildPoints(*data);
    network().requestGuildMyInfo();
    if (createWindow()) createWindow()->responseGuildCreate();
}

void responseGuildModify(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    network().requestGuildMyInfo();
    closePopup(PopupType::GuildManage);
    kit::showMessage(kModified);
}

void responseGuildDestroy(const Json::Value& reply) {
    // Without its verdict the guild is neither gone nor kept: nothing of it is undone here.
    const Json::Value* data = takeData(reply, {{"destroy", Kind::Flag}});
    if (!data) return;
    if (!asBool(*data, "destroy")) {
        if (!isOfKind(member(*data, "members"), Kind::Number) || !belowZero(*data, {"members"}).empty()) {
            return refuseUnreadable(reply, "\"members\"");
        }
        return kit::showMessage(formatText(kMembersRemain, asInt(*data, "members")));
    }
    closePopup(PopupType::GuildManage);
    endMembership(kDisbanded);
}

/// The page that the request was made from goes, and with it the community box that it set up.
void closeGuildPage() {
    if (popups().isOpenPopup(PopupType::GuildInfo)) community().initValue();
    closePopup(PopupType::GuildInfo);
}

void responseGuildJoin(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kAlreadyInGuild) {
            closeGuildPage();
            network().requestGuildMyInfo();
        }
        return giveUp(reply);
    }
    closeGuildPage();
    // Without its status the request is neither joined nor waiting.
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    // Only the two statuses say what became of the request: any other is neither, and never reads as joined.
    const Json::Value& status = member(dataOf(reply), "guild_join_status");
    if (!status.isString() || (status.asString() != kWaiting && status.asString() != kAdmitted)) {
        return refuseUnreadable(reply, "\"guild_join_status\"");
    }

    applyAlarms(dataOf(reply));
    if (status.asString() == kWaiting) {
        kit::showMessage(kAwaitingApproval);
        if (guildWindow()) guildWindow()->refreshSearchGuild();
    } else {
        guilds().setNowJoinGuild(true);
        network().requestGuildMyInfo();
        showBox(formatText(kJoined), PopupType::GuildJoined);
    }
}

void responseGuildJoinRequestList(const Json::Value& reply) {
    // Without the list the tab would show the applicants of an earlier reply as though they were this one's.
    const Json::Value* data = takeData(reply, {{"list", Kind::Array}});
    if (!data) return;
    if (const std::string missing = lackingMember(asArray(*data, "list")); !missing.empty()) {
        return refuseUnreadable(reply, missing);
    }
    applyAlarms(*data);
    guilds().removeJointRequestMemberDatas();
    // An empty place in the list is no applicant, as on the guild's page; taken, it would list one without a name.
    for (const Json::Value& applicant : asArray(*data, "list")) {
        if (applicant.isNull()) continue;
        guilds().addJointRequestMemberData(GuildMemberData::fromJson(applicant));
    }
    marks().UpdateBadgeInfo(BadgeSlot::Guild, guilds().getJoinRequestMemberDataCount());
    if (guildWindow()) guildWindow()->refreshSubTap(kApplicantsTab);
}

void responseGuildJoinRequestResult(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kNoSuchMember) network().requestGuildJoinRequestList();
        return giveUp(reply);
    }
    // Whatever became of the applicant, the list that follows shows it.
    network().requestGuildJoinRequestList();
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    applyAlarms(dataOf(reply));
    if (asBool(dataOf(reply), "approval")) scenes().showSystemMessage(formatText(kJoined));
}

void responseGuildLeave(const Json::Value& reply) {
    if (errorOf(reply) == kNotAMember || errorOf(reply) == kGuildGone) network().requestGuildMyInfo();
    if (!accept(reply)) return giveUp(reply);
    applyAlarms(dataOf(reply));
    guilds().resetChangeGuildMasterTime();
    endMembership(kLeft);
}

void responseGuildExpired(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kNoSuchMember) network().requestGuildMyInfo();
        return giveUp(reply);
    }
    if (const GuildMemberData* expelled = guilds().getGuildMemberData(asString(dataOf(reply), "user_uuid"))) {
        kit::showMessage(formatText(kExpelled, expelled->m_name));
    }
    network().requestGuildMyInfo();
}

void responseGuildMasterChange(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kNotAMember) network().requestGuildMyInfo();
        return giveUp(reply);
    }
    // Without the verdict and the guild that names its master, the hand-over is not known to have happened.
    if (!hasData(reply)) return refuseUnreadable(reply, "its data");
    const Json::Value& data = dataOf(reply);
    if (!isOfKind(member(data, "change"), Kind::Flag)) return refuseUnreadable(reply, "\"change\"");
    if (asBool(data, "change") && !member(member(data, "guild_info"), "guild_master").isString()) {
        return refuseUnreadable(reply, "the guild's new master");
    }
    applyAlarms(data);
    const GuildMemberData* master = guilds().getGuildMemberData(asString(member(data, "guild_info"), "guild_master"));
    if (asBool(data, "change") && master) {
        kit::showMessage(formatText(kNewMaster, master->m_name));
        network().requestGuildMyInfo();
    }
}

void responseBuyGuildBuff(const Json::Value& reply) {
    if (buffShop()) buffShop()->enableTableMenu();
    // The buff bought and its price are both in the reply; without them the shop would show the old buffs.
    const Json::Value* found = takeData(reply, {{"guild_info", Kind::Object}});
    if (!found) return;
    const Json::Value& data = *found;
    applyAlarms(data);
    applyResources(data);

    GuildData* mine = guilds().getMyGuildData();
    // Paid for, the buff is the server's; without its end times the shop reads the guild again rather than show the
    // buffs held before as the ones bought. A guild without buffs may send them as an empty list.
    const Json::Value& buffs = member(member(data, "guild_info"), "guild_buff");
    if (!buffs.isObject() && !(buffs.isArray() && buffs.empty())) {
        refuseUnreadable(reply, "the guild's buffs");
        if (mine) network().requestGuildInfo(mine->m_uuid);
        return;
    }
    if (mine) mine->readBuffs(buffs);
    if (buffShop()) buffShop()->refreshMain();
    if (mine) network().requestGuildInfo(mine->m_uuid);
}

const ReplyRows kRows{
    {Command::GuildMyInfo, responseGuildMyInfo},
    {Command::GuildInfo, responseGuildInfo},
    {Command::GuildList, responseGuildList},
    {Command::GuildRecommend, responseGuildReCommend},
    {Command::GuildSearch, responseGuildSearch},
    {Command::GuildCheckOverlap, responseGuildNameCheckOverlap},
    {Command::GuildCreate, responseGuildCreate},
    {Command::GuildModify, responseGuildModify},
    {Command::GuildDestroy, responseGuildDestroy},
    {Command::GuildJoin, responseGuildJoin},
    {Command::GuildJoinList, responseGuildJoinRequestList},
    {Command::GuildJoinResult, responseGuildJoinRequestResult},
    {Command::GuildMemberLeave, responseGuildLeave},
    {Command::GuildMemberExpire, responseGuildExpired},
    {Command::GuildMasterChange, responseGuildMasterChange},
    {Command::GuildBuyActiveBuff, responseBuyGuildBuff},
};

}  // namespace

void NetworkManager::requestGuildMyInfo() {
    sendRequest(Command::GuildMyInfo);
}

void NetworkManager::requestGuildInfo(const std::string& guildUuid) {
    sendRequest(Command::GuildInfo, {{"guild_uuid", guildUuid}});
}

void NetworkManager::requestGuildList(int page, bool weekly) {
    cookies().setGuildRankingTypeWeekly(weekly);
    Json::Value query = jsonObject({{"page", page}});
    if (weekly) query["is_weekly"] = true;
    sendRequest(Command::GuildList, query);
}

void NetworkManager::requestGuildReCommend() {
    sendRequest(Command::GuildRecommend);
}

void NetworkManager::requestGuildSearch(const std::string& name) {
    sendRequest(Command::GuildSearch, {{"guild_name", name}});
}

void NetworkManager::requestGuildNameCheckOverlap(const std::string& name) {
    sendRequest(Command::GuildCheckOverlap, {{"guild_name", name}});
}

void NetworkManager::requestGuildCreate(const std::string& name, const std::string& intro, int iconBack, int iconFront,
                                        bool freeJoin) {
    Json::Value guild = guildProfile(intro, iconBack, iconFront, freeJoin);
    guild["guild_name"] = name;
    sendRequest(Command::GuildCreate, guild);
}

void NetworkManager::requestGuildModify(const std::string& intro, int iconBack, int iconFront, bool freeJoin) {
    sendRequest(Command::GuildModify, guildProfile(intro, iconBack, iconFront, freeJoin));
}

void NetworkManager::requestGuildDestroy(const std::string& guildUuid) {
    sendRequest(Command::GuildDestroy, {{"guild_uuid", guildUuid}});
}

void NetworkManager::requestGuildJoin(const std::string& guildUuid) {
    sendRequest(Command::GuildJoin, {{"guild_uuid", guildUuid}});
}

void NetworkManager::requestGuildJoinRequestList() {
    sendRequest(Command::GuildJoinList);
}

void NetworkManager::requestGuildJoinRequestResult(const std::string& userUuid, bool approve) {
    sendRequest(Command::GuildJoinResult, {{"user_uuid", userUuid}, {"approval", approve}});
}

void NetworkManager::requestGuildLeave() {
    sendRequest(Command::GuildMemberLeave);
}

void NetworkManager::requestGuildExpired(const std::string& userUuid) {
    sendRequest(Command::GuildMemberExpire, {{"user_uuid", userUuid}});
}

void NetworkManager::requestGuildMasterChange(const std::string& userUuid) {
    sendRequest(Command::GuildMasterChange, {{"user_uuid", userUuid}});
}

void NetworkManager::requestBuyGuildBuff(int buffId) {
    sendRequest(Command::GuildBuyActiveBuff, {{"active_buff", buffId}});
}
