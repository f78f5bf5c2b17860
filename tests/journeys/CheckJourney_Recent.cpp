// A won battle whose result comes with its spoils of another kind: the result is refused with the failure box, and
// the player still gets out of the ended battle, to the mode's lobby (through the title where the box leads there),
// with nothing left waiting, and the next battle of the mode starts.
#include <functional>
#include <ostream>
#include <string>

#include "battle/session/GameManager.h"
#include "data/player/ResourceManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/BattleStarts.h"
#include "support/Journey.h"
#include "support/Refusals.h"
#include "ui/PopupManager.h"

namespace {

using Steps = std::function<void(const Player&)>;

constexpr TextId kOk{610};

GameManager& game() {
    return *GameManager::sharedGameManager();
}

struct SpoiltKind {
    const char* name;
    Seed seed;
    Command result;
    SceneType lobby;
    Steps reach;  // From anywhere after the login to the mode's lobby.
    Steps start;  // From the lobby to the battle in play.
    /// What the result needs to be shown, but its spoils.
    const char* outcome;
    Steps win = [](const Player&) { game().gameOver(true); };
};

const SpoiltKind kKinds[]{
    {"Stage",
     {.stage = 7},
     Command::SingleResult,
     SceneType::WorldMap,
     starts::enterWorldMap,
     [](const Player& player) { starts::playStage(player, 6); },
     R"("status": "win", "stage": 6, "cur_stage": 7, "level": 3, "exp": 0)"},
    {"TempleFloor", starts::templeVisitor(), Command::TempleResult, SceneType::TempleLobbyNew, starts::enterTempleLobby,
     starts::playTempleFloor, R"("status": "win")"},
    {"ArenaMatch", starts::arenaFighter(), Command::ArenaResult, SceneType::ArenaLobby, starts::enterArenaLobby,
     [](const Player& player) {
         starts::searchArenaOpponent(player);
         starts::fightArenaMatch(player);
     },
     R"("result": "win")", starts::winArenaMatch},
};

void PrintTo(const SpoiltKind& kind, std::ostream* out) {
    *out << kind.name;
}

class CheckRecentJourney : public Journey, public testing::WithParamInterface<SpoiltKind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, CheckRecentJourney, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(CheckRecentJourney, AResultWithSpoilsOfAnotherKindIsToldAndTheBattleIsLeft) {
    const SpoiltKind& kind = GetParam();
    const Player player = logIn(kind.seed);
    kind.reach(player);
    kind.start(player);
    const int gold = ResourceManager::getInstance()->GetResource(ResourceType::Gold);

    const refusals::Watch watch(kind.result);
    server().answerWith(kind.result,
                        std::string("{") + kind.outcome + R"(, "stage_reward": "gold", "resources": {"gold": 40}})");
    kind.win(player);

    // The failure box comes, over the result that the game can show from what it knows, or alone, leading to the
    // title.
    starts::awaitFailureOrResult(player);
    player.settle();
    EXPECT_TRUE(watch.refused());
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), gold);
    saveScreenshot(std::string("check-recent-") + kind.name);
    const bool atTheTitle = player.seesNetworkBox();
    EXPECT_TRUE(player.sees(kOk)) << player.describeScreen();
    player.tap(kOk);
    if (atTheTitle) {
        player.waitFor(SceneType::Title);
        kind.reach(player);
    } else {
        starts::exitTheResult(player);
    }
    player.settle();
    EXPECT_FALSE(game().isPlaying());
    EXPECT_EQ(player.scene(), kind.lobby) << player.describeScreen();
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    kind.start(player);
    EXPECT_EQ(server().requests(kind.result).size(), 1u);
}

// A quest's gold and experience come beside its result's data, not in it: there too, of another kind they would show
// the quest as earning nothing, and the result is refused; a list of them is taken.
using CheckRecentQuestJourney = StageInPlayJourney;

TEST_F(CheckRecentQuestJourney, AQuestResultWhoseResourcesAreOfAnotherKindIsRefused) {
    const std::pair<const char*, bool> kResources[]{
        {R"({"gold": 40})", true},
        {R"("gold")", true},
        {R"([{"template_id": 160601001, "variation": [0, 40, 140]}])", false},
    };
    for (const auto& [resources, refused] : kResources) {
        SCOPED_TRACE(resources);
        ResourceManager::getInstance()->SetResource(ResourceType::Gold, 100);
        const refusals::Watch watch(Command::QuestResult);
        server().arrange(Command::QuestResult, {.text = std::string(R"({"cmd": 1150061, "error": 0, "resources": )") +
                                                        resources + R"(, "data": {"status": "lose"}})"});
        NetworkManager::sharedNetworkManager()->requestQuestResult(1, false, 0);
        m_player.settle();
        EXPECT_EQ(watch.refused(), refused);
        EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold), refused ? 100 : 140);
        NetworkPopupManager::getInstance()->showPopup(PopupType::None, "");
        PopupManager::sharedPopupManager()->releaseAllPopup();
    }
}
