#include "data/player/GameDataManager.h"
#include "support/Journey.h"

namespace {

using LobbyJourney = Journey;

TEST_F(LobbyJourney, Map) {
    const Player player = logIn({.level = 12, .stage = 14, .scene = SceneType::WorldMap});
    player.wait(3);
    saveScreenshot("lobby-map");
}

}  // namespace
