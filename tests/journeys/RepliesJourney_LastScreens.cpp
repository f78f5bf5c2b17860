// Waits of the last screens that a spoilt or refused reply could leave standing: the battle dialogue's guide to the
// day bosses, whose list did not come (tapped once or twice, or lost and sent again), and the friends that the village
// brings back after a visit.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Files.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/StageTemplate.h"

namespace {

constexpr int kToTheDayBosses = 630700009;
constexpr TextId kGuideButton{610103062};
constexpr TextId kGuideLine{301104};
constexpr TextId kOk{610};
constexpr int kPastTheArena = 30;

class LastScreensJourney : public Journey {
protected:
    /// A battle whose script shows one dialogue, whose first button guides to the day bosses.
    Player battleWithTheDayBossGuide() {
        const Player player = logIn();
        m_stage = *templates().findStageTemplateByStage(1);
        m_stage.type = static_cast<int>(StageType::Prologue);
        provideScript("template/tutorial_setup", "[]");
        provideScript("template/tutorial_sequence", R"([{"id": 1, "type": 101, "class": 1},
                                                        {"id": 2, "type": 800, "class": 1, "value_01": 5}])");
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        GameManager::sharedGameManager()->startSingleGame(m_stage.kind, &m_stage);
        player.waitFor(SceneType::Game);
        loadRows(TemplateType::Dialogue,
                 fmt::format(R"([{{"id": 5, "type": 1, "dialogue_layout": 1,
            "dialogue_cha_img": "dialogue_raven.png", "dialogue_box_img": "dialogue_box.png", "dialogue_sound": "empty",
            "dialogue_text1_id": {}, "dialogue_text2_id": 1107, "button_1_text_id": {},
            "button_2_text_id": 8903, "guide_type1_id": {}, "guide_type2_id": 0}}])",
                             static_cast<int>(kGuideLine), static_cast<int>(kGuideButton), kToTheDayBosses));
        SceneGame::current()->processTutorialSequence();
        player.waitFor(kGuideButton);
        player.settle();
        return player;
    }

private:
    static void provideScript(std::string_view path, const std::string& rows) {
        VHSocket::writeSecureFile("script", rows);
        provideFile(fmt::format("{}.vhb", path), engine::files::read(engine::files::writablePath() + "script"));
    }

    StageTemplate m_stage;
};

// The guide started the lobbies' music at once, for a screen that only the list's reply opens: refused, the battle
// went on under it.
TEST_F(LastScreensJourney, AGuideToTheDayBossesWhoseListIsRefusedLeavesTheBattleAsItWasAndAsksAgain) {
    struct Case {
        const char* name;
        server::Mishap mishap;
    };
    const Case cases[] = {
        {"refused with a code", {.error = server::Error{1}}},
        {"without its data", {.text = R"({"cmd": 1200031, "error": 0})"}},
        {"with its list of another kind",
         {.text = R"({"cmd": 1200031, "error": 0, "data": {"current_week": 2, "next_day_time": 1,
                      "day_boss_list": "none"}})"}},
    };
    const Player player = battleWithTheDayBossGuide();
    const MusicId battleMusic = SoundManager::getInstance()->getBgmType();
    ASSERT_NE(battleMusic, MusicId::Intro);
    size_t asked = 0;
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        server().arrange(Command::DayBossList, refused.mishap);
        player.tap(kGuideButton);
        player.waitFor(PopupType::Message);
        EXPECT_EQ(server().requests(Command::DayBossList).size(), ++asked);
        player.tap(kOk);
        player.settle();

        EXPECT_EQ(player.scene(), SceneType::Game);
        EXPECT_EQ(SoundManager::getInstance()->getBgmType(), battleMusic) << "the battle's own music again";
        EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
        EXPECT_TRUE(player.sees(kGuideLine)) << "the dialogue stays, to be answered again";
    }
    saveScreenshot("guide-day-bosses-refused");

    player.tap(kGuideButton);
    player.waitFor(SceneType::Dayboss);
    EXPECT_EQ(server().requests(Command::DayBossList).size(), asked + 1);
}

/// The village entered again after a friend's visit, which brings the friends back with their list.
void comeBackFromAVisit(const Player& player) {
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::Friend);
    player.goTo(SceneType::MainLobbyVillage);
}

// The village waits for the friends' list that it asked for on its way back: refused, answered without the friends
// or lost and sent again, the wait ends there, and no later list opens the friends by itself.
TEST_F(LastScreensJourney, TheFriendsThatTheVillageBringsBackWaitForNoListButTheirOwn) {
    struct Case {
        const char* name;
        server::Mishap mishap;
    };
    const Case cases[] = {
        {"refused with a code", {.error = server::Error{1}}},
        {"without its data", {.text = R"({"cmd": 1120011, "error": 0})"}},
        {"with its friends of another kind",
         {.text =
              R"({"cmd": 1120011, "error": 0, "data": {"friends": 3, "invite_friends": [], "present_friends": []}})"}},
    };
    const Player player = logIn({.level = 20, .stage = kPastTheArena, .scene = SceneType::MainLobbyVillage});
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.name);
        server().arrange(Command::FriendList, refused.mishap);
        const size_t asked = server().requests(Command::FriendList).size();
        comeBackFromAVisit(player);
        // The lobby's own entry popups come first, and are closed.
        player.waitUntil(
            [&] {
                if (server().requests(Command::FriendList).size() > asked) return true;
                if (!player.popups().empty()) player.pressBack();
                return false;
            },
            "the list");
        player.waitFor(PopupType::Message);
        player.tap(kOk);
        player.settle();
        EXPECT_FALSE(player.sees(PopupType::Friend));

        // A list that the village did not ask for.
        NetworkManager::sharedNetworkManager()->requestFriendList();
        player.settle();
        EXPECT_FALSE(player.sees(PopupType::Friend)) << "no popup at a list asked for elsewhere";
        EXPECT_EQ(player.scene(), SceneType::MainLobbyVillage);
    }

    // Lost on its way and sent again, the list lands where it was asked for.
    server().arrange(Command::FriendList, {.loseRequest = true});
    comeBackFromAVisit(player);
    player.waitUntil(
        [&] {
            if (player.sees(Target("Cancel"))) return true;
            if (!player.popups().empty()) player.pressBack();
            return false;
        },
        "the retry");
    player.tap("OK");
    player.waitFor(PopupType::Friend);
}

// Two taps on the guide before its list comes: the second must not take the lobbies' music, which the first had just
// started, for the battle's own.
TEST_F(LastScreensJourney, AGuideTappedTwiceBeforeItsListIsRefusedStillGivesBackTheBattlesMusic) {
    const Player player = battleWithTheDayBossGuide();
    const MusicId battleMusic = SoundManager::getInstance()->getBgmType();
    server().arrange(Command::DayBossList, {.error = server::Error{1}});
    server().arrange(Command::DayBossList, {.error = server::Error{1}});
    // The local server answers within a frame; a slower one leaves time for the second tap before the reply.
    SceneGame::current()->onDialogueBtn1();
    SceneGame::current()->onDialogueBtn1();
    player.waitUntil([&] { return server().requests(Command::DayBossList).size() == 2; }, "both lists");
    player.settle();
    while (player.sees(PopupType::Message)) player.tap(kOk);
    player.settle();
    EXPECT_EQ(player.scene(), SceneType::Game);
    EXPECT_EQ(SoundManager::getInstance()->getBgmType(), battleMusic);
}

// Lost on its way and sent again, the list still opens the day bosses.
TEST_F(LastScreensJourney, AGuideWhoseListIsLostAndSentAgainReachesTheDayBosses) {
    const Player player = battleWithTheDayBossGuide();
    server().arrange(Command::DayBossList, {.loseRequest = true});
    player.tap(kGuideButton);
    player.waitFor("Cancel");
    player.tap("OK");
    player.waitFor(SceneType::Dayboss);
}

}  // namespace
