/*
 * Plays scripted tutorial battles, both the real lessons of the first three stages and short
 * scripts that a test writes itself. Such a script has to be in place before the battle is
 * entered, because the loading screen reads it on the way to the game scene. From then on the
 * battle works through numbered steps: some run straight on, others hold until a tap, or a direct
 * call to processTutorialSequence, moves them along. The tests wait for a step that holds and then
 * look at the units, towers, sounds or scene that the steps before it have left behind.
 */
#include <fmt/format.h>

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/StageTemplate.h"

namespace {

constexpr int kWarrior = 110101011;
constexpr int kArcher = 110103011;
constexpr int kWarlord = 110107011;

// Usable only while a battle is the current scene, since the pointer is followed unchecked. The
// scene is looked up anew on each call, so no reference outlives a change of scene.
SceneGame& battle() {
    return *SceneGame::current();
}

// Searches by template id, so it finds some unit of that kind, not a particular one. Null means
// that none is listed, which the tests use to show that a unit has gone or never came.
CharacterBase* unitOf(int templateId) {
    return CharacterManager::sharedCharacterManager()->findCharacterByID(templateId);
}

bool isTutorial() {
    return GameDataManager::sharedGameDataManager()->isTutorial();
}

class TutorialJourney : public Journey {
protected:
    Player startLesson(int stage) {
        const Player player = logIn({.stage = stage});
        enter(player, *templates().findStageTemplateByStage(stage));
        return player;
    }

    /// Plays a script of the test's own, as the prologue's battle, from the files that the loading screen reads.
    Player startScript(const std::string& setup, const std::string& sequence) {
        const Player player = logIn();
        // This is a copy, so turning it into a prologue leaves the row in the loaded table as it
        // was for the other lookups.
        m_stage = *templates().findStageTemplateByStage(1);
        m_stage.type = static_cast<int>(StageType::Prologue);
        provideScript("template/tutorial_setup", setup);
        provideScript("template/tutorial_sequence", sequence);
        enter(player, m_stage);
        return player;
    }

    // The id has to match exactly, so wait for a step that holds. One that the script runs
    // straight through may already be over when the condition is next looked at.
    static void waitForStep(const Player& player, int id) {
        player.waitUntil([id] { return battle().getTutorialCurSequenceID() == id; }, "step " + std::to_string(id));
    }

    /// Taps the dialogue that this step opens away.
    static void hearOut(const Player& player, int id) {
        waitForStep(player, id);
        player.skipDialogues();
    }

private:
    static void provideScript(std::string_view path, const std::string& rows) {
        // The game's own writer puts the rows into the form that its loader expects, and the raw
        // bytes are then read back and offered under the template's name. Both scripts pass
        // through the same scratch file, so each has to be read back before the next is written.
        VHSocket::writeSecureFile("script", rows);
        provideFile(fmt::format("{}.vhb", path), engine::files::read(engine::files::writablePath() + "script"));
    }

    static void enter(const Player& player, const StageTemplate& stage) {
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        GameManager::sharedGameManager()->startSingleGame(stage.kind, &stage);
        player.waitFor(SceneType::Game);
    }

    // Kept in the fixture and not in startScript, because its address is handed to startSingleGame
    // and the battle goes on after that function has returned.
    StageTemplate m_stage;
};

TEST_F(TutorialJourney, TheFirstStageTeachesSummoning) {
    const Player player = startLesson(1);
    player.waitFor(Target("Stage 1-1"));
    player.wait(0.5f);
    saveScreenshot("tutorial-title");
    ASSERT_NE(unitOf(kWarrior), nullptr);
    // The view starts off to one side, and has to be back at 0 by the dialogue of step 43 below.
    EXPECT_LT(battle().getScrollViewOffsetX(), 0);

    hearOut(player, 31);
    waitForStep(player, 43);
    player.wait(1);
    EXPECT_EQ(battle().getScrollViewOffsetX(), 0);
    saveScreenshot("tutorial-dialogue");
    // The line that follows is shown by the same step, which waits on until the last line closes.
    constexpr TextId kFollowingLine{610207003};
    player.waitUntil([&] {
        // Looking before each tap matters: a tap made once the line is up would close it, and the
        // step could move on before its id is checked.
        if (!player.sees(kFollowingLine)) player.tap(engine::Vec2{engine::Director::get().getWinSize().width / 2, 30});
        return player.sees(kFollowingLine);
    });
    EXPECT_EQ(battle().getTutorialCurSequenceID(), 43);
    hearOut(player, 43);

    waitForStep(player, 50);
    // The back button must neither end the battle nor push the lesson on: three seconds later the
    // same step still waits for its tap.
    player.pressBack();
    player.wait(3);
    EXPECT_TRUE(GameManager::sharedGameManager()->isPlaying());
    EXPECT_EQ(battle().getTutorialCurSequenceID(), 50);
    saveScreenshot("tutorial-summon");
    player.tap(Picture{"hero_archer_1.png"});
    hearOut(player, 56);

    player.waitUntil([] { return !isTutorial(); });
    player.wait(2);
    ASSERT_NE(unitOf(kArcher), nullptr);
    // Whatever strength the lesson lent, neither the archer nor the tank may keep it once the
    // player is in charge.
    EXPECT_FALSE(unitOf(kArcher)->isSuper());
    EXPECT_FALSE(battle().getHumanTank()->isSuper());
    saveScreenshot("tutorial-handed-over");

    // The archer whom the lesson lent fights on, as the party has none yet, and comes when energy allows.
    const auto archers = [] {
        return std::ranges::count_if(CharacterManager::sharedCharacterManager()->getHumanCharacters(),
                                     [](const CharacterBase* unit) { return unit->getID() == kArcher; });
    };
    // The lesson's own archer is already on the field, so only a rise above this count proves that
    // a new one was summoned.
    const auto before = archers();
    player.waitUntil(
        [&] {
            // Tapped again on each round, because a tap made before there is enough energy brings
            // nobody.
            player.tap(Picture{"hero_archer_1.png"});
            return archers() > before;
        },
        "a second archer", 30);
}

TEST_F(TutorialJourney, TheSecondStageTeachesTheWarMachinesSkills) {
    const Player player = startLesson(2);
    hearOut(player, 31);
    waitForStep(player, 50);
    // All three lessons ask for a tap on the same picture, so only the text tells one from the
    // next. Without waiting for it, a tap could land on the lesson before.
    for (const TextId lesson : {TextId{1101}, TextId{1102}, TextId{1103}}) {
        player.waitFor(lesson);
        player.wait(1.2f);
        saveScreenshot("tutorial-skills");
        player.tap(Picture{"b_ingame_s_tap_new.png"});
    }
    hearOut(player, 55);
    player.waitUntil([] { return !isTutorial(); });
}

TEST_F(TutorialJourney, TheThirdStageTeachesTheDefender) {
    const Player player = startLesson(3);
    waitForStep(player, 31);
    player.wait(1);
    saveScreenshot("tutorial-bubble");
    player.skipDialogues();
    player.wait(1.2f);
    player.tap(Picture{"hero_defender_1.png"});
    player.waitUntil([] { return !isTutorial(); });
}

TEST_F(TutorialJourney, StepsPassOverAWarlordWhoHasFallen) {
    // Step 1 brings the warlord, step 2 walks him to 120 and step 3 takes 30 percent of his
    // health, so step 4 holds with him at 0.7. Step 5 removes him, and the orders after it have to
    // pass without him for the script to reach step 13.
    const Player player = startScript(
        R"([{"id": 1, "type": 7, "class": 8, "template_id": 5}, {"id": 2, "type": 7, "class": 2, "template_id": 9}])",
        R"([{"id": 1, "type": 200, "value_01": 110107011}, {"id": 2, "type": 201, "class": 1, "value_01": 120},
            {"id": 3, "type": 2500, "value_01": 110107011, "value_02": 30}, {"id": 4, "type": 101, "class": 1},
            {"id": 5, "type": 1700, "value_01": 110107011}, {"id": 6, "type": 105, "class": 1, "value_01": 10},
            {"id": 7, "type": 201, "value_01": 300}, {"id": 8, "type": 203}, {"id": 9, "type": 1200},
            {"id": 10, "type": 1100, "class": 1, "value_01": 1}, {"id": 11, "type": 2000, "class": 1, "value_01": 1},
            {"id": 12, "type": 1800, "value_01": 0.5, "value_02": 0.2}, {"id": 13, "type": 101, "class": 1}])");
    // The row of class 2 hands out its id, 9. The row of class 8 only locks its place, so its 5 is
    // not given back and the answer is 0.
    EXPECT_EQ(battle().getTutorialUnitID(2), 9);
    EXPECT_EQ(battle().getTutorialUnitID(8), 0);
    EXPECT_TRUE(battle().isTutorialUnitLock(8));

    waitForStep(player, 4);
    // One unit short of the 120 in the script is accepted as having arrived.
    EXPECT_GE(unitOf(kWarlord)->getPositionX(), 119);
    EXPECT_NEAR(unitOf(kWarlord)->getHPPercentage(), 0.7f, 0.01f);
    // Step 4 holds with no dialogue to tap away, so this call stands in for the player and sets
    // the script going again.
    battle().processTutorialSequence();
    waitForStep(player, 13);
    EXPECT_EQ(unitOf(kWarlord), nullptr);
    player.wait(1);
    // Step 12 asked for half speed, which must still be in force a second later.
    EXPECT_FLOAT_EQ(engine::Director::get().getGameSpeed(), 0.5f);
}

TEST_F(TutorialJourney, SkippingEndsTheVoiceAndCanBeCalledOff) {
    constexpr TextId kSkip{1036};
    const Player player =
        startScript("[]", R"([{"id": 1, "type": 2300, "class": 1, "value_string": "voice_war_horn.wav"}])");
    // A result of 0 means that the effect was not played: while the voice of step 1 speaks, other
    // sounds are held back. Any other value is a sound that did start.
    EXPECT_EQ(SoundManager::getInstance()->playEffect("voice_war_horn.wav"), 0u);

    player.tap(kSkip);
    EXPECT_TRUE(engine::Director::get().isPaused());
    // Calling it off has to undo the pause that the question brought, or the battle would stand
    // still.
    player.tap("Cancel");
    EXPECT_FALSE(engine::Director::get().isPaused());

    player.tap(kSkip);
    player.tap("OK");
    player.waitFor(SceneType::MainLobbyCave);
    EXPECT_NE(SoundManager::getInstance()->playEffect("voice_war_horn.wav"), 0u);
}

TEST_F(TutorialJourney, ADialoguesGuideToTheDayBossesAsksForThemAndKeepsItsGuideForTheirScreen) {
    constexpr int kToTheDayBosses = 630700009;
    const Player player = startScript("[]", R"([{"id": 1, "type": 101, "class": 1},
                                                {"id": 2, "type": 800, "class": 1, "value_01": 5}])");
    // Loaded while step 1 still holds, so the row is there when step 2 asks for dialogue 5.
    // Doubled braces are literal ones for the formatter, and the single pair takes the guide's id.
    loadRows(TemplateType::Dialogue, fmt::format(R"([{{"id": 5, "type": 1, "dialogue_layout": 1,
        "dialogue_cha_img": "dialogue_raven.png", "dialogue_box_img": "dialogue_box.png", "dialogue_sound": "empty",
        "dialogue_text1_id": 301104, "dialogue_text2_id": 1107, "button_1_text_id": 610103062,
        "button_2_text_id": 8903, "guide_type1_id": {}, "guide_type2_id": 77}}])",
                                                 kToTheDayBosses));
    battle().processTutorialSequence();
    player.wait(1);
    // Tapped twice in one frame, and on through the reply and the fade that it starts.
    const engine::Vec2 guide = player.reach(TextId{610103062});
    for (int tap = 0; tap < 2; ++tap) {
        engine::Input::get().touchBegan(guide);
        engine::Input::get().touchEnded(guide);
    }
    // Stops as soon as the new screen is up, so that no tap falls on it, and gives up after 120
    // rounds.
    for (int frames = 0; frames < 120 && player.scene() != SceneType::Dayboss; ++frames) player.tapQuickly(guide);
    // The list's reply opens their screen, not the guide itself.
    player.waitFor(SceneType::Dayboss);
    player.settle();
    // However many taps were made, the list may be asked for only once. The 77 comes from the
    // row's second guide, which is left for the new screen to use.
    EXPECT_EQ(server().requests(Command::DayBossList).size(), 1u);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getGuideTypeTemplateID(), 77);
}

TEST_F(TutorialJourney, LeavingTheBattleDuringAVoiceLetsTheSoundsBeHeardAgain) {
    const Player player =
        startScript("[]", R"([{"id": 1, "type": 2300, "class": 1, "value_string": "voice_war_horn.wav"}])");
    EXPECT_EQ(SoundManager::getInstance()->playEffect("voice_war_horn.wav"), 0u);
    // Nobody skips here: leaving the scene must itself lift the hold on other sounds, or they
    // would stay silent in the next one.
    player.goTo(kBlankScene);
    EXPECT_NE(SoundManager::getInstance()->playEffect("voice_war_horn.wav"), 0u);
}

TEST_F(TutorialJourney, LeavingForThePrologueAbandonsTheScript) {
    const Player player = startScript("[]", R"([{"id": 1, "type": 101, "class": 1}, {"id": 2, "type": 1600, "class": 1},
                                                {"id": 3, "type": 200, "value_01": 110107011}])");
    // This runs step 2, which leaves for the prologue and, within the same call, resets the step
    // to 0 and empties the sequence.
    battle().processTutorialSequence();
    EXPECT_EQ(battle().getTutorialCurSequenceID(), 0);
    EXPECT_TRUE(templates().getTutorialSequenceTemplates().empty());
    // Step 3 would bring the warlord, so calling once more and finding no warlord shows that
    // nothing of the script is left to run.
    battle().processTutorialSequence();
    EXPECT_EQ(unitOf(kWarlord), nullptr);
    player.waitFor(SceneType::Prologue);
}

TEST_F(TutorialJourney, AGameOverAbandonsTheScript) {
    startScript("[]", R"([{"id": 1, "type": 101, "class": 1}, {"id": 2, "type": 200, "value_01": 110107011}])");
    ASSERT_EQ(battle().getTutorialCurSequenceID(), 1);
    GameManager::sharedGameManager()->gameOver(false);
    EXPECT_EQ(battle().getTutorialCurSequenceID(), 0);
    // The step was reset by the game over, so this call must not go on to step 2 and its warlord.
    battle().processTutorialSequence();
    EXPECT_EQ(unitOf(kWarlord), nullptr);
}

TEST_F(TutorialJourney, AScriptPlacesABossAndFellsATower) {
    constexpr int kWatchtower = 130301001;
    // The third setup row places the warrior as the boss, and the second a tower. The first two
    // steps run through by themselves, step 3 holds so that both can be inspected, and step 4
    // fells the tower.
    const Player player = startScript(
        R"([{"id": 1, "type": 1, "template_id": 270010001}, {"id": 2, "type": 8, "template_id": 130301001, "pos": 400},
            {"id": 3, "type": 4, "template_id": 110101011, "lv": 1, "pos": 600}])",
        R"([{"id": 1, "type": 103, "value_01": 0.2}, {"id": 2, "type": 2501, "value_01": 130301001},
            {"id": 3, "type": 101, "class": 1}, {"id": 4, "type": 2600, "value_01": 130301001}])");
    ASSERT_NE(unitOf(kWarrior), nullptr);
    EXPECT_EQ(CharacterManager::sharedCharacterManager()->getBossCharacter(), unitOf(kWarrior));
    const TowerBase* tower = TowerManager::sharedTowerManager()->findTowerByID(kWatchtower);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getPositionY(), 80);
    EXPECT_FALSE(tower->isDie());

    battle().processTutorialSequence();
    // Checked before any time passes, as a fallen tower stays listed only until its removal and
    // the pointer should not be used after that.
    EXPECT_TRUE(tower->isDie());
    player.wait(1);
}

TEST_F(TutorialJourney, ATowerThatHasFallenIsNotFelledAgain) {
    constexpr int kMine = 130102001;
    constexpr int kSkeleton = 110203101;
    // The skeleton stands at 400 like the mine, so the blast reaches it. Steps 1, 3 and 5 hold,
    // which puts each of the two orders to fell the mine into a call of its own.
    startScript(R"([{"id": 1, "type": 1, "template_id": 270010001}, {"id": 2, "type": 8, "template_id": 130102001,
                    "pos": 400}, {"id": 3, "type": 2, "template_id": 110203101, "lv": 1, "pos": 400, "team": 2}])",
                R"([{"id": 1, "type": 101, "class": 1}, {"id": 2, "type": 2600, "value_01": 130102001},
                    {"id": 3, "type": 101, "class": 1}, {"id": 4, "type": 2600, "value_01": 130102001},
                    {"id": 5, "type": 101, "class": 1}])");
    CharacterBase* bystander = unitOf(kSkeleton);
    ASSERT_NE(bystander, nullptr);
    // With this much health the skeleton survives the blast, so its loss can be measured and the
    // pointer stays good for the second reading.
    bystander->setHPMax(1e7);
    bystander->setHP(1e7);

    battle().processTutorialSequence();
    const TowerBase* mine = TowerManager::sharedTowerManager()->findTowerByID(kMine);
    ASSERT_NE(mine, nullptr) << "still listed, waiting for its removal";
    ASSERT_TRUE(mine->isDie());
    // No wait comes between this reading and the last one, so ordinary fighting cannot change the
    // health and only a second blast could.
    const double afterBlast = bystander->getHP();
    EXPECT_LT(afterBlast, 1e7);
    // Its removal waits for the next step, and a second order to fell it finds it fallen.
    battle().processTutorialSequence();
    // Reaching step 5 proves that the second order, in step 4, was really carried past and did not
    // just stall.
    EXPECT_EQ(battle().getTutorialCurSequenceID(), 5);
    EXPECT_EQ(bystander->getHP(), afterBlast);
}

}  // namespace
