// A second game in the same process, after one left in the middle of a battle: it starts as the first did, at a logo
// that leads on, with nothing of the first battle left in the battlefield's managers.
#include "battle/session/GameManager.h"
#include "battle/units/CharacterManager.h"
#include "engine/core/Director.h"
#include "support/Journey.h"
#include "support/Tables.h"

namespace {

constexpr int kSkeleton = 110203101;

using FaultsSecondGameJourney = Journey;

TEST_F(FaultsSecondGameJourney, AGameEndedInABattleLeavesTheNextOneAFreshFieldAndLogo) {
    constexpr int kStage = 2;
    GameManager& game = *GameManager::sharedGameManager();
    CharacterManager& field = *CharacterManager::sharedCharacterManager();
    const Player player = logIn({.stage = kStage});
    game.startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    ASSERT_TRUE(field.createCharacter({.templateId = kSkeleton, .humanTeam = false}));
    ASSERT_TRUE(field.getHumanTank());

    // The first game ends with its battle on the screen, and a second starts as a player starts one.
    engine::Director::get().runScene(nullptr);
    EXPECT_EQ(field.getUndeadCharactersCount(), 0);
    EXPECT_FALSE(field.getHumanTank());
    EXPECT_FALSE(field.getUndeadPortal());

    standIns().clear();
    const Player again = launch();
    again.waitFor(SceneType::Title);
}

}  // namespace
