// Those who move and fall in ways of their own, in the battle scene as a player sees them.
#include "battle/actions/ActionType.h"
#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"

namespace {

constexpr int kSpider = 110211101;
constexpr int kBomber = 110210101;
constexpr int kSporePlant = 110216101;
constexpr int kSnowSpore = 110238101;

// Brings up a battle and places single enemies in it at chosen points, so that their ways of
// moving can be watched from the start.
struct HeroesOnScreenJourney : Journey {
    static constexpr int kStage = 5;  // Past the lessons.

    Player enterPlay() {
        const Player player = logIn({.stage = kStage});
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        // Nothing in the stage is changed here, so the shared template itself is passed on and no
        // copy is kept.
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");
        return player;
    }

    static CharacterBase* enemyAt(int templateId, engine::Vec2 at) {
        CharacterBase* unit =
            CharacterManager::sharedCharacterManager()->createCharacter({.templateId = templateId, .humanTeam = false});
        unit->setPosition(at);
        return unit;
    }
};

}  // namespace

TEST_F(HeroesOnScreenJourney, SpidersHangBombersDiveAndSporesFallOverTheField) {
    const Player player = enterPlay();
    CharacterBase* spider = enemyAt(kSpider, {330, 250});
    // The spider is told to drop from its spawn. The other three get no order and show what they
    // do by themselves after being created.
    spider->playAction(ActionType::Drop, ActionArgument::kSpawn);
    enemyAt(kBomber, {520, 180});
    enemyAt(kSporePlant, {250, 230});
    enemyAt(kSnowSpore, {420, 240});
    player.wait(0.8f);
    // Only the spider's action is checked: still dropping after 0.8, and done with it after 3.3 in
    // all. The bomber and the spores are shown by the two pictures alone.
    EXPECT_EQ(spider->getNowActionType(), ActionType::Drop);
    saveScreenshot("heroes-moves-falling");
    player.wait(2.5f);
    EXPECT_NE(spider->getNowActionType(), ActionType::Drop);
    saveScreenshot("heroes-moves-landed");
}
