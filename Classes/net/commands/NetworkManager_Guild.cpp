// The guild commands. Most replies end by asking for the player's own guild state again, and that reply asks for the
// guild or, without one, for recommendations.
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
    if (!accept(reply)) return giveUp(reply);
    if (!hasData(reply)) return guilds().removeAll();

    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    takeGuildPoints(data);
    const std::string guildUuid = asString(data, "guild_uuid");
    if (guildUuid.empty()) guilds().removeAll();
    guilds().setMyGuildInfoData(guildUuid, asInt(data, "guild_point"), asString(data, "guild_join"));

    if (guildUuid.empty()) {
        guilds().resetChangeGuildMasterTime();
        network().requestGuildReCommend();
    } else {
        guilds().setCheckMyGuildInfo(true);
        network().requestGuildInfo(guildUuid);
    }
}

void responseGuildInfo(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kGuildNotFound) refreshPopups(RefreshCode::GuildRaidErrorClosed);
        return giveUp(reply);
    }
    applyAlarms(dataOf(reply));
    if (!cookies().getGuild_uuid().empty()) kit::open(PopupType::GuildInfo);
    guilds().responseGuildInfo(reply);
    redrawLobbyBuffs();
}

void responseGuildList(const Json::Value& reply) {
    if (!acceptData(reply)) return giveUp(reply);
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    guilds().setGuildListTotalCount(asInt(data, "total"));
    guilds().setGuildListPageSize(asInt(data, "page_size"));
    showGuildList(data, readRanked);
}

void responseGuildReCommend(const Json::Value& reply) {
    if (!acceptData(reply)) return giveUp(reply);
    showGuildList(dataOf(reply), readUnranked);
}

void responseGuildSearch(const Json::Value& reply) {
    if (acceptData(reply)) {
        const Json::Value& found = member(dataOf(reply), "guild_info");
        if (found.isNull()) {
            kit::showMessage(kNoSuchGuild);
        } else {
            guilds().removeGuildDatas();
            guilds().addGuildData(readUnranked(found));
            if (guildWindow()) guildWindow()->refreshLayer();
        }
    }
    if (guildWindow()) guildWindow()->enableGuildSearchMenu();
}

void responseGuildNameCheckOverlap(const Json::Value& reply) {
    if (!acceptData(reply)) return giveUp(reply);
    if (createWindow()) createWindow()->responseGuildOverlap(asBool(dataOf(reply), "overlap"));
}

void responseGuildCreate(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kAlreadyInGuild) {
            network().requestGuildMyInfo();
            closePopup(PopupType::GuildCreate);
        }
        return giveUp(reply);
    }
    if (const Json::Value& data = dataOf(reply); !data.isNull()) {
        applyAlarms(data);
        applyResources(data);
        takeGuildPoints(data);
        network().requestGuildMyInfo();
    }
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
    if (!accept(reply)) return giveUp(reply);
    if (hasData(reply) && !asBool(dataOf(reply), "destroy")) {
        return kit::showMessage(formatText(kMembersRemain, asInt(dataOf(reply), "members")));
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
    if (!hasData(reply)) return;

    applyAlarms(dataOf(reply));
    if (asString(dataOf(reply), "guild_join_status") == "wait") {
        kit::showMessage(kAwaitingApproval);
        if (guildWindow()) guildWindow()->refreshSearchGuild();
    } else {
        guilds().setNowJoinGuild(true);
        network().requestGuildMyInfo();
        showBox(formatText(kJoined), PopupType::GuildJoined);
    }
}

void responseGuildJoinRequestList(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    if (const Json::Value& data = dataOf(reply); !data.isNull()) {
        applyAlarms(data);
        guilds().removeJointRequestMemberDatas();
        for (const Json::Value& applicant : asArray(data, "list")) {
            guilds().addJointRequestMemberData(GuildMemberData::fromJson(applicant));
        }
        marks().UpdateBadgeInfo(BadgeSlot::Guild, guilds().getJoinRequestMemberDataCount());
    }
    if (guildWindow()) guildWindow()->refreshSubTap(kApplicantsTab);
}

void responseGuildJoinRequestResult(const Json::Value& reply) {
    if (!accept(reply)) {
        if (errorOf(reply) == kNoSuchMember) network().requestGuildJoinRequestList();
        return giveUp(reply);
    }
    applyAlarms(dataOf(reply));
    if (asBool(dataOf(reply), "approval")) scenes().showSystemMessage(formatText(kJoined));
    network().requestGuildJoinRequestList();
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
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    const GuildMemberData* master = guilds().getGuildMemberData(asString(member(data, "guild_info"), "guild_master"));
    if (asBool(data, "change") && master) {
        kit::showMessage(formatText(kNewMaster, master->m_name));
        network().requestGuildMyInfo();
    }
}

void responseBuyGuildBuff(const Json::Value& reply) {
    if (buffShop()) buffShop()->enableTableMenu();
    if (!accept(reply)) return;
    const Json::Value& data = dataOf(reply);
    applyAlarms(data);
    applyResources(data);
    if (!has(data, "guild_info")) return;

    GuildData* mine = guilds().getMyGuildData();
    if (mine) mine->readBuffs(member(member(data, "guild_info"), "guild_buff"));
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
