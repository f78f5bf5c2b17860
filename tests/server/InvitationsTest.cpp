/*
 * Checks that friend invitations can be claimed in portions but only once each. `invite_count` in
 * a claim is the number of rewards wanted, not the position of one.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kPointsPerInvitation = 20;

class ServerInvitations : public ServerTest {
protected:
    ServerInvitations() { logIn(); }

    Json::Value claim(int count) { return send(Command::FriendSocialInviteReward, object({{"invite_count", count}})); }
};

TEST_F(ServerInvitations, EachInvitationIsRewardedOnce) {
    setAmount(Resource::FriendPoint, 0);
    // With nothing left to claim the error is `AlreadyClaimed`, even before the first invitation.
    EXPECT_EQ(errorOf(claim(1)), Error::AlreadyClaimed);
    for (int sent = 1; sent <= 3; ++sent) {
        EXPECT_EQ(send(Command::FriendSocialInvite)["data"]["invite_count"], sent);
    }
    EXPECT_EQ(errorOf(claim(4)), Error::NotAllowed);
    EXPECT_EQ(errorOf(claim(0)), Error::Malformed);

    const Json::Value reward = claim(2)["data"]["reward"];
    EXPECT_EQ(reward["class"], static_cast<int>(Resource::FriendPoint));
    EXPECT_EQ(reward["variation"][2], 2 * kPointsPerInvitation);
    // Three sent less two claimed leaves one: asking for two is refused whole, and asking for one
    // still works.
    EXPECT_EQ(errorOf(claim(2)), Error::NotAllowed);
    EXPECT_EQ(errorOf(claim(1)), Error::None);
    EXPECT_EQ(errorOf(claim(1)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::FriendPoint), 3 * kPointsPerInvitation);
}

}  // namespace
}  // namespace server
