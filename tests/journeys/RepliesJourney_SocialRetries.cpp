// Requests of the mailbox and the friends that are lost on the way: the box's OK sends them again and their reply
// lands on the popup that waited; after its Cancel the popup, opened again, takes the same request.
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Populace.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr int kGold = 160601001;
constexpr int kPastTheArena = 30;
constexpr TextId kReceive{81102};
constexpr TextId kMailboxEmpty{81103};
const Picture kGift{"friends_func_icon_gift.png"};

// The claim row needs this to be the only mail: its landing waits for the empty mailbox, which a
// second mail would keep from showing.
void postMail(server::World& world, server::Account& account) {
    Json::Value mail(Json::objectValue);
    mail["template_id"] = kGold;
    mail["count"] = 500;
    mail["ment"] = "A gift from the jarl";
    mail["sent_at"] = world.now();
    account.sections["mail"].append(mail);
}

// The friendship is written into both accounts, so that it holds from Dagny's side as well as the
// player's.
void befriending(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name != "Dagny") continue;
        account.sections["friends"].append(other->uuid);
        other->sections["friends"].append(account.uuid);
    }
}

using Steps = std::function<void(const Player&)>;

// One request to lose. The steps are kept apart because the loss is arranged between reach and
// send: reach must stop just short of the request, send must cause it, and landed waits for
// something that only its reply can show. All three can run again, since the cancelled retry
// repeats reach and send in the same session.
struct Lost {
    const char* name;
    Seed seed;
    Command command;
    Steps reach;
    Steps send;
    Steps landed;
};

// The first row reaches nothing beforehand, because opening the mailbox is itself what asks for
// the list.
const Lost kLost[] = {
    {"MailList",
     {.more = postMail},
     Command::MailList,
     [](const Player&) {},
     [](const Player& player) { player.open(PopupType::Mailbox); },
     [](const Player& player) { player.waitFor(Target("A gift from the jarl")); }},
    {"MailClaim",
     {.more = postMail},
     Command::MailReward,
     [](const Player& player) {
         player.open(PopupType::Mailbox);
         player.waitFor(Target("A gift from the jarl"));
     },
     [](const Player& player) { player.tap(kReceive); },
     [](const Player& player) { player.waitFor(kMailboxEmpty); }},
    {"Gift",
     {.level = 20, .stage = kPastTheArena, .more = befriending},
     Command::FriendPresentSend,
     [](const Player& player) {
         // The tab is set before the popup opens, and on each reach, so that the second visit also
         // lands on the list with Dagny.
         PopupManager::sharedPopupManager()->setFriendWindowTap(0);
         player.open(PopupType::Friend);
         player.waitFor(Target("Dagny"));
     },
     [](const Player& player) { player.tap(kGift); },
     [](const Player& player) { player.waitFor(Target("29/30")); }},
};

class SocialRetriesJourney : public Journey, public testing::WithParamInterface<Lost> {
protected:
    // Returns with the box still open, so that each test picks its own button. The loss is
    // arranged only after reach, and the replies that reach waits for, such as the mail list
    // before a claim, come as usual.
    Player loseTheRequest() {
        const Lost& row = GetParam();
        const Player player = logIn(row.seed);
        row.reach(player);
        server().arrange(row.command, {.loseRequest = true});
        row.send(player);
        player.waitFor("Cancel");
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Lost, SocialRetriesJourney, testing::ValuesIn(kLost),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(SocialRetriesJourney, ARequestSentAgainLandsOnThePopupThatWaited) {
    const Player player = loseTheRequest();
    player.tap("OK");
    GetParam().landed(player);
    // The server counts the lost request too: one lost and one sent again by OK make two.
    EXPECT_EQ(server().requests(GetParam().command).size(), 2u);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
}

TEST_P(SocialRetriesJourney, ACancelledRetryLeavesThePopupToBeOpenedAgain) {
    const Player player = loseTheRequest();
    player.tap("Cancel");
    // Cancel leads out to the title, so the player has to come back to the lobby and reach the
    // popup from the start.
    player.waitFor(SceneType::Title);
    player.goTo(SceneType::MainLobby);
    player.settle();
    EXPECT_FALSE(player.seesNetworkBox());
    GetParam().reach(player);
    GetParam().send(player);
    GetParam().landed(player);
}
