// Friends invited from a messenger's friend list. Each invitation counts, and the game claims the reward for
// invitations made since its last claim: friend points for each.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kPointsPerInvitation = 22601;  // A type code of the global table.
constexpr const char* kSection = "invitations";

void invite(Call& call) {
    Json::Value& invitations = call.account().sections[kSection];
    invitations["sent"] = invitations["sent"].asInt() + 1;
    call.reply["invite_count"] = invitations["sent"];
}

void reward(Call& call) {
    Json::Value& invitations = call.account().sections[kSection];
    const int count = call.request["invite_count"].asInt();
    const int unrewarded = invitations["sent"].asInt() - invitations["rewarded"].asInt();
    require(count > 0, Error::Malformed);
    require(unrewarded > 0, Error::AlreadyClaimed);
    require(count <= unrewarded, Error::NotAllowed);

    invitations["rewarded"] = invitations["rewarded"].asInt() + count;
    call.reply["reward"] =
        call.wallet().add(Resource::FriendPoint, count * call.tables().globalInt(kPointsPerInvitation));
    call.reply["invite_count"] = count;
}

const Enrolment kInvitations({.rules = {{Command::FriendSocialInvite, invite},
                                        {Command::FriendSocialInviteReward, reward}}});

}  // namespace
}  // namespace server
