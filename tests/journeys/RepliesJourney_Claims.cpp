// Claims and lists of the quests, the missions, the feats, the collection and the coupon answered without what they
// need: each is refused with the failure box, nothing is taken for paid or started, and the screen takes taps and
// closes as before.
#include <functional>

#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kStart{304};
constexpr TextId kReceive{313};
constexpr TextId kClaim{56015};
constexpr TextId kCouponButton{325};
constexpr TextId kCouponDone{8654};

constexpr int kLostHerdQuest = 470000001;
constexpr int kJarlsQuest = 470000101;
constexpr int kWarrior = 110101011;  // Held from the start, and so in the collection.
// Stored as its number in the account's quest section: the rows that claim a reward need a quest
// already won, those that start one a quest still new.
enum class QuestStatus { New = 0, Won = 2 };

// The deeds that goals count, as the server numbers them.
constexpr int kEntered = 1;
constexpr int kStagesWon = 2;

// Both arguments are captured by value, since the seeding function runs later, at login, when this
// call has long returned.
Seed holdingQuest(int quest, QuestStatus status) {
    return {.level = 15, .stage = 21, .more = [=](server::World&, server::Account& account) {
                account.sections["quests"].append(
                    server::object({{"quest_id", quest}, {"status", static_cast<int>(status)}}));
            }};
}

/// A player of the twentieth stage who has done this deed today.
Seed withDeed(int deed, int times) {
    return {.level = 12, .stage = 20, .more = [=](server::World& world, server::Account& account) {
                Json::Value& today = account.sections["deeds_today"];
                // A reference into the account, so the writes below land in the account itself.
                // The day is taken from the world's clock, which ties the count to the server's
                // today.
                today["day"] = server::startOfDay(world.now());
                today[std::to_string(deed)] = times;
                // The same count goes into the lasting deeds as well, so one seed serves both the
                // mission row and the feat row: withDeed(kStagesWon, 3) writes 3 under the key "2"
                // in both places.
                account.sections["deeds"][std::to_string(deed)] = times;
            }};
}

using Steps = std::function<void(const Player&)>;

Steps opening(PopupType type) {
    return [type](const Player& player) {
        player.open(type);
        player.settle();
    };
}

Steps tapping(const Target& target) {
    return [target](const Player& player) { player.tap(target); };
}

// Used after the failure box is closed. The scene check matters for the quest starts, where a
// reply wrongly taken as good could lead into a battle; the target must then still be on screen to
// be tapped again.
Steps stillSees(const Target& target) {
    return [target](const Player& player) {
        EXPECT_NE(player.scene(), SceneType::Game) << "no battle begun";
        EXPECT_TRUE(player.sees(target)) << "offered again";
    };
}

// One row of the test, whose steps run in the order open, ask, expect.
struct SpoiltClaim {
    const char* name;
    Command command;
    const char* data;  // What the server answers instead, with error 0.
    Seed seed;
    Steps open;
    // Left empty when opening the screen already sends the request, as with the collection.
    Steps ask;
    Steps expect;
};

void PrintTo(const SpoiltClaim& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltClaim kSpoiltClaims[]{
    {"AQuestRewardWithoutData", Command::QuestReward, "null", holdingQuest(kJarlsQuest, QuestStatus::Won),
     opening(PopupType::Quest), tapping(kReceive), stillSees(kReceive)},
    {"AQuestStartWithoutData", Command::QuestStart, "null", holdingQuest(kLostHerdQuest, QuestStatus::New),
     opening(PopupType::Quest), tapping(kStart), stillSees(kStart)},
    // A battle whose result the server could never take.
    {"AQuestStartWithoutItsPlayKey", Command::QuestStart, "{}", holdingQuest(kLostHerdQuest, QuestStatus::New),
     opening(PopupType::Quest), tapping(kStart), stillSees(kStart)},
    {"AMissionRewardWithoutData", Command::MissionReward, "null", withDeed(kEntered, 1), opening(PopupType::Mission),
     tapping(kClaim), stillSees(kClaim)},
    {"AFeatsRewardWithoutData", Command::AchievementReward, "null", withDeed(kStagesWon, 3),
     opening(PopupType::Achievement), tapping(Target(kClaim).nth(0)), stillSees(kClaim)},
    {"ACollectionListWithoutData",
     Command::CollectionUnitInfo,
     "null",
     {.level = 20},
     [](const Player& player) {
         player.open(PopupType::Collection);
         player.skipDialogues();
     },
     {},
     [](const Player&) {
         // The warrior is held by the player, so a state other than 0 would mean that the screen
         // went on without the server's list.
         EXPECT_EQ(GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior), 0)
             << "no hero taken for collected";
     }},
    {"ACouponWithoutData",
     Command::UseCoupon,
     "null",
     {},
     opening(PopupType::Option),
     [](const Player& player) {
         player.tap(kCouponButton);
         // The tap goes to a point offset from the middle of the window, not to a text or picture,
         // and comes before the typing.
         player.tap(engine::winSize().center() + engine::Vec2{0, 21});
         player.type("WELCOMECHIEFTAIN");
         player.tap(kOk);
     },
     [](const Player& player) { EXPECT_FALSE(player.sees(kCouponDone)); }},
};

class RepliesJourneyClaims : public Journey, public testing::WithParamInterface<SpoiltClaim> {};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Replies, RepliesJourneyClaims, testing::ValuesIn(kSpoiltClaims),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneyClaims, IsRefusedWithTheFailureBoxAndTheScreenTakesTapsAgain) {
    const SpoiltClaim& row = GetParam();
    const Player player = logIn(row.seed);
    // Set before the screen opens, because the collection asks for its list on opening.
    server().answerWith(row.command, row.data);
    row.open(player);
    // Calling an empty std::function throws, hence the check.
    if (row.ask) row.ask(player);

    player.waitFor(PopupType::Message);
    // Exactly one request: the refused command was neither repeated by itself nor sent twice by
    // the tap.
    EXPECT_EQ(server().requests(row.command).size(), 1u);
    refusals::closeTheBox(player);
    row.expect(player);
    saveScreenshot(std::string("spoilt-claim-") + row.name);

    // A single press has to leave no popup open, so a leftover box or a screen still waiting for
    // its reply would show here.
    player.pressBack();
    EXPECT_TRUE(player.popups().empty()) << "the back key closes the screen";
}

}  // namespace
