// The mailbox: receiving one mail, receiving them all, and the barracks that has no room for a hero sent by mail.
#include "data/marks/NewObjectManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "foundation/GameApplication.h"
#include "foundation/VHLoadingBar.h"
#include "scenes/lobby/SceneLogo.h"
#include "server/model/Inventory.h"
#include "support/Journey.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneTable.h"

namespace {

using SocialJourney = Journey;

constexpr TextId kReceive{81102};
constexpr TextId kReceiveAll{9103};
constexpr TextId kEmpty{81103};
constexpr TextId kExpired{81101};

constexpr int kGold = 160601001;
constexpr int kDiamonds = 160602001;
constexpr int kWarrior = 110101011;
constexpr int kArenaSeasonMail = 401000001;
// Milliseconds away: past the ten minutes after which the game starts afresh at the logo.
constexpr double kLongAway = 11 * 60 * 1000;

// Appends a mail to the account's section, so the mail posted last is the newest. A template id of
// 0 makes a mere message with nothing to receive. Without an end time the field is left out
// altogether, and the mail does not run out.
void post(server::Account& account, int templateId, int count, const std::string& note, server::Millis sentAt,
          server::Millis endAt = -1) {
    Json::Value mail(Json::objectValue);
    mail["template_id"] = templateId;
    mail["count"] = count;
    mail["ment"] = note;
    mail["sent_at"] = sentAt;
    if (endAt >= 0) mail["end_at"] = endAt;
    account.sections["mail"].append(mail);
}

// What the server still holds, whatever the list on the screen shows.
int mailsLeft(Backstage& server) {
    return static_cast<int>(server.account().sections["mail"].size());
}

}  // namespace

// Takes one mail alone and then the rest together, checking the counter, the server's mails and
// the popups after each step.
TEST_F(SocialJourney, OneMailIsReceivedIntoTheAcquisitionPopupAndTheRestAllAtOnce) {
    const Player player = logIn({.gold = 100, .more = [](server::World& world, server::Account& account) {
                                     post(account, kGold, 500, "A gift from the jarl", world.now());
                                     post(account, kDiamonds, 20, "Arena season", world.now());
                                     // Index 1 is the mail posted just before. This id gives it
                                     // the arena's picture, which is looked for below.
                                     account.sections["mail"][1]["reward_mail_id"] = kArenaSeasonMail;
                                     post(account, 0, 0, "The longships sail at dawn", world.now());
                                 }});
    player.open(PopupType::Mailbox);
    player.waitFor(Target("A gift from the jarl"));
    // The mails in the box against the most it holds.
    EXPECT_TRUE(player.reads("3/100"));
    EXPECT_EQ(player.count(kReceive), 2);  // The news has nothing to receive.
    EXPECT_TRUE(player.sees(Picture{"mailbox_icon_arena.png"}));
    saveScreenshot("mailbox");

    player.tap(Target(kReceive).nth(0));
    player.waitFor(PopupType::Acquire);
    EXPECT_EQ(server().requests(Command::MailReward).size(), 1u);
    // Three were posted and one is received, which leaves two: the other reward and the news.
    EXPECT_EQ(mailsLeft(server()), 2);
    saveScreenshot("mailbox-received-one");
    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::Acquire); }, "the acquisition closed");
    EXPECT_TRUE(player.reads("2/100"));

    player.tap(kReceiveAll);
    player.waitFor(PopupType::MailRewardsReceived);
    EXPECT_EQ(mailsLeft(server()), 0);
    // The news is taken along although it carries nothing, so the single request for the rest
    // names two mails.
    EXPECT_EQ(server().requests(Command::MailReward).back()["data"]["list"].size(), 2u);
    // The 100 seeded and the 500 from the mail. It is checked once everything is received, so it
    // does not matter which reward the first tap took.
    EXPECT_EQ(server().amount(server::Resource::Gold), 600);
    saveScreenshot("mailbox-received-all");
    player.pressBack();
    player.waitFor(kEmpty);
    EXPECT_TRUE(player.reads("0/100"));
    // With the last mail gone the badge on the mailbox has to go out too.
    EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Mail), 0);
}

TEST_F(SocialJourney, AHeroForAFullBarracksOffersMoreRoomAndSendsNothing) {
    const Player player = logIn({.more = [](server::World& world, server::Account& account) {
        // Warriors are granted until the inventory reports no more room, so the test does not
        // depend on how large the barracks is. Only then is the hero posted, who finds no place.
        server::Inventory inventory(world, account);
        while (inventory.unitRoom() > 0) inventory.grant(kWarrior);
        post(account, kWarrior, 1, "A warrior joins you", world.now());
    }});
    player.open(PopupType::Mailbox);
    player.waitFor(Target("A warrior joins you"));
    player.tap(kReceive);
    player.waitFor(PopupType::AskExtendUnitInventory);
    // The offer is closed without buying, so the barracks is still full when the other button is
    // tried.
    player.pressBack();
    player.tap(kReceiveAll);
    player.waitFor(PopupType::AskExtendUnitInventory);
    // The client checks the room before it sends anything: neither button may cost the player the
    // mail.
    EXPECT_TRUE(server().requests(Command::MailReward).empty());
    EXPECT_EQ(mailsLeft(server()), 1);
}

TEST_F(SocialJourney, AMailWhoseTimeRunsOutCannotBeReceivedAndLeavesTheList) {
    const Player player = logIn({.more = [](server::World& world, server::Account& account) {
        // The mail lives for 30 seconds and the wait below lasts 40, so it runs out while the
        // mailbox is open and its row is already on the screen.
        post(account, kGold, 500, "Short-lived", world.now(), world.now() + 30 * server::kSecond);
        post(account, kGold, 50, "Lasting", world.now());
    }});
    player.open(PopupType::Mailbox);
    player.waitFor(Target("Short-lived"));
    player.wait(40);
    // Receiving all finds the mail whose time is over and receives nothing.
    player.tap(kReceiveAll);
    player.waitFor(kExpired);
    // The lasting mail could have been received, yet nothing is sent: one expired mail stops the
    // whole request. Its row leaves the list after the message is closed.
    EXPECT_TRUE(server().requests(Command::MailReward).empty());
    player.pressBack();
    player.waitUntil([&] { return !player.sees(Target("Short-lived")); }, "the mail gone");
    EXPECT_TRUE(player.sees(Target("Lasting")));
}

TEST_F(SocialJourney, AReceivedMailLeavesTheListWhereItWasScrolled) {
    const Player player = logIn({.more = [](server::World& world, server::Account& account) {
        // Eight rows are more than the list shows at once, so it has to be scrolled to reach the
        // oldest.
        for (int mail = 1; mail <= 8; ++mail) post(account, kGold, 10, "Tribute " + std::to_string(mail), world.now());
    }});
    player.open(PopupType::Mailbox);
    player.waitFor(Target("Tribute 8"));  // The newest stands at the top.
    // Dragging upwards by 190 points moves the list towards its older mails.
    player.drag({284, 40}, {284, 230});
    player.waitFor(Target("Tribute 1"));
    EXPECT_FALSE(player.sees(Target("Tribute 8")));

    player.tap(Target(kReceive).nth(0));
    player.waitFor(PopupType::Acquire);
    player.pressBack();
    player.waitUntil([&] { return !player.sees(PopupType::Acquire); }, "the acquisition closed");
    EXPECT_TRUE(player.reads("7/100"));
    // Had the list been rebuilt from its top, the newest mail would be in sight again.
    EXPECT_FALSE(player.sees(Target("Tribute 8")));
}

TEST_F(SocialJourney, TheBackKeyWaitsForAClaimThatIsOutAndItsRewardArrives) {
    const Player player = logIn({.gold = 100, .more = [](server::World& world, server::Account& account) {
                                     post(account, kGold, 500, "A gift from the jarl", world.now());
                                     post(account, kGold, 50, "Tribute", world.now());
                                 }});
    player.open(PopupType::Mailbox);
    player.waitFor(Target("Tribute"));
    // The client's own amount, compared below with the server's, so that a reward booked on one
    // side only is noticed.
    const auto gold = [] { return ResourceManager::getInstance()->GetResource(ResourceType::Gold); };
    // Both totals are checked while the box with the reward is open, then the box is closed so
    // that the mailbox is in front for the next claim.
    const auto receivedIntoTheBox = [&](int total) {
        player.settle();
        EXPECT_TRUE(player.sees(PopupType::Acquire));
        EXPECT_EQ(server().amount(server::Resource::Gold), total);
        EXPECT_EQ(gold(), total);
        player.pressBack();
    };

    // The key comes while the box of a lost reply asks whether to try again.
    server().arrange(Command::MailReward, {.loseReply = true});
    player.tapQuickly(player.reach(Target(kReceive).nth(0)));
    // The button of the box that asks about the lost reply. The mailbox has to stay open beneath
    // it, because the claim is not settled yet.
    player.waitFor("Cancel");
    player.pressBack();
    EXPECT_TRUE(player.sees(PopupType::Mailbox)) << "closed under the question whether to try again";
    player.tap("OK");
    // The newest mail stands first and brings 50: 100 and 50 make 150. A claim paid twice because
    // of the retry would give 200.
    receivedIntoTheBox(150);

    // And while the claim is on its way.
    const engine::Vec2 receive = player.reach(kReceive);
    // Press and release are sent by hand with one frame between them, so that the claim is still
    // unanswered when the back key comes. The assertion on the loading bar makes sure of that.
    engine::Input::get().touchBegan(receive);
    player.wait(kFrame);
    engine::Input::get().touchEnded(receive);
    ASSERT_TRUE(VHLoadingBar::sharedLoadingBar()->isLoadingBar()) << "the claim is out";
    engine::Input::get().keyPressed(engine::KeyCode::Back);
    engine::Input::get().keyReleased(engine::KeyCode::Back);
    // Asked directly after the key, before another frame can bring the answer.
    EXPECT_FALSE(PopupManager::sharedPopupManager()->findPopup(PopupType::Mailbox)->isDeleted())
        << "closed while its claim was out";
    // The 500 of the remaining mail on top of the 150.
    receivedIntoTheBox(650);
}

TEST_F(SocialJourney, ABoxOfALostClaimThatWentWithItsScreenHoldsNoKeyBack) {
    const Player player = logIn({.more = [](server::World& world, server::Account& account) {
        post(account, kGold, 50, "Tribute", world.now());
    }});
    // The real logo, which a long trip away comes back to and which leads on to the title.
    const SceneRow<SceneLogo> logo{SceneType::Logo};
    player.open(PopupType::Mailbox);
    player.waitFor(Target("Tribute"));
    server().arrange(Command::MailReward, {.loseReply = true});
    player.tap(Target(kReceive).nth(0));
    // The retry box is open when the game goes to the background, which is the state the rest of
    // the test depends on.
    player.waitFor("Cancel");

    // The box's screen goes with the trip away.
    application().enterBackground();
    // The clock moves between leaving and coming back, so the whole time counts as absence: 660000
    // milliseconds against a limit of 600000.
    engine::clock::advanceByHand(kLongAway);
    application().enterForeground();
    player.waitFor(SceneType::Title);
    player.settle();
    // The box must be gone from the screen first. Otherwise the key below would rightly go to it.
    ASSERT_FALSE(player.seesNetworkBox());
    player.pressBack();
    // On the title the back key asks whether to leave the game. If the vanished box still counted
    // as open, the key would be swallowed and no question would appear.
    EXPECT_TRUE(player.sees(PopupType::Exit)) << player.describeScreen();
}
