// A temple sweep whose gold, piece or paid tickets, or a quest's start whose hearts paid, come of another kind: the
// player is told, nothing of the reply is taken, and the roulette, the lobby or the quest popup takes the next try,
// which goes through.
#include <functional>
#include <string>

#include "data/player/ResourceManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Refusals.h"

namespace {

constexpr TextId kQuestStart{304};

const Picture kSweepButton{"b_circle_100px_mopup_normal.png"};

constexpr int kGold = 500;
constexpr int kLostHerdQuest = 470000001;

using Steps = std::function<void(const Player&)>;

class SpoiltSpoilsJourney;

struct SpoiltSpoils {
    const char* name;
    Command command;
    /// The whole reply, with error 0 and the spoilt member.
    std::string reply;
    std::function<Player(SpoiltSpoilsJourney&)> reach;
    Steps send;
    Steps wentThrough;
};

void PrintTo(const SpoiltSpoils& row, std::ostream* out) {
    *out << row.name;
}

class SpoiltSpoilsJourney : public Journey, public testing::WithParamInterface<SpoiltSpoils> {
public:
    Player enter(const Seed& seed) { return logIn(seed); }
};

/// In the first temple, with its first floor cleared and chosen.
Player enterTemple(SpoiltSpoilsJourney& journey) {
    Seed seed = starts::templeSweeper();
    seed.gold = kGold;
    const Player player = journey.enter(seed);
    starts::chooseFirstTempleFloor(player);
    return player;
}

void sweepOnce(const Player& player) {
    player.tap(kSweepButton);
    player.wait(0.5f);
    player.tap("Sweep x1");
}

using starts::watchTheSweep;

/// A sweep of one round, as the server answers it but for `spoilt`, which names a member or two of the data.
std::string sweepWith(const std::string& spoilt) {
    return R"({"cmd": 1100041, "error": 0, "data": {"sanctuary_info": {}, "units": [], "sweep_plus_rewards": [[]], )" +
           spoilt + "}}";
}

std::string questStartWith(const std::string& resources) {
    return R"({"cmd": 1150051, "error": 0, "resources": )" + resources + R"(, "data": {"play_key": "k"}})";
}

const SpoiltSpoils kRows[]{
    {"TheLobbysSweepWithItsGoldAsText", Command::TempleSweep, sweepWith(R"("stage_reward": "1500")"), enterTemple,
     sweepOnce, [](const Player& player) { player.waitFor(PopupType::SweepResult); }},
    // The gold is readable, the tickets paid are not: neither is taken.
    {"TheLobbysSweepWithItsTicketsAsAnObject", Command::TempleSweep,
     sweepWith(R"("stage_reward": {"template_id": 160601001, "variation": [500, 1500, 2000]},)"
               R"( "resources": {"template_id": 160614001, "variation": [10, -1, 9]})"),
     enterTemple, sweepOnce, [](const Player& player) { player.waitFor(PopupType::SweepResult); }},
    {"TheRoulettesSweepWithItsPieceAsText", Command::TempleSweep, sweepWith(R"("resources": [], "rewards": "a piece")"),
     [](SpoiltSpoilsJourney& journey) {
         const Player player = enterTemple(journey);
         sweepOnce(player);
         watchTheSweep(player);
         return player;
     },
     [](const Player& player) { player.tap("Sweep x1"); },
     [](const Player& player) {
         player.waitFor(PopupType::SweepResult);
         EXPECT_FALSE(player.sees(PopupType::SweepResultReward)) << "the roulette gave way to the new sweep";
     }},
    {"TheQuestsStartWithItsHeartsAsAnObject", Command::QuestStart, questStartWith(R"({"heart": 5})"),
     [](SpoiltSpoilsJourney& journey) {
         const Player player = journey.enter(
             {.level = 15, .stage = 21, .gold = kGold, .more = [](server::World&, server::Account& account) {
                  account.sections["quests"].append(server::object({{"quest_id", kLostHerdQuest}, {"status", 0}}));
              }});
         player.open(PopupType::Quest);
         player.settle();
         return player;
     },
     [](const Player& player) { player.tap(kQuestStart); },
     [](const Player& player) { player.waitFor(SceneType::Game, 60); }},
};

INSTANTIATE_TEST_SUITE_P(Spoils, SpoiltSpoilsJourney, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SpoiltSpoilsJourney, IsRefusedBeforeAnythingIsTakenAndTheScreenTakesTheNextTry) {
    const SpoiltSpoils& row = GetParam();
    const Player player = row.reach(*this);
    const std::size_t before = server().countRequests(row.command);
    const int gold = ResourceManager::getInstance()->GetResource(ResourceType::Gold);
    const int tickets = ResourceManager::getInstance()->GetResource(ResourceType::SweepTicket);
    server().arrange(row.command, {.text = row.reply});
    expectInLog("lacks");
    row.send(player);

    player.waitFor(PopupType::Message, 30);
    EXPECT_EQ(server().countRequests(row.command), before + 1);
    EXPECT_FALSE(player.sees(PopupType::SweepResult)) << "no result of a sweep that the reply could not tell";
    EXPECT_NE(player.scene(), SceneType::Game) << "no battle begun";
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), gold) << "no gold taken";
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::SweepTicket), tickets) << "no ticket paid";
    refusals::closeTheBox(player);
    EXPECT_FALSE(refusals::networkInUse());
    saveScreenshot(std::string("spoilt-spoils-") + row.name);

    row.send(player);
    EXPECT_EQ(server().countRequests(row.command), before + 2) << "the screen took the next try";
    row.wentThrough(player);
}

}  // namespace
