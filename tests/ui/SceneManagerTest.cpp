/*
 * Drives the scene manager step by step and checks which screen becomes current, where the way
 * back leads, and when popups and alarms appear. A bare changeScene only asks for a change, which
 * takes effect some steps later. Tests therefore use enter or settle where the finished screen
 * matters, and step or runUntil where the transition itself is examined.
 */
#include <gmock/gmock.h>

#include "data/player/GameDataManager.h"
#include "foundation/CookieManager.h"
#include "support/FrameworkTest.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

using namespace engine;
using enum SceneType;

namespace {

class Scenes : public FrameworkTest {
protected:
    static constexpr int kLevel5Alarm = 620100001;
    static constexpr int kLevel10Alarm = 620100002;

    static SceneType current() { return scenes().getCurrentSceneType(); }
    static SceneType goBack() {
        scenes().changePreScene();
        settle();
        return current();
    }
};

TEST_F(Scenes, TheLobbyIsTheCaveUntilTheVillageOpens) {
    const int villageStage = templates().globals().m_multiOpenStage;
    // Reaching m_multiOpenStage itself is not enough: the village needs a highest stage at least
    // one beyond it.
    GameDataManager::sharedGameDataManager()->setMaxStage(villageStage);
    enter(MainLobby);
    EXPECT_EQ(current(), MainLobbyCave);
    GameDataManager::sharedGameDataManager()->setMaxStage(villageStage + 1);
    enter(MainLobby);
    EXPECT_EQ(current(), MainLobbyVillage);
}

TEST_F(Scenes, GoingBackSkipsPassagesAndAGuildRaidWithoutAGuild) {
    for (const SceneType type : {MainLobbyCave, WorldMap, WorldMap, GuildRaid, Loading, Game}) enter(type);
    EXPECT_EQ(scenes().getPreSceneType(), Loading);
    // Loading is a passage and GuildRaid needs a guild, so both are passed over. The repeated
    // WorldMap counts once, which is why the next step back reaches the cave. With the history
    // used up, the previous type falls back to MainLobby, which resolves to the cave again.
    EXPECT_EQ(goBack(), WorldMap);
    EXPECT_EQ(goBack(), MainLobbyCave);
    EXPECT_EQ(scenes().getPreSceneType(), MainLobby);
    EXPECT_EQ(goBack(), MainLobbyCave);
}

TEST_F(Scenes, TheLastRequestWinsAndTheOldScreenIsDisabledMeanwhile) {
    scenes().changeScene(Forge);
    scenes().changeScene(Shop);
    step(5);
    EXPECT_EQ(current(), Logo);
    EXPECT_FALSE(screen().isEnable());
    settle();
    EXPECT_EQ(current(), Shop);
    EXPECT_EQ(screen().getType(), Shop);
}

TEST_F(Scenes, AChangeAskedForWhileAScreenBuildsTakesEffect) {
    StandInScene::whileBuilding = [] { scenes().changeScene(ChapterScenario); };
    enter(WorldMap);
    settle();
    EXPECT_EQ(current(), ChapterScenario);
    EXPECT_FALSE(SceneBase::isFading());
}

TEST_F(Scenes, ATypeWithoutAScreenLeadsToTheTitle) {
    enter(SceneType{31});
    EXPECT_EQ(current(), Title);
    EXPECT_THAT(logged(LogLevel::Assertion), testing::Not(testing::IsEmpty()));
}

TEST_F(Scenes, TheBackKeyOffersToQuitInALobbyButNotDuringAFade) {
    scenes().changeScene(MainLobbyCave);
    // Stopping as soon as the type changes leaves the fade still running, so the first key press
    // must be swallowed. Settling here instead would miss that case.
    runUntil([] { return current() == MainLobbyCave; });
    pressKey(KeyCode::Back);
    settle();
    EXPECT_TRUE(popups().isEmpty());

    pressKey(KeyCode::Back);
    EXPECT_TRUE(popups().isOpenPopup(PopupType::Exit));

    enter(MultiCommandCenter);
    pressKey(KeyCode::Back);
    settle();
    EXPECT_EQ(current(), WorldMap);
}

TEST_F(Scenes, AReservedPopupWaitsForAScreenThatOpensIt) {
    auto* cookies = CookieManager::sharedCookieManager();
    cookies->setReservePopup(kFirstPopup);
    enter(WorldMap);
    EXPECT_TRUE(popups().isEmpty());
    enter(Inventory);
    EXPECT_TRUE(popups().isOpenPopup(kFirstPopup));
    EXPECT_FALSE(cookies->IsReservedPopup());

    // Forge does not open this popup, so the reservation has to survive the visit instead of being
    // dropped.
    cookies->setReservePopup(PopupType::StageInfo);
    enter(Forge);
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(cookies->IsReservedPopup());
}

TEST_F(Scenes, AlarmsShowOneAfterAnotherAndOnlyOnce) {
    enter(Inventory);
    // The repeated id and the 7 must add no banner. Level 5 shows after 1 second, level 10 after
    // 3, and by 6 seconds nothing is left.
    for (const int id : {kLevel5Alarm, kLevel10Alarm, kLevel5Alarm, 7}) scenes().ProcessAlarms(id);
    runFor(1);
    EXPECT_TRUE(findLabel("level 5."));
    saveScreenshot("framework_alarm");
    runFor(2);
    EXPECT_TRUE(findLabel("level 10."));
    runFor(3);
    EXPECT_FALSE(findLabel("You have reached"));

    scenes().InitUsedAlarm();
    GameDataManager::sharedGameDataManager()->loadClientData();
    EXPECT_THAT(scenes().getUsedEventLogList(), testing::ElementsAre(kLevel5Alarm, kLevel10Alarm));
}

TEST_F(Scenes, AlarmsWaitForAScreenWithABanner) {
    enter(Title);
    scenes().ProcessAlarms(kLevel5Alarm);
    scenes().ProcessAlarms(kLevel10Alarm);
    runFor(5);
    enter(Inventory);
    EXPECT_TRUE(findLabel("level 5."));

    // Leaving while the level 5 banner is up does not use it up: it shows again on return, and
    // level 10 still waits its turn.
    enter(Credits);
    runFor(5);
    enter(Inventory);
    EXPECT_TRUE(findLabel("level 5."));
    runFor(2.5f);
    EXPECT_TRUE(findLabel("level 10."));
}

TEST_F(Scenes, PausedAlarmsWaitUntilTheyAreResumed) {
    enter(Inventory);
    scenes().PauseEvent();
    scenes().ProcessAlarms(kLevel5Alarm);
    runFor(3);
    EXPECT_FALSE(findLabel("level 5."));
    scenes().ResumeEvent();
    // No time passes after ResumeEvent, so the banner has to appear within that call.
    EXPECT_TRUE(findLabel("level 5."));
}

}  // namespace
