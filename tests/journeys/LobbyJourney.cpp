#include <map>

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "support/Journey.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

const Picture kBattleButton{"b_menu_start_normal.png"};
const Picture kNextStage{"challenge_worldmap_marker_02.png"};

class LobbyJourney : public Journey {
protected:
    static GameDataManager& state() { return *GameDataManager::sharedGameDataManager(); }
    static bool screenTakesTaps() { return SceneManager::sharedSceneManager()->getCurrentScene()->acceptsTaps(); }

    /// Where each figure of the screen stands.
    static std::map<const CharacterBase*, float> figures() {
        std::map<const CharacterBase*, float> found;
        SceneManager::sharedSceneManager()->getCurrentScene()->forEachInDrawingOrder([&](engine::Node& node) {
            if (const auto* figure = dynamic_cast<const CharacterBase*>(&node)) found[figure] = figure->getPositionX();
        });
        return found;
    }
};

TEST_F(LobbyJourney, TheMapOpensTheNextStage) {
    const Player player = logIn({.level = 3, .stage = 4, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    saveScreenshot("lobby-map");
    EXPECT_EQ(player.count(Picture{"worldmap_marker_rock.png"}), 6);

    player.tap(kNextStage);
    player.waitFor(PopupType::StageInfo);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
}

TEST_F(LobbyJourney, PullingTheMapPastItsEdgeTurnsToAChapterThatIsOpen) {
    allowUnbuilt("PopupTable::create");  // The sales.
    const Player player = logIn({.level = 8, .stage = 12, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    ASSERT_EQ(state().getCurChapter(), 2);
    saveScreenshot("lobby-map-2");

    player.drag({120, 90}, {560, 90});
    player.wait(2);
    EXPECT_EQ(state().getCurChapter(), 1);
    player.drag({120, 90}, {560, 90});
    player.wait(2);
    EXPECT_EQ(state().getCurChapter(), 1);
}

TEST_F(LobbyJourney, AReservedStageWithoutARowDoesNotLockTheMap) {
    constexpr int kBeyondTheLastStage = 91;
    allowUnbuilt("PopupTable::create");  // The sales.
    const Player player = logIn({.level = 8, .stage = kBeyondTheLastStage, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.goTo(kBlankScene);
    state().setMaxStage(kBeyondTheLastStage);

    CookieManager::sharedCookieManager()->setReservedStage(90);
    player.goTo(SceneType::WorldMap);
    player.waitUntil([&] { return player.skipDialogues(), player.sees(PopupType::StageInfo); }, "the stage popup");
    player.goTo(kBlankScene);

    CookieManager::sharedCookieManager()->setReservedStage(kBeyondTheLastStage);
    player.goTo(SceneType::WorldMap);
    player.wait(1);
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(LobbyJourney, AfterThePrologueTheTeamWalksIntoTheCaveBeforeTheMenusAppear) {
    const Player player = logIn();
    state().setPrologue(true);
    player.goTo(SceneType::MainLobbyCave);
    EXPECT_FALSE(player.sees(kBattleButton));
    player.waitUntil([&] { return player.reads("We are safe here"); }, "the words of welcome");
    player.passAnnouncements();
    saveScreenshot("lobby-cave");

    player.tap(kBattleButton);
    player.waitFor(SceneType::WorldMap);
}

TEST_F(LobbyJourney, BackFromABattleTheTeamWalksToItsPlacesInTheVillage) {
    allowUnbuilt("PopupTable::create");
    const Player player = logIn({.level = 8, .stage = 8, .things = {110101011, 110103012, 110104011}});
    GameManager::sharedGameManager()->setGainVillageDirect(true);
    player.goTo(SceneType::MainLobbyVillage);
    const auto before = figures();
    player.waitUntil([] { return !GameManager::sharedGameManager()->isGainVillageDirect(); }, "the walk to end", 40);

    const auto after = figures();
    int walkers = 0;
    for (const auto& [figure, x] : before) {
        if (!after.contains(figure) || !figure->row().isHumanType()) continue;
        EXPECT_GT(after.at(figure) - x, 200) << figure->row().id;
        ++walkers;
    }
    EXPECT_GE(walkers, 3);
}

TEST_F(LobbyJourney, AScreenThatIsNotBuiltLeadsBackToTheLobby) {
    allowUnbuilt("UnbuiltScene");
    const Player player = logIn({.scene = SceneType::Transcendence});
    player.tap(TextId{610});
    player.waitFor(SceneType::MainLobbyCave);
}

TEST_F(LobbyJourney, TheVillageGoesThroughItsEntryEventsBeforeItTakesTaps) {
    allowUnbuilt("PopupTable::create");  // The rewards, to which the level-up leads on.
    const Player player =
        logIn({.level = 8, .stage = 8, .things = {110102011, 110103012, 110104011, 110105013, 110106011, 110107011}});
    CookieManager::sharedCookieManager()->setLevelUp(true);
    player.goTo(SceneType::MainLobbyVillage);
    EXPECT_FALSE(screenTakesTaps());
    player.passAnnouncements();
    EXPECT_FALSE(CookieManager::sharedCookieManager()->isLevelUp());
    EXPECT_TRUE(screenTakesTaps());
    saveScreenshot("lobby-village");

    player.drag({100, 150}, {500, 150});
    EXPECT_TRUE(player.popups().empty());
    saveScreenshot("lobby-village-west");
    for (int drag = 0; drag < 3; ++drag) player.drag({480, 150}, {100, 150});
    saveScreenshot("lobby-village-east");
}

}  // namespace
