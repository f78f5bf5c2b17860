// The arena's record after a match: points won read as a rise, points lost as a fall.
#include <fmt/format.h>

#include "battle/hud/GameUILayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

namespace {

// The battle really played is this ordinary stage; the test switches to the arena's stage only
// after the battle is over and just before the result is built.
constexpr int kStage = 7;
const Picture kUp{"ui_nonpack/common_upgrade_arrow.png"};
const Picture kDown{"ui_nonpack/common_upgrade_arrow_down.png"};
const Picture kRiseBand{"ui_nonpack/result_arrow_up_bg.png"};
const Picture kFallBand{"ui_nonpack/result_arrow_down_bg.png"};

GameManager& game() {
    return *GameManager::sharedGameManager();
}
GameUILayer& hud() {
    return *UtilGame::getGameUILayer();
}

// One row of the table: what the arena is told, then what the screen must show. The points and the
// rank give two pictures each, so a match where both rise expects 4 ups and 0 downs, and one where
// only the rank falls expects 2 and 2.
struct Match {
    bool won;
    int points;  // After the match.
    // Signed here, while shownChange has no sign: -10 is expected on the screen as "10".
    int change;
    // A smaller rank is the better one, so going from 12 to 9 is a rise.
    int rankBefore;
    int rankAfter;
    int ups;  // Arrows and bands that rise, and those that fall.
    int downs;
    const char* shownChange;
    engine::Color3 changeColor;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Match.
void PrintTo(const Match& match, std::ostream* out) {
    *out << (match.won ? "won " : "lost ") << match.change;
}

// Journey is already the test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ResultsJourneyArenaLoss : public Journey, public testing::WithParamInterface<Match> {};

INSTANTIATE_TEST_SUITE_P(Matches, ResultsJourneyArenaLoss,
                         testing::Values(Match{true, 1234, 34, 12, 9, 4, 0, "34", {251, 255, 98}},
                                         Match{false, 1190, -10, 9, 12, 0, 4, "10", palette::kRed},
                                         // No points lost: the points row keeps its rising arrow, while the rank falls.
                                         Match{false, 1200, 0, 9, 12, 2, 2, "0", {251, 255, 98}}));

}  // namespace

TEST_P(ResultsJourneyArenaLoss, ThePointsRowFollowsTheWayThePointsWent) {
    const Match& match = GetParam();
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return game().isPlaying(); }, "play");

    ArenaManager& arena = *ArenaManager::sharedInstance();
    Json::Value opponent;
    opponent["uuid"] = "rival";
    opponent["level"] = 14;
    opponent["name"] = "Ingrid";
    // The arena is given its record by hand, since no arena match was fought. All of it must be
    // set before createResultLayer is called below.
    arena.setEnemyInfo(opponent);
    arena.setMyArenaPoint(match.points);
    arena.setMyAddArenaPoint(match.change);
    arena.setMyOldRanking(match.rankBefore);
    arena.setMyRanking(match.rankAfter);
    game().setWin(match.won);
    game().setGameState(GameState::GameOver);
    StageManager::getInstance()->initStage(templates().findStageTemplate(templates().globals().m_arenaStageId));
    hud().runHideLayer();
    hud().createResultLayer(ResultType::Arena);
    player.waitUntil([] { return hud().getResultLayer() && hud().getResultLayer()->acceptsTaps(); },
                     "the result's buttons");
    player.wait(0.2f);
    // The change keeps its sign in the name: the rows give "won34", "lost-10" and "lost0".
    saveScreenshot(fmt::format("results-arena-{}{}", match.won ? "won" : "lost", match.change));

    EXPECT_EQ(player.count(kUp) + player.count(kRiseBand), match.ups);
    EXPECT_EQ(player.count(kDown) + player.count(kFallBand), match.downs);
    // The text may be found in more than one node, and the colour is read from the last of them.
    // The assertion comes first because back() needs a vector that is not empty.
    const std::vector<engine::Node*> changes = Target(match.shownChange).findAll();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()->getColor(), match.changeColor);
    EXPECT_FALSE(player.reads("-")) << "the arrow carries the sign";
    EXPECT_TRUE(player.reads(UtilString::getNumberString(match.points)));
}
