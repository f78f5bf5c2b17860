// Units on the real battle screen: what a hit, a poison and a death look like.
#include "battle/session/GameManager.h"
#include "battle/session/WaveManager.h"
#include "battle/units/Cage.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "battle/units/DamageManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/SkillTemplate.h"

namespace {

// Plays one stage with its waves paused, so that the field stays quiet, then puts its own units,
// boss or cage on it and checks the pictures, popups and unit states that follow. Every test
// begins with enterQuietBattle(), since the managers it uses belong to the battle in play. Where a
// test needs something special of the stage, it writes that into the stage's row before making the
// boss or cage that depends on it. Some steps wait on the running game, others call update() or
// minusHP() directly and look at the result at once.
constexpr int kStage = 8;
constexpr int kStageId = 270010008;
constexpr int kWarlord = 110107014;
constexpr int kSkeleton = 110203101;
constexpr int kGolem = 110106011;  // Poison does nothing to it.
constexpr int kTroll = 110301101;
constexpr int kTrollsBlow = 240301101;
constexpr int kPoison = 230202201;
constexpr int kFreeze = 230201201;
constexpr int kFetter = 230213201;

class UnitsJourney : public Journey {
protected:
    Player enterQuietBattle() {
        const Player player = logIn({.level = 12, .stage = 20});
        auto* game = GameManager::sharedGameManager();
        game->startSingleGame(kStage, templates().findStageTemplate(kStageId));
        player.waitFor(SceneType::Game);
        // The scene can be up before play has begun, so both are awaited, and only then are the
        // waves paused.
        player.waitUntil([game] { return game->isPlaying(); });
        // A wave arriving in mid-test would upset the counts of figures and the search for health
        // bars.
        WaveManager::sharedWaveManager()->setPauseWave(true);
        return player;
    }

    static CharacterManager& units() { return *CharacterManager::sharedCharacterManager(); }

    /// The row of the stage in play, for a test to add what no early stage has.
    static StageTemplate& stage() {
        // The manager hands out a const row. Writes through this reference change that row and not
        // a copy, so whoever reads it later sees them.
        return const_cast<StageTemplate&>(*StageManager::getInstance()->getStageTemplate());
    }

    /// A cage of the middle size holding the warlord, put on the field as the stage would have it.
    static Cage* buildCage(bool visible, int clearDialogue) {
        // The cage is made without arguments, so its size, captive and dialogue can reach it only
        // through the row. Fill the row before initCage().
        stage().cage = 2;
        stage().cage_cha = kWarlord;
        stage().cage_visible = visible;
        stage().clear_dialogue_id = clearDialogue;
        // The layer takes the cage as its child. The pointer handed back is for driving it, not
        // for deleting it.
        auto* cage = units().getCharacterLayer()->addChild(engine::make<Cage>(), 76);
        cage->setPosition(300, 65);
        cage->initCage();
        return cage;
    }

    // Hands the same unit back, so that a call creating one can be wrapped in it.
    static CharacterBase* post(CharacterBase* unit, float x) {
        unit->setPositionX(x);
        unit->setForceStand(true);
        // Enough to outlast the war machine's cannon.
        unit->setHPMax(3000);
        // Set after the maximum, so that 3000 is within the limit when it arrives.
        unit->setHP(3000);
        return unit;
    }
};

TEST_F(UnitsJourney, HitsBuffsAndDeathsShowOnTheField) {
    const Player player = enterQuietBattle();
    CharacterBase* warlord = post(units().createCharacter({.templateId = kWarlord}), 190);
    CharacterBase* golem = post(units().createCharacter({.templateId = kGolem}), 255);
    CharacterBase* poisoned = post(units().createUndead(kSkeleton, 5), 330);
    CharacterBase* frozen = post(units().createUndead(kSkeleton, 5), 380);
    CharacterBase* fettered = post(units().createUndead(kSkeleton, 5), 430);
    const Picture bar{"ingame_hpgauge_bar_enemy.png"};
    // Seen to be missing before the blows, so that finding it later can be put down to them.
    EXPECT_FALSE(player.sees(bar));

    poisoned->addBuff(kPoison);
    frozen->addBuff(kFreeze);
    fettered->addBuff(kFetter);
    player.wait(0.5f);
    // Read half a second after the buffs, so that whatever they have put up by then is already
    // counted and the check below measures the loop alone.
    const int numbers = DamageManager::sharedInstance()->getCount();
    // A second round tells the two apart: a blow puts up a number both times, a refused poison its
    // word only the first time. Four calls make three entries.
    for (int twice = 0; twice < 2; ++twice) {
        golem->addBuff(kPoison);
        poisoned->damageByCharacter({.attackPower = 30}, warlord, 0, HitKind::Normal, false);
    }
    // Nothing waits between the first reading and this one, so no entry can run out in between and
    // hide another.
    EXPECT_EQ(DamageManager::sharedInstance()->getCount(), numbers + 3);  // Two numbers, and "Resisted" once.
    EXPECT_EQ(poisoned->getColor(), engine::Color3(255, 100, 100));
    player.wait(0.15f);
    EXPECT_TRUE(player.sees(bar));
    EXPECT_TRUE(player.sees(Picture{"state_icon_poison.png"}));
    saveScreenshot("units-buffs");

    // The waits since the poison was given now add up to 0.5 + 0.15 + 4 = 4.65 seconds, by which
    // time it has worn off.
    player.wait(4);
    EXPECT_FALSE(player.sees(Picture{"state_icon_poison.png"}));
    // Three times the 3000 points that post() gave, so that one blow is enough.
    poisoned->damageByCharacter({.attackPower = 9000}, warlord, 0, HitKind::Critical, true);
    // The pointer is only compared with those in the list and not followed, because the unit may
    // be gone once it has left the list.
    player.waitUntil([&] { return std::ranges::count(units().getUndeadCharacters(), poisoned) == 0; });

    // Announced before the call that logs it. An id without a template gives null in place of a
    // unit.
    expectInLog("캐릭터 템플릿 없으면");
    EXPECT_FALSE(units().createUndead(110299999, 1));
}

TEST_F(UnitsJourney, ABossAnswersAThresholdWithItsSkillUnlessTheBlowKillsIt) {
    enterQuietBattle();
    constexpr int kBossSkillEvent = 3;
    // The value is a share of full health. Half of it lost leaves 0.5, which is under 0.7 but
    // still over 0.2, so the first blow sets off this event alone.
    stage().events[0] = {.type = kBossSkillEvent, .id = kTrollsBlow, .value = 0.7f};
    // Still unspent when the last blow falls. That blow passes 0.2 and zero together, so skill and
    // death compete, and death has to win.
    stage().events[1] = {.type = kBossSkillEvent, .id = kTrollsBlow, .value = 0.2f};
    CharacterBase* boss = units().createUndeadBoss(kTroll, 1);
    boss->minusHP(boss->getHPMax() / 2, false, false);
    EXPECT_TRUE(boss->isAttackAction());

    // Full health taken from the half that is left, well past zero.
    boss->minusHP(boss->getHPMax(), false, false);
    EXPECT_EQ(boss->getNowActionType(), ActionType::Die);
}

TEST_F(UnitsJourney, ABrokenCageEndsInTheRescuePopup) {
    const Player player = enterQuietBattle();
    Cage* cage = buildCage(true, 0);
    // A short step called by hand gives the cage one update before its picture is taken.
    cage->update(0.1f);
    saveScreenshot("units-cage");

    cage->playBreak();
    // One step of ten seconds carries the cage through its whole break without waiting for it.
    cage->update(10);
    player.waitFor(PopupType::ResultRescue);
}

TEST_F(UnitsJourney, AHiddenCageOpensTheStagesClearDialogueTwoSecondsAfterTheBreak) {
    const Player player = enterQuietBattle();
    // Counted before the cage is built, so that the one figure more is the cage itself.
    const int figures = units().getCharacterLayer()->getChildrenCount();
    Cage* cage = buildCage(false, 610206001);
    // Without a visible cage nobody is put in it.
    EXPECT_EQ(units().getCharacterLayer()->getChildrenCount(), figures + 1);

    // Two seconds of the battle's time, which runs at the player's chosen speed.
    const float speed = engine::Director::get().getGameSpeed();
    cage->playBreak();
    // Waits are in real time, so they are divided by the speed: at speed 2, 1.9 seconds of battle
    // take 0.95. The two waits end at 1.9 and 2.1, on either side of the two seconds.
    player.wait(1.9f / speed);
    EXPECT_FALSE(cage->isClearDialogue());
    player.wait(0.2f / speed);
    EXPECT_TRUE(cage->isClearDialogue());
    EXPECT_TRUE(player.reads("The road is clear!"));
    EXPECT_FALSE(player.sees(PopupType::ResultNewUnit));
}

TEST_F(UnitsJourney, AUnitOnTheFieldIsKeptOnItWhileItChangesShape) {
    const Player player = enterQuietBattle();
    // A dragon golem that turns into its stronger form.
    const CharacterTemplate* golemRow = nullptr;
    // Looked up by its properties and not by id: the row must be a dragon golem whose passive
    // skill names an existing animation. The first such row will do.
    for (const auto& [id, row] : templates().getCharacterTemplates()) {
        const SkillTemplate* passive = templates().findSkillTemplate(row->skill_passive);
        if (row->isDragonGolem() && passive && templates().findAniTemplate(passive->ani_id)) {
            golemRow = row;
            break;
        }
    }
    // Asserted because the row is followed on the next line.
    ASSERT_TRUE(golemRow);
    CharacterBase* golem = post(units().createCharacter({.templateId = golemRow->id}), 200);
    player.wait(0.05f);
    // The check at the end rests on this state, so it is confirmed before the golem is moved.
    ASSERT_TRUE(golem->isPushOutSide());

    ASSERT_TRUE(golem->playAction(ActionType::Transform, 0, true));
    // Put beyond the left edge in the middle of the change. The next frames have to bring it back
    // while the action is still Transform, not after it.
    golem->setPositionX(-40);
    player.wait(0.05f);
    EXPECT_EQ(golem->getNowActionType(), ActionType::Transform);
    // With x equal to the half width behind it, the golem's back just touches the edge at 0.
    EXPECT_FLOAT_EQ(golem->getPositionX(), golem->getWidthHalfBack());
}

}  // namespace
