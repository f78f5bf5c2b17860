// Linking platform ids to an account, and the profile service that one of the sign-ins asks for its id.
#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr int kLinkRewardTank = 7309;
constexpr int kHttpUnauthorized = 401;

Login loginOf(const Call& call) {
    return {call.request["platform"].asString(), call.request["platform_id"].asString()};
}

// The game replaces its own list of ids with this one, so the server has to keep them as they are.
Json::Value describeLinks(const Account* account) {
    Json::Value links = object({{"account_id", account ? account->uuid : ""}, {"platforms", array()}});
    if (!account) return links;
    const Json::Value& ids = account->sections["platforms"];
    for (const std::string& code : ids.getMemberNames()) {
        links["platforms"].append(object({{"platform_type", code}, {"platform_id", ids[code]}}));
    }
    return links;
}

void checkPlatformUser(Call& call) {
    call.reply = describeLinks(call.world.findAccount(loginOf(call)));
}

const char* link(Call& call) {
    Account& account = call.account();
    const Login login = loginOf(call);
    if (const Account* owner = call.world.findAccount(login)) return owner == &account ? "OVERLAP_PLATFORM" : "FAIL";

    Json::Value& id = account.sections["platforms"][login.platform];
    const bool replaces = id.isString();
    if (replaces) call.world.unlink(account, {login.platform, id.asString()});
    call.world.link(account, login);
    id = login.platformId;
    return replaces ? "CHANGE" : "ADD";
}

void addPlatform(Call& call) {
    require(call.request["accountUUID"] == call.account().uuid, Error::NotAllowed);
    call.reply["result"] = link(call);
}

// The war machine screen asks at every visit, so having nothing to give is no error.
void giveLinkReward(Call& call) {
    Json::Value& sections = call.account().sections;
    const bool linked = sections["platforms"].isMember("GP") || sections["platforms"].isMember("GC");
    const int tankId = call.tables().globalInt(kLinkRewardTank);
    if (!linked || sections["link_rewarded"].asBool() || !call.tables().find("tank", tankId)) return;
    sections["link_rewarded"] = true;
    if (call.inventory().count(tankId) == 0) call.reply["rewards"] = call.inventory().grant(tankId);
}

void addPlatformInfo(Call& call) {
    const Login login = loginOf(call);
    if (call.world.findAccount(login) != &call.account()) return;
    call.account().sections["platforms"][login.platform] = login.platformId;
    call.reply["platform_info"] = describeLinks(&call.account());
}

WebReply answerProfile(World&, const WebRequest& request) {
    if (!request.authorization.starts_with("Bearer ")) return {.status = kHttpUnauthorized};
    return {"<data><response><id>" + digestOf(request.authorization) + "</id></response></data>", "text/xml"};
}

const Enrolment kPlatforms({
    .rules = {{Command::CheckPlatformUser, checkPlatformUser},
              {Command::AddPlatform, addPlatform},
              {Command::SocialLoginTankReward, giveLinkReward}},
    .webRules = {{"/v1/nid/getUserProfile.json", answerProfile}},
    .enterGame = addPlatformInfo,
});

}  // namespace
}  // namespace server
