// The guild's applicants read again: an empty place in their list is no applicant, as it is none on the guild's page,
// so that the tab lists no row without a name or an id that the master could take or turn away.
#include <string>

#include "data/social/GuildDataManager.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "ui/SceneManager.h"

namespace {

using CheckJourneyMembersTwo = Journey;

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

}  // namespace

TEST_F(CheckJourneyMembersTwo, AnEmptyPlaceAmongTheApplicantsListsNoApplicant) {
    const Player player = logIn({.level = 20, .gold = 100000, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    NetworkManager& network = *NetworkManager::sharedNetworkManager();
    network.requestGuildCreate("Sea Wolves", "We sail at dawn.", 2, 103, false);
    player.waitFor(PopupType::Guild);
    player.settle();

    const std::size_t asked = server().requests(Command::GuildJoinList).size();
    server().answerWith(Command::GuildJoinList,
                        R"({"list": [null, {"user_uuid": "u-ulf", "name": "Ulf", "level": 3, "stage": 4}, null]})");
    network.requestGuildJoinRequestList();
    player.waitUntil([&] { return server().requests(Command::GuildJoinList).size() > asked; }, "the applicants");
    player.settle();

    ASSERT_EQ(guilds().getJoinRequestMemberDataCount(), 1);
    EXPECT_EQ(guilds().getJoinRequestMemberData(0)->m_uuid, "u-ulf");
    EXPECT_EQ(guilds().getJoinRequestMemberData(0)->m_name, "Ulf");
    EXPECT_EQ(player.popups(), std::vector{PopupType::Guild});
}
