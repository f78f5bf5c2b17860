// The account's care outside the title (its deletion, the linked sign-ins and their reward, the badges, the developer
// console) answered by a server that says "done" without the data that they need: the player is told, and nothing
// is taken for done that was not.
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PlatformManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kLeaveGame{5021};
constexpr TextId kSignedIn{5009};
const Picture kFacebookSignIn{"b_small_account_148px_facebook_normal.png"};

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

PlatformManager& platforms() {
    return *PlatformManager::getInstance();
}

class AccountCareRepliesJourney : public Journey {
protected:
    /// Logged in, with the sign-ins on file read as the title reads them.
    Player signedIn() {
        const Player player = logIn();
        platforms().loadPlatformInfo();
        return player;
    }

    bool accountExists() {
        bool found = false;
        server().service().edit([&](server::World& world) { found = world.findAccountByName("Astrid") != nullptr; });
        return found;
    }
};

struct DeletionCase {
    const char* what;
    Command command;
};

class AccountCareRepliesJourneyDeletion : public AccountCareRepliesJourney,
                                          public testing::WithParamInterface<DeletionCase> {};

INSTANTIATE_TEST_SUITE_P(Steps, AccountCareRepliesJourneyDeletion,
                         testing::Values(DeletionCase{"Announcement", Command::UnregAttention},
                                         DeletionCase{"Confirmation", Command::UnregLast}),
                         [](const testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.what); });

// Either step of the deletion answered without its data: the box says that it failed, and the player keeps the
// account and the game, with the options still open to try again.
TEST_P(AccountCareRepliesJourneyDeletion, AStepAnsweredWithoutItsDataLeavesTheAccountAsItWas) {
    const Player player = logIn();
    player.open(PopupType::Option);
    server().answerWith(GetParam().command, "null");
    player.tap(kLeaveGame);
    player.waitFor(PopupType::AskLeaveGame);
    player.tap(kOk);
    refusals::closeTheBox(player);

    EXPECT_EQ(player.scene(), kBlankScene);
    EXPECT_FALSE(network().getUUID().empty());
    EXPECT_TRUE(engine::files::exists(engine::files::writablePath() + "secure_session.json"));
    EXPECT_TRUE(accountExists());
    if (GetParam().command == Command::UnregAttention) {
        EXPECT_THAT(server().requests(Command::UnregLast), testing::IsEmpty());
    }
    EXPECT_TRUE(player.sees(PopupType::Option));
}

class AccountCareRepliesJourneyLink : public AccountCareRepliesJourney,
                                      public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Results, AccountCareRepliesJourneyLink,
                         testing::Values("null", "{}", R"({"result": {"state": "ADD"}})"));

// A Facebook link answered without its result was not made: the box says so, and the options offer the sign-in
// again instead of showing Facebook as linked.
TEST_P(AccountCareRepliesJourneyLink, ALinkWithoutItsResultOffersTheSignInAgain) {
    const Player player = signedIn();
    player.open(PopupType::Option);
    server().answerWith(Command::AddPlatform, GetParam());
    player.tap(kFacebookSignIn);
    refusals::closeTheBox(player);
    player.wait(1.5f);
    saveScreenshot("options-link-refused");

    EXPECT_FALSE(platforms().isPlatformLoginState(PlatformType::Facebook));
    EXPECT_TRUE(platforms().getID_Platform(PlatformType::Facebook).empty());
    EXPECT_FALSE(player.sees(kSignedIn));
    EXPECT_TRUE(player.sees(kFacebookSignIn));
}

// The war machine for a first Google Play link, answered without its data: the box says that it failed, and no war
// machine is taken for given.
TEST_F(AccountCareRepliesJourney, ALinkRewardWithoutItsDataSaysSo) {
    engine::files::write(engine::files::writablePath() + "desktop-services.json",
                         R"({"ids": {"google": "gp-of-Astrid"}})");
    const Player player = signedIn();
    server().answerWith(Command::SocialLoginTankReward, "null");
    platforms().login_platform(PlatformType::GooglePlay);
    refusals::closeTheBox(player);

    ASSERT_THAT(server().requests(Command::SocialLoginTankReward), testing::SizeIs(1));
    const int tank = TemplateManager::sharedTemplateManager()->globals().m_platformTankId;
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getItemDataTank(tank), nullptr);
}

// The badge poll runs in the background: answered without its data, it shows no box, the badges stay as they were,
// and whoever waits on it hears of the refusal.
TEST_F(AccountCareRepliesJourney, ABadgePollWithoutDataKeepsTheBadgesQuietly) {
    const Player player = logIn();
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Mail, 2);
    bool refused = false;
    const int listener = 0;
    onRefusal(&listener, Command::BadgeInfo, [&] { refused = true; });
    server().answerWith(Command::BadgeInfo, "null");
    network().requestBadgeInfo(true);
    player.waitUntil([&] { return refused; }, "the refusal");
    player.settle();

    EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Mail), 2);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    EXPECT_FALSE(refusals::networkInUse());
}

// Any reply may bring the adventure's goals; a list of another shape says nothing of them, so the mark of a reward
// that waits stays.
TEST_F(AccountCareRepliesJourney, AnAdventureListOfAnotherShapeKeepsTheRewardMark) {
    const Player player = logIn({.more = [](server::World&, server::Account& account) {
        account.sections["adventure"]["steps"]["0"] = server::object({{"rcnt", 1}, {"comp_date", 1}});
    }});
    ASSERT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Adventure), 1);
    for (const char* list : {R"("none")", "{}", "7"}) {
        SCOPED_TRACE(list);
        server().answerWith(Command::EventInfo, fmt::format(R"({{"beginner_adventure_list": {}}})", list));
        network().requestEventInfo();
        player.settle();
        EXPECT_EQ(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Adventure), 1);
    }
}

// The developer console's level and stage, answered without them: the box says so, and the player's level and stage
// stay as they were instead of falling to 0.
TEST_F(AccountCareRepliesJourney, TheConsoleKeepsTheLevelAndStageThatItWasNotGiven) {
    const Player player = logIn({.level = 12, .stage = 8});
    const GameDataManager& model = *GameDataManager::sharedGameDataManager();
    const int stage = model.getMaxStage();
    const struct {
        Command command;
        const char* data;
        void (*ask)();
    } cases[]{
        {Command::CheatSetLevel, "null", [] { network().requestCheatLevel(30); }},
        {Command::CheatSetLevel, R"({"level": "high", "exp": 0})", [] { network().requestCheatLevel(30); }},
        {Command::CheatSetStage, R"({"inven": []})", [] { network().requestCheatStage(20); }},
        {Command::CheatSetStage, R"({"stage": [20]})", [] { network().requestCheatStage(20); }},
    };
    for (const auto& [command, data, ask] : cases) {
        SCOPED_TRACE(data);
        server().answerWith(command, data);
        ask();
        refusals::closeTheBox(player);
        EXPECT_EQ(model.getLevel(), 12);
        EXPECT_EQ(model.getMaxStage(), stage);
    }
}

}  // namespace
