/*
 * Plays arena wave scripts and checks who arrives, which heroes form the player's team and how a
 * match ends. A script is written in the game's own secure format and served as the wave file of
 * stage 5. The arena is not among the parts a battle step drives, so tests call its update to run
 * the script and then stepBattle to bring the units onto the field. The arena manager outlives a
 * test, so the modes switched on here are switched off again.
 */
#include <fmt/format.h>

#include "../battle/units/UnitsTest.h"
#include "battle/session/GameManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/modes/ArenaManager.h"
#include "engine/core/Files.h"
#include "foundation/UtilJson.h"
#include "socketlib/VHSocket.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"

namespace {

class ArenaScript : public UnitsTest {
protected:
    ArenaScript() {
        startBattle(R"({"time1_countdown": 120})");
        arena().setArenaMode(true);
    }
    // The next test in the process would otherwise start in arena mode.
    ~ArenaScript() override { arena().setArenaMode(false); }

    static GameManager& game() { return *GameManager::sharedGameManager(); }
    static ArenaManager& arena() { return *ArenaManager::sharedInstance(); }
    static ItemDataManager& owned() { return *ItemDataManager::sharedItemDataManager(); }

    // The loader expects the encoded form, so the rows go through writeSecureFile and the result
    // is read back and offered under the template's name. The 5 in that name must match the stage
    // loaded.
    static void provideScript(std::string_view rows) {
        VHSocket::writeSecureFile("arena", rows);
        provideFile("template/arena_wave5.vhb", engine::files::read(engine::files::writablePath() + "arena"));
        arena().loadArenaWaveAtStage(5);
    }
};

// The opponent owns just a warrior, of class 1. The entry of type 8 names its own unit, which
// joins the human side; type 2 finds no hero and brings nobody; type 1 brings the opponent's
// warrior.
TEST_F(ArenaScript, AScriptedUnitAndAClassTheOpponentLacksBringNoFoe) {
    arena().setEnemyInfo(UtilJson::str2json(
        fmt::format(R"({{"unit": [{{"template_id": {}, "unique_id": "foe", "level": 1}}]}})", int{kWarrior})));
    provideScript(fmt::format(
        R"([{{"time": 0, "unit_type": 8, "unit_id": {}, "unit_lv": 1}}, {{"time": 0, "unit_type": 2}},
            {{"time": 0, "unit_type": 1}}])",
        int{kSkeleton}));
    // The count comes from the script, so it is 1 even though the opponent has no hero of that
    // class to send.
    EXPECT_EQ(arena().getUnitCount(2), 1);
    arena().update(battlefield::kStep);
    stepBattle();
    EXPECT_EQ(units().getHumanCharactersCount(), 1);  // The scripted one.
    ASSERT_EQ(units().getUndeadCharactersCount(), 1);
    EXPECT_EQ(units().getFirstUndeadCharacter()->row().id, kWarrior);
}

TEST_F(ArenaScript, TheTeamKeepsToItsHeroesWhenTheInventoryComesAgainAndDropsThoseLeftOut) {
    // The fixture's row 8 is a hero of class 2.
    constexpr int kSecondClassHero = 8;
    const auto own = [](const std::string& uniqueId, int unitClass, int level) {
        owned().createItemDataUnit(ItemCategory::Unit, unitClass, uniqueId,
                                   unitClass == 1 ? kWarrior : kSecondClassHero, level, 0, 0, 0, 0, {});
    };
    own("first", 1, 1);
    own("second", 2, 1);
    auto& decks = *DeckManager::sharedDeckManager();
    decks.SetMaxCost(DeckType::Arena, 99);
    decks.AddUnitToDeck(DeckType::Arena, {.uniqueId = "first", .setId = 1, .unitClass = 1});
    decks.AddUnitToDeck(DeckType::Arena, {.uniqueId = "second", .setId = 2, .unitClass = 2});
    arena().setCurArenaDeck();
    ASSERT_TRUE(arena().getMyUnit(2));

    // The old records are destroyed and new ones made under the same unique ids. The team must
    // find its heroes by id again; the level of 7 shows that it reads the new record.
    owned().removeAll();
    own("first", 1, 7);
    own("second", 2, 1);
    ASSERT_TRUE(arena().getMyUnit(1));
    EXPECT_EQ(arena().getMyUnit(1)->m_level, 7);

    decks.RemoveUnitToDeck(DeckType::Arena, "second");
    // Takes the team from the deck afresh, so the hero just removed from the deck drops out. Class
    // 8 is beyond the seven hero classes and gives null.
    arena().setCurArenaDeck();
    EXPECT_TRUE(arena().getMyUnit(1));
    EXPECT_FALSE(arena().getMyUnit(2));
    EXPECT_FALSE(arena().getMyUnit(8));
}

TEST_F(ArenaScript, AFirstMatchTakesTheGentleScriptOfAllSevenClasses) {
    arena().setArenaFirst(true);
    arena().loadArenaWaveType();
    arena().initWave();
    for (int heroClass = 1; heroClass <= 7; ++heroClass) {
        EXPECT_TRUE(arena().isShowUnit(heroClass)) << heroClass;
        EXPECT_EQ(arena().getUnitCount(heroClass), 1) << heroClass;
    }
    arena().setArenaFirst(false);
}

// The match is already won when the player's last unit falls during the closing delay. An ordinary
// match then becomes a double knock-out and does not end; a friendly match or an encounter ends as
// a win.
TEST_F(ArenaScript, AWinnerFelledBeforeTheEndIsADoubleKnockOutUnlessTheMatchIsFriendlyOrAnEncounter) {
    struct Case {
        bool friendly;
        bool encounter;
        bool doubleKO;
        bool win;
    };
    for (const auto [friendly, encounter, doubleKO, win] :
         {Case{false, false, true, false}, Case{true, false, false, true}, Case{false, true, false, true}}) {
        restartBattle();
        arena().setFriendlyMatchMode(friendly);
        arena().setEncounterMode(encounter);
        arena().setEnemyInfo(UtilJson::str2json("{}"));
        provideScript(fmt::format(R"([{{"time": 0, "unit_type": 8, "unit_id": {}, "unit_lv": 1}}])", int{kWarrior}));
        arena().update(battlefield::kStep);
        stepBattle();
        ASSERT_EQ(units().getHumanCharactersCount(), 1);

        // No foe ever came, so the player has won; the delay before the end runs.
        arena().update(battlefield::kStep);
        EXPECT_FALSE(game().isGameOver());
        units().getFirstHumanCharacter()->die(false);
        // Empties whatever the player's bar still holds after the death.
        arena().minusCurHPMe(arena().getCurHPMe());
        // Stops at either outcome; the 200 steps keep a match that reaches neither from looping
        // for ever.
        for (int step = 0; step < 200 && !game().isGameOver() && !arena().isDoubleKO(); ++step) {
            arena().update(battlefield::kStep);
            stepBattle();
        }
        EXPECT_EQ(arena().isDoubleKO(), doubleKO) << friendly << encounter;
        EXPECT_EQ(game().isGameOver(), !doubleKO) << friendly << encounter;
        // After a double knock-out the game is not over, so there is no result to check.
        if (!doubleKO) {
            EXPECT_EQ(game().isWin(), win);
        }
    }
    arena().setFriendlyMatchMode(false);
    arena().setEncounterMode(false);
}

TEST_F(ArenaScript, ATempleStageWaitsBeforeItsScriptRuns) {
    arena().setArenaMode(false);
    startBattle(R"({"type": 3, "class": 1, "mode_type": 3, "time1_countdown": 120})");
    provideScript(fmt::format(R"([{{"time": 0, "unit_type": 8, "unit_id": {}, "unit_lv": 1}}])", int{kWarrior}));
    const float delay = TemplateManager::sharedTemplateManager()->globals().m_arenaWaveStartTime;
    // With no delay the first check below would prove nothing.
    ASSERT_GT(delay, 0);
    // Advances the arena alone and steps the battle once at the end, enough to put a unit that is
    // due on the field. The time may overrun by part of a step, which the 0.1 second margins
    // around the delay absorb.
    const auto runFor = [this](float seconds) {
        for (float time = 0; time < seconds; time += battlefield::kStep) arena().update(battlefield::kStep);
        stepBattle();
    };
    runFor(delay - 0.1f);
    EXPECT_EQ(units().getHumanCharactersCount(), 0);
    runFor(0.2f);
    EXPECT_EQ(units().getHumanCharactersCount(), 1);
}

}  // namespace
