// Replies of the rewards, missions and quests that come without what their screen shows: each is refused with the
// failure box, changes nothing that the player sees, and leaves the screen taking taps and closing as before.
#include <functional>

#include "data/rewards/AdventureDataManager.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupAdventureWindow.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kReceive{313};
constexpr TextId kSpin{720000340};

constexpr int kStageWithAllTabs = 20;

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

PopupAdventureWindow* board() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupAdventureWindow>(PopupType::Adventure);
}

/// The first step of the adventure done and its reward waiting.
Seed firstStepDone() {
    return {.more = [](server::World&, server::Account& account) {
        account.sections["adventure"]["steps"]["0"] = server::object({{"rcnt", 1}, {"comp_date", 1}});
    }};
}

struct SpoiltReply {
    const char* name;
    Command command;
    const char* data;  // What the server answers instead, with error 0.
    Seed seed;
    std::function<void(const Player&)> open;
    std::function<void(const Player&)> ask;  // What the player does to send the request, when opening does not.
    std::function<void(const Player&)> expect;
};

void PrintTo(const SpoiltReply& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltReply kSpoiltReplies[]{
    {.name = "AnAdventureRewardWithoutData",
     .command = Command::AdventureReward,
     .data = "null",
     .seed = firstStepDone(),
     .open =
         [](const Player& player) {
             NetworkManager::sharedNetworkManager()->requestAdventureInfo();
             player.open(PopupType::Adventure);
         },
     .ask = [](const Player& player) { player.tap(kReceive); },
     .expect =
         [](const Player& player) {
             // The marker did not walk on for a reward that was never paid.
             EXPECT_EQ(adventure().getCurAdventureIndex(), 0);
             ASSERT_NE(board(), nullptr);
             EXPECT_FALSE(board()->isLocked());
             EXPECT_TRUE(board()->isEnable());
             EXPECT_TRUE(player.sees(kReceive));
         }},
    {.name = "ARichKingsSpinWithoutItsSlots",
     .command = Command::RichKingReward,
     .data = R"({"no": 1})",
     .seed = {.stage = kStageWithAllTabs},
     .open =
         [](const Player& player) {
             PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(5);
             player.open(PopupType::IntegratedReward);
         },
     .ask = [](const Player& player) { player.tap(kSpin); },
     .expect =
         [](const Player& player) {
             EXPECT_FALSE(player.sees(PopupType::Acquire));
             EXPECT_TRUE(player.sees(kSpin)) << "the wheel stands ready again";
         }},
    {.name = "AMissionListOfAnotherKind",
     .command = Command::MissionList,
     .data = R"({"missions": "[]"})",
     .seed = {.level = 12, .stage = 20},
     .open = [](const Player& player) { player.open(PopupType::Mission); },
     .ask = {},
     .expect = {}},
    {.name = "AQuestListWithoutData",
     .command = Command::QuestList,
     .data = "null",
     .seed = {.level = 15, .stage = 21},
     .open = [](const Player& player) { player.open(PopupType::Quest); },
     .ask = {},
     .expect = {}},
};

class RepliesJourneyRewardsAndQuests : public Journey, public testing::WithParamInterface<SpoiltReply> {};

INSTANTIATE_TEST_SUITE_P(Replies, RepliesJourneyRewardsAndQuests, testing::ValuesIn(kSpoiltReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RepliesJourneyRewardsAndQuests, IsRefusedWithTheFailureBoxAndTheScreenTakesTapsAgain) {
    const SpoiltReply& row = GetParam();
    const Player player = logIn(row.seed);
    server().answerWith(row.command, row.data);
    row.open(player);
    player.settle();
    if (row.ask) row.ask(player);

    player.waitFor(PopupType::Message);
    EXPECT_EQ(server().requests(row.command).size(), 1u);
    refusals::closeTheBox(player);
    if (row.expect) row.expect(player);
    saveScreenshot(std::string("spoilt-reply-") + row.name);

    player.pressBack();
    EXPECT_TRUE(player.popups().empty()) << "the back key closes the screen";
}

}  // namespace
