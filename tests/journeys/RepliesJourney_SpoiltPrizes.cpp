// Claims that always pay something, answered with their goods left out or of another type, or an adventure step
// paid without its chain: each is refused with the failure box, no goods are shown that were never stored, and the
// screen reads again what the server holds and takes taps as before.
#include <functional>

#include "data/rewards/AdventureDataManager.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupAdventureWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kReceive{313};
constexpr TextId kClaim{56015};
constexpr TextId kPick{720000328};

constexpr int kTreeTab = 3;
constexpr int kStageWithTheTree = 10;
// The deeds that goals count, as the server numbers them.
constexpr int kEntered = 1;
constexpr int kStagesWon = 2;

constexpr const char* kFirstStepPaid =
    R"([{"grade": 0, "rcnt": 1, "comp_date": 1, "reward_date": 2}, {"grade": 1, "rcnt": 0}])";

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

PopupAdventureWindow* board() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupAdventureWindow>(PopupType::Adventure);
}

using Steps = std::function<void(const Player&)>;
using Change = std::function<void(server::World&, server::Account&)>;

Seed firstStepDone() {
    return {.more = [](server::World&, server::Account& account) {
        account.sections["adventure"]["steps"]["0"] = server::object({{"rcnt", 1}, {"comp_date", 1}});
    }};
}

/// What the server holds once it has paid the first step, as it does before the reply is spoilt on its way.
void payFirstStep(server::World&, server::Account& account) {
    account.sections["adventure"]["steps"]["0"]["reward_date"] = 2;
}

/// A player of the twentieth stage who has done this deed today.
Seed withDeed(int deed, int times) {
    return {.level = 12, .stage = 20, .more = [=](server::World& world, server::Account& account) {
                Json::Value& today = account.sections["deeds_today"];
                today["day"] = server::startOfDay(world.now());
                today[std::to_string(deed)] = times;
                account.sections["deeds"][std::to_string(deed)] = times;
            }};
}

void openBoard(const Player& player) {
    NetworkManager::sharedNetworkManager()->requestAdventureInfo();
    player.open(PopupType::Adventure);
}

void openTree(const Player& player) {
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(kTreeTab);
    player.open(PopupType::IntegratedReward);
}

Steps opening(PopupType type) {
    return [type](const Player& player) { player.open(type); };
}

Steps tapping(const Target& target) {
    return [target](const Player& player) { player.tap(target); };
}

void boardOnThePaidStep(const Player& player) {
    EXPECT_EQ(adventure().getCurAdventureIndex(), 1) << "the board reads the step paid";
    ASSERT_NE(board(), nullptr);
    EXPECT_FALSE(board()->isLocked());
    EXPECT_TRUE(board()->isEnable());
    EXPECT_FALSE(player.sees(kReceive)) << "a step paid is not offered again";
}

Steps stillSees(const Target& target) {
    return [target](const Player& player) { EXPECT_TRUE(player.sees(target)) << "offered again"; };
}

struct SpoiltPrize {
    const char* name;
    Command command;
    std::string data;  // What the server answers instead, with error 0.
    Seed seed;
    Steps open;
    Steps ask;
    Change paid;  // What the server did before its reply was spoilt, when it is to have paid.
    Steps expect;
};

void PrintTo(const SpoiltPrize& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltPrize kSpoiltPrizes[]{
    {"AnAdventureStepWithoutItsPrize", Command::AdventureReward,
     std::string(R"({"beginner_adventure_list": )") + kFirstStepPaid + "}", firstStepDone(), openBoard,
     tapping(kReceive), payFirstStep, boardOnThePaidStep},
    {"AnAdventureStepWithAPrizeOfAnotherType", Command::AdventureReward,
     std::string(R"({"resources": "[]", "beginner_adventure_list": )") + kFirstStepPaid + "}", firstStepDone(),
     openBoard, tapping(kReceive), payFirstStep, boardOnThePaidStep},
    {"AnAdventureStepWithoutItsChain", Command::AdventureReward,
     R"({"resources": [{"template_id": 160602001, "count": 20, "variation": [0, 20, 20]}]})", firstStepDone(),
     openBoard, tapping(kReceive), payFirstStep, boardOnThePaidStep},
    {"AFeatWithoutItsPrize",
     Command::AchievementReward,
     "{}",
     withDeed(kStagesWon, 3),
     opening(PopupType::Achievement),
     tapping(Target(kClaim).nth(0)),
     {},
     stillSees(kClaim)},
    {"AFeatWithAPrizeOfAnotherType",
     Command::AchievementReward,
     R"({"rewards": {"template_id": 160602001}})",
     withDeed(kStagesWon, 3),
     opening(PopupType::Achievement),
     tapping(Target(kClaim).nth(0)),
     {},
     stillSees(kClaim)},
    {"AMissionWithAPrizeOfAnotherType",
     Command::MissionReward,
     R"({"resources": 20})",
     withDeed(kEntered, 1),
     opening(PopupType::Mission),
     tapping(kClaim),
     {},
     stillSees(kClaim)},
    {"ARipeFruitWithoutItsPrize",
     Command::IdunReward,
     R"({"idun_reward": true})",
     {.stage = kStageWithTheTree},
     openTree,
     tapping(kPick),
     {},
     stillSees(kPick)},
    {"ARipeFruitWithBothPrizesOfAnotherType",
     Command::IdunReward,
     R"({"idun_reward": true, "resources": "[]", "rewards": -1})",
     {.stage = kStageWithTheTree},
     openTree,
     tapping(kPick),
     {},
     stillSees(kPick)},
};

class RepliesJourneySpoiltPrizes : public Journey, public testing::WithParamInterface<SpoiltPrize> {};

INSTANTIATE_TEST_SUITE_P(Replies, RepliesJourneySpoiltPrizes, testing::ValuesIn(kSpoiltPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneySpoiltPrizes, IsRefusedWithTheFailureBoxAndTheScreenReadsWhatTheServerHolds) {
    const SpoiltPrize& row = GetParam();
    const Player player = logIn(row.seed);
    row.open(player);
    player.settle();
    server().answerWith(row.command, row.data);
    if (row.paid) server().edit(row.paid);
    row.ask(player);

    player.waitFor(PopupType::Message);
    EXPECT_EQ(server().requests(row.command).size(), 1u);
    refusals::closeTheBox(player);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Acquire)) << "no goods shown that were never stored";
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    row.expect(player);
    saveScreenshot(std::string("spoilt-prize-") + row.name);

    player.pressBack();
    EXPECT_TRUE(player.popups().empty()) << "the back key closes the screen";
}

}  // namespace
