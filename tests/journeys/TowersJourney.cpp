// Towers and traps at work, with the game's real rows and figures.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/Managers.h"
#include "battle/session/SceneGame.h"
#include "battle/towers/bombs/TowerBomb.h"
#include "battle/towers/launchers/TowerArrow.h"
#include "battle/units/CharacterBase.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "rig/RigAniNode.h"
#include "rig/RigSkeleton.h"
#include "support/BattlefieldTest.h"
#include "support/Journey.h"
#include "templates/TemplateManager.h"

using session::characters;
using session::game;
using session::towers;

namespace {

// These ids name rows of the packaged tables, so the times, reaches and counts expected below
// follow those rows and change with them.
constexpr int kWarrior = 110101011;
constexpr int kSkeleton = 110203101;
constexpr int kArrowMissile = 252000001;
constexpr BuffKey kPoison{BuffType::Debuff, 2};

constexpr int kBarricade = 130101001;
constexpr int kMine = 130102001;
constexpr int kRegenBomb = 130103001;
constexpr int kPoisonPool = 130104001;
constexpr int kSwamp = 130105001;
constexpr int kCienaga = 130125001;
constexpr int kThornTrap = 130106001;  // Every 3 s.
constexpr int kAirBomb = 130112001;
constexpr int kSpellTrap = 130113001;
constexpr int kTankBomb = 130114001;
constexpr int kFruit = 130116004;
constexpr int kMushroom = 130109003;
constexpr int kPlantBomb = 130119001;
constexpr int kCeilingTurret = 130120001;
constexpr int kFireInsect = 130123001;
constexpr int kSpiritStone = 130121001;      // Hatches after 30 s of play.
constexpr int kLateSpiritStone = 130121002;  // After 60 s.
constexpr int kLinkedIcicle = 130116006;
constexpr int kNest = 130117001;
constexpr int kBladeHub = 130127001;
constexpr int kSleepingPlant = 130130001;
// What the sleeping plant becomes when it is felled for the first time; the same object goes on
// under this id.
constexpr int kWokenPlant = 130130002;
constexpr int kArrowTower = 130301001;
constexpr int kGate = 130201001;
constexpr int kSmallCage = 130501001;
constexpr int kChest = 130901001;
constexpr int kFlameVent = 130124001;
constexpr int kSiegeCannon = 131201001;
constexpr int kSiegeArrow = 131202001;
constexpr int kPortal = 131301001;
constexpr int kMissileShield = 131401001;

// A battlefield on which time passes only when a test steps it, with stepBattle, fightFor or
// fightUntil. A step lasts 0.01666 s, so 60 steps make 0.9996 s, a little under a second, and
// several limits below rest on that gap. simulateOnly narrows what is stepped, which keeps units
// from walking or missiles from flying off while something else is measured.
class TowersJourney : public BattlefieldTest {
protected:
    // The battle starts last, so that whatever is built on it finds its rows and pictures loaded.
    TowersJourney() {
        loadPackagedTables();
        engine::SpriteFrameCache::get().addSheet("effect/effect.plist");
        engine::SpriteFrameCache::get().addSheet("ui/ui_game.plist");
        startBattle();
    }

    // Gives null for an id without a row. The list of towers decides how long the result lives, so
    // a test that looks at a tower after its removal holds it in a RefPtr.
    static TowerBase* build(int templateId, float x = 600) {
        return towers().createTower({.templateId = templateId, .position = {x, 70}}, 50);
    }

    // A target that stands still and outlives any blow in these tests. It starts at full HP, so HP
    // below the maximum means that it was hit.
    static CharacterBase* dummy(bool humanTeam, float x) {
        CharacterBase* unit = spawn(humanTeam ? kWarrior : kSkeleton, humanTeam, x);
        unit->setHPMax(1e7);
        unit->setHP(1e7);
        unit->setForceStand(true);
        return unit;
    }

    /// Flagged towers at the head of the list, behind which any other has to wait for its removal.
    static void queueRemovals(int count) {
        for (int i = 0; i < count; ++i) build(kBarricade)->setDelete(true);
    }

    // Takes exactly the HP that is left, so the tower goes through its own death, with what it
    // drops or turns into. setDelete, by contrast, only flags it for removal.
    static void destroy(TowerBase* tower) { tower->minusHP(tower->getHP()); }
    static const MissileList& missiles() { return MissileManager::sharedMissileManager()->getMissiles(); }
};

TEST_F(TowersJourney, EveryRowStandsActsAndDiesWithAllItsArt) {
    // Static, because the sink's lambda captures nothing and can only reach a variable that is not
    // local to a call.
    static std::string complaints;
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) complaints += std::string(line) + "\n";
    });
    simulateOnly({Part::Towers, Part::Missiles});
    dummy(true, 560);
    for (const auto& [id, row] : templates().getTowerTemplates()) ASSERT_TRUE(build(id)) << id;
    fightFor(6);
    // Some towers rise again after their first death, such as the sleeping plant, so a second
    // round fells what the first one woke.
    for (int life = 0; life < 2; ++life) {
        towers().dieAllTowers();
        fightFor(3);
    }
    EXPECT_EQ(complaints, "");
    // Asked for last, so that whatever an unknown id logs stays out of the complaints checked
    // above.
    EXPECT_FALSE(build(1));
}

TEST_F(TowersJourney, TheFieldShowsItsTowersSideBySide) {
    std::vector<TowerBase*> built;
    float x = 40;
    for (const int id : {kArrowTower, kPoisonPool, kNest, kBladeHub, kSmallCage, kChest, kBarricade, kMissileShield}) {
        built.push_back(build(id, x));
        ASSERT_NE(built.back(), nullptr) << id;
        x += 68;
    }
    dummy(true, 60);
    fightFor(1.5f);
    saveScreenshot("towers-field");
    for (const TowerBase* tower : built) {
        // A tower that has already spent itself within the 1.5 s no longer has to show a
        // rectangle.
        if (tower->isDelete()) continue;
        EXPECT_GT(tower->getRect().height, 0) << tower->getID();
    }
}

TEST_F(TowersJourney, AMineShowsItselfThenBlastsBothSides) {
    simulateOnly({Part::Towers});
    auto* mine = static_cast<TowerBomb*>(build(kMine));
    // Both units stand 20 from the mine, one on each side. The undead alone must not arm it; the
    // human does, and the blast then hurts them both.
    const CharacterBase* undead = dummy(false, 620);
    stepBattle();
    EXPECT_FALSE(mine->isArmed());
    const CharacterBase* human = dummy(true, 580);
    stepBattle();
    EXPECT_TRUE(mine->isArmed());
    // Arming comes first and the blast later, so there is a moment to see the mine before it does
    // harm.
    EXPECT_EQ(human->getHP(), human->getHPMax());
    EXPECT_TRUE(fightUntil([] { return towers().getTowers().empty(); }, 3));
    EXPECT_LT(human->getHP(), human->getHPMax());
    EXPECT_LT(undead->getHP(), undead->getHPMax());
}

TEST_F(TowersJourney, BladesCircleTheirRaisedHubFacingEachOther) {
    simulateOnly({Part::Towers});
    build(kBladeHub);
    stepBattle(60);
    // 60 steps make 0.9996 s and so an angle of 1.9992, a little more than a quarter turn.
    const float angle = 2 * 60 * 0.01666f;  // Two radians a second.
    const TowerBase* hub = towers().findTowerByID(kBladeHub);
    ASSERT_TRUE(hub);
    // Built at a height of 70 like the rest, the hub lifts itself by 50.
    EXPECT_EQ(hub->getPosition(), (engine::Vec2{600, 120}));
    std::vector<engine::Vec2> offsets;
    for (const TowerBase* each : towers().getTowers()) {
        if (each != hub) offsets.push_back(each->getPosition() - hub->getPosition());
    }
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(offsets[0].length(), 70, 0.01);
    // Two offsets that cancel out mean that the blades face each other across the hub.
    EXPECT_NEAR((offsets[0] + offsets[1]).length(), 0, 0.01);
    // The first started at the top and turns clockwise.
    EXPECT_NEAR(offsets[0].x, 70 * std::sin(angle), 0.01);
    // Sine gives x and cosine gives y because the angle counts from the top: the first blade is
    // now at about (63.7, -29.1), right of the hub and below it.
    EXPECT_NEAR(offsets[0].y, 70 * std::cos(angle), 0.01);
}

TEST_F(TowersJourney, AFlameVentIdlesFiveSecondsThenBurnsEveryoneOverItForThree) {
    simulateOnly({Part::Towers});
    build(kFlameVent);
    std::vector<CharacterBase*> crowd;
    for (const float x : {590.f, 600.f, 610.f}) crowd.push_back(dummy(true, x));
    const auto untouched = [&] { return crowd[0]->getHP() == crowd[0]->getHPMax(); };
    fightFor(5.1f);
    EXPECT_TRUE(untouched());
    int burns = 0;
    // At ten million a float still tells whole points apart, so a loss of one point shows in the
    // comparison below.
    float lastHP = crowd[0]->getHP();
    // 240 steps make about 4 s: enough for the three seconds of fire, and over before the five
    // idle seconds that follow have passed.
    for (int step = 0; step < 240; ++step) {
        stepBattle();
        if (crowd[0]->getHP() == lastHP) continue;
        lastHP = crowd[0]->getHP();
        ++burns;
    }
    // Counts the steps in which HP changed: 20 in three seconds is one burn every 0.15 s. The
    // others in the crowd are only checked for having been hurt.
    EXPECT_EQ(burns, 20);
    for (const CharacterBase* unit : crowd) EXPECT_LT(unit->getHP(), unit->getHPMax());
}

TEST_F(TowersJourney, ThornsSpringWithinTwoSecondsOfTheirRhythmThenExactlyOnIt) {
    simulateOnly({Part::Towers});
    build(kThornTrap);
    const CharacterBase* unit = dummy(true, 600);
    std::vector<float> strikes;
    float lastHP = unit->getHP();
    // 900 steps make 14.99 s. Even if the first strike comes as late as 5 s, those at 8, 11 and 14
    // s still fit in.
    for (int step = 1; step <= 900; ++step) {
        stepBattle();
        if (unit->getHP() == lastHP) continue;
        lastHP = unit->getHP();
        strikes.push_back(step * 0.01666f);
    }
    ASSERT_GE(strikes.size(), 3u);
    EXPECT_GE(strikes[0], 3 - 0.02f);
    EXPECT_LE(strikes[0], 5 + 0.02f);
    // Only the first strike may be late, by up to two seconds; from then on the rhythm is exact to
    // about one step.
    for (size_t i = 1; i < strikes.size(); ++i) EXPECT_NEAR(strikes[i] - strikes[i - 1], 3, 0.02f);
}

TEST_F(TowersJourney, AnArrowTowerTurnsUntilItHits) {
    simulateOnly({Part::Towers, Part::Missiles});
    const auto* tower = static_cast<TowerArrow*>(build(kArrowTower));
    fightFor(1);
    // Nobody stands on the field yet, so this angle comes from the bow's own turning and not from
    // a target.
    EXPECT_EQ(tower->getAngle(), 30);
    const CharacterBase* human = dummy(true, 400);
    EXPECT_TRUE(fightUntil([&] { return human->getHP() < human->getHPMax(); }, 15));
}

TEST_F(TowersJourney, AGateFiresThreeSecondsIntoPlayAndEveryThreeSecondsAfter) {
    simulateOnly({Part::Towers, Part::Missiles});
    build(kGate, 900);
    std::vector<float> shots;
    // 600 steps make 9.996 s, room for the shots at 3, 6 and 9 s and for no fourth.
    for (int step = 1; step <= 600; ++step) {
        const std::size_t before = missiles().size();
        stepBattle();
        // Each shell is gone long before the next, and a new one may take the place of an old one in memory.
        if (missiles().size() > before) shots.push_back(static_cast<float>(step) * 0.01666f);
    }
    // Three seconds take 180 steps and a little: the shot comes in the step after.
    ASSERT_EQ(shots.size(), 3u);
    // 180 steps reach only 2.9988 s, so the shot falls in step 181, at 3.0155 s, still within one
    // step of three seconds.
    EXPECT_NEAR(shots[0], 3, 0.01666f);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 3, 0.01666f);
}

TEST_F(TowersJourney, AnArrowTowerShootsInTheStepThatCarriesItsBowPastTheShotMoment) {
    simulateOnly({Part::Towers, Part::Missiles});
    TowerBase* tower = build(kArrowTower);
    tower->update(1 / 60.0f);  // The first step of play starts the firing animation.
    // The tower is updated directly from here on, without the battle's own steps, so that the test
    // chooses how far each one carries the animation.
    const std::size_t before = missiles().size();
    tower->update(0.0905f);  // From 0 to just past 0.09 s into it.
    EXPECT_EQ(missiles().size(), before + 1);
    // Now at 0.181 s, past the moment already: the shot belongs to the one update that crosses it
    // and must not come again.
    tower->update(0.0905f);
    EXPECT_EQ(missiles().size(), before + 1);
}

TEST_F(TowersJourney, APoolPoisonsAndANestSpawns) {
    // Nothing is narrowed here: the poison has to take hold in a unit, and the nest's brood has to
    // join the field.
    build(kPoisonPool, 300);
    build(kNest, 900);
    const CharacterBase* human = dummy(true, 300);
    fightFor(0.2f);
    EXPECT_TRUE(human->hasBuff(kPoison));
    EXPECT_TRUE(fightUntil([] { return characters().getUndeadCharactersCount() > 0; }, 12));
}

TEST_F(TowersJourney, APoolOrASwampWorksToTheEdgeOfItsWidthForItsLifeAndFadesHalfASecondWithoutWorking) {
    for (const int hazard : {kPoisonPool, kSwamp}) {
        SCOPED_TRACE(hazard);
        TowerBase* tower = build(hazard, 300);
        tower->setDuration(3);
        const BuffKey curse = BuffKey::of(*templates().findBuffTemplate(tower->row().buff1));
        // The edge is half of the width with its fraction cut off: a width of 101.5, for example,
        // would put the unit 50.5 from the middle.
        CharacterBase* atTheEdge = dummy(true, 300 + std::trunc(tower->getWidth()) / 2);
        // Stands in the very middle but on the undead side, so only its team can spare it.
        const CharacterBase* foe = dummy(false, 300);

        fightFor(2.95f);
        EXPECT_TRUE(atTheEdge->hasBuff(curse));
        EXPECT_FALSE(foe->hasBuff(curse));
        // Now at 3.05 s, just past the life of three seconds set above.
        fightFor(0.1f);
        EXPECT_TRUE(tower->isDie());
        // Clears what the living pool gave, so that a curse seen later could only come from the
        // fading one.
        atTheEdge->delAllBuff();
        // Reaches 3.4 s, inside the half second of fading: the tower does nothing but is still
        // listed. The next 0.2 s lead past 3.5 s, when it must be gone.
        fightFor(0.35f);
        EXPECT_FALSE(atTheEdge->hasBuff(curse));
        EXPECT_TRUE(std::ranges::count(towers().getTowers(), tower));
        fightFor(0.2f);
        EXPECT_FALSE(std::ranges::count(towers().getTowers(), tower));
        restartBattle();
    }
}

TEST_F(TowersJourney, AFelledMireWorksHalfASecondMoreThenDriesUpAndStays) {
    TowerBase* mire = build(kCienaga, 300);
    const BuffKey curse = BuffKey::of(*templates().findBuffTemplate(mire->row().buff1));
    CharacterBase* human = dummy(true, 300);
    destroy(mire);
    // The mire has already been felled, so the curse found after 0.4 s is its work from beyond its
    // death.
    human->delAllBuff();
    fightFor(0.4f);
    EXPECT_TRUE(human->hasBuff(curse));
    fightFor(0.2f);
    // 0.6 s after the fall, past the half second of work. Cleared here, the curse must not return,
    // although the dried mire stays in the list.
    human->delAllBuff();
    fightFor(2);
    EXPECT_FALSE(human->hasBuff(curse));
    EXPECT_TRUE(std::ranges::count(towers().getTowers(), mire));
}

TEST_F(TowersJourney, AMushroomPuffsItsGasAtTheFirstOfABurstOfBlowsAndAgainOnlyOnceItHasGrownBack) {
    TowerBase* mushroom = build(kMushroom);
    const BuffKey gas = BuffKey::of(*templates().findBuffTemplate(mushroom->row().buff1));
    CharacterBase* human = dummy(true, 600);
    // A buff takes hold in the unit's next step.
    const auto blow = [&] {
        mushroom->damage(1, HitKind::Normal, mushroom->getPosition());
        stepBattle();
    };

    blow();
    EXPECT_TRUE(human->hasBuff(gas));
    // With the first gas gone, only another puff could bring the buff back during the burst below.
    human->delAllBuff();
    for (int i = 0; i < 4; ++i) {
        fightFor(0.2f);
        blow();
    }
    EXPECT_FALSE(human->hasBuff(gas));
    // It grows back ten seconds after its first puff.
    fightFor(8.9f);
    // The burst took a little under 0.9 s, so this blow lands about 9.8 s after the first puff,
    // too early. The one 0.3 s later comes after the ten seconds.
    blow();
    EXPECT_FALSE(human->hasBuff(gas));
    fightFor(0.3f);
    blow();
    EXPECT_TRUE(human->hasBuff(gas));
}

TEST_F(TowersJourney, LinkedTowersMayGoBeforeTheirMakers) {
    for (const int maker : {kBladeHub, kLinkedIcicle}) {
        TowerBase* tower = build(maker);
        // The linked towers come before their maker in the list, so the front is one of them and
        // falls first. The maker then has to die without reaching for what is already gone.
        ASSERT_NE(towers().getTowers().front(), tower);
        destroy(towers().getTowers().front());
        stepBattle();
        destroy(tower);
        // Towers leave the list one a step, so the maker and what still hangs on it need a few.
        stepBattle(3);
        EXPECT_EQ(towers().getTowerCount(false), 0);
    }
}

TEST_F(TowersJourney, WhatWaitsForRemovalActsOnlyOnce) {
    simulateOnly({Part::Towers});
    // Flagged towers leave one a step, so these 120 hold the cage and the fruit in the list for
    // about two seconds after their fall. One that acted on each step of the wait would give many
    // humans or missiles instead of one.
    queueRemovals(120);
    destroy(build(kSmallCage));
    destroy(build(kFruit));
    EXPECT_TRUE(fightUntil([] { return towers().getTowers().empty(); }, 5));
    EXPECT_EQ(missiles().size(), 1u);
    // The towers are gone by now; the units are stepped so that the freed human joins the count.
    simulateOnly({Part::Units});
    stepBattle(2);
    EXPECT_EQ(characters().getHumanCharactersCount(), 1);
}

TEST_F(TowersJourney, SpiritStonesHatchAtTheirPlayTimeAndADestroyedOneGivesNothing) {
    simulateOnly({Part::Towers});
    // The stones are built 20 s into play on purpose: the early one must hatch at 30 s of play,
    // ten seconds after it was built, and not 30 s after.
    fightFor(20);
    build(kSpiritStone, 500);
    build(kLateSpiritStone, 700);
    destroy(build(kSpiritStone, 900));
    const auto hatched = [](int count) { return characters().getUndeadCharactersCount() == count; };
    // Brings play to 29.9 s, just before the first is due.
    fightFor(9.9f);
    EXPECT_TRUE(hatched(0));
    ASSERT_TRUE(fightUntil([&] { return hatched(1); }, 5));
    const int spirit = templates().getCharacterUndeadID(20, 1);
    const CharacterBase* first = characters().getCharacters(false).front();
    EXPECT_EQ(first->getID(), spirit);
    EXPECT_FLOAT_EQ(first->getPositionX(), 500);
    EXPECT_TRUE(fightUntil([&] { return hatched(2); }, 35));
    EXPECT_GT(game().getPlayTime(), 60);
    // Each row has its own spirit, and the late stone's is the next id after the early one's.
    EXPECT_EQ(characters().getCharacters(false).back()->getID(), spirit + 1);
    // Leaves time for the destroyed stone, whose moment passed long ago, to give itself away.
    fightFor(10);
    EXPECT_TRUE(hatched(2));
    EXPECT_TRUE(towers().getTowers().empty());
}

TEST_F(TowersJourney, AHitTintsTheSkeletonOnlyOfTheKindsWhoseSkeletonFlashesWithTheirBody) {
    // Returns the first skeleton among the children, so the order in which a tower adds its layers
    // decides which one is judged.
    const auto skeletonOf = [](const TowerBase* tower) -> const RigAniNode* {
        for (const engine::Node* child : tower->getChildren()) {
            if (const auto* skeleton = dynamic_cast<const RigAniNode*>(child)) return skeleton;
        }
        return nullptr;
    };
    // The siege tower's and the arrow tower's first skeleton is their body, the layer the others stand on. The fire
    // insect's nest flashes beneath it, and a hanging fruit is a skeleton of its own.
    for (const auto& [id, flashes] : {std::pair{kSpiritStone, false},
                                      {kFireInsect, false},
                                      {kFruit, false},
                                      {kNest, true},
                                      {kSiegeArrow, true},
                                      {kArrowTower, true},
                                      {kPlantBomb, true},
                                      {kSmallCage, true},
                                      {kCeilingTurret, true},
                                      {kSleepingPlant, true}}) {
        TowerBase* tower = build(id);
        const int before = tower->getHP();
        tower->damage(1, HitKind::Normal, tower->getPosition());
        // Makes sure that the blow counted; otherwise a skeleton without a tint would prove
        // nothing.
        ASSERT_LT(tower->getHP(), before) << id;
        const RigAniNode* skeleton = skeletonOf(tower);
        ASSERT_TRUE(skeleton && skeleton->getRigSkeleton()) << id;
        // A flash takes green down to 100 of 255, about 0.39; an untouched skeleton keeps it at 1.
        EXPECT_FLOAT_EQ(skeleton->getRigSkeleton()->getColor().g, flashes ? 100 / 255.f : 1) << id;
    }
}

TEST_F(TowersJourney, AChestAddsGoldAndThePlantHasASecondLife) {
    destroy(build(kChest));
    EXPECT_GT(game().getGainGold(), 0);

    simulateOnly({Part::Towers});
    TowerBase* plant = build(kSleepingPlant);
    destroy(plant);
    // The same object has changed its id, so the pointer stays good for the second life.
    EXPECT_EQ(plant->getID(), kWokenPlant);
    fightFor(5);
    // Missiles are not stepped here, so none flies off and the count is what the plant has fired
    // in the five seconds.
    EXPECT_EQ(missiles().size(), 15u);
    destroy(plant);
    EXPECT_TRUE(plant->isDelete());
}

TEST_F(TowersJourney, SomeTowersYieldOnlyToTheWarMachine) {
    const TowerBase* bomb = build(kRegenBomb);
    for (const MissileOwnerType owner : {MissileOwnerType::Character, MissileOwnerType::HumanTank}) {
        MissileOwnerData shooter{.ownerType = owner};
        // The missile is the same both times; only its owner differs, and that alone decides.
        const MissileBase* shot = MissileManager::sharedMissileManager()->createMissile(
            templates().findMissileTemplate(kArrowMissile), shooter, {}, true, 0);
        EXPECT_EQ(bomb->canAttackByMissile(shot), owner == MissileOwnerType::HumanTank);
    }
}

TEST_F(TowersJourney, WhatIsLeavingTheFieldTakesNoMoreHits) {
    // A felled hub sends its blades off with it; they leave one a step, still standing, after the hub's own step.
    build(kBladeHub);
    stepBattle();
    TowerBase* hub = towers().findTowerByID(kBladeHub);
    ASSERT_TRUE(hub);
    std::vector<TowerBase*> blades;
    for (TowerBase* each : towers().getTowers()) {
        if (each != hub) blades.push_back(each);
    }
    ASSERT_EQ(blades.size(), 2u);
    destroy(hub);
    for (const TowerBase* blade : blades) {
        // Flagged for removal yet not dead: a check that asked only whether a tower is dead would
        // still let these be hit.
        ASSERT_TRUE(blade->isDelete());
        ASSERT_FALSE(blade->isDie());
    }

    CharacterBase* archer = dummy(true, 300);
    MissileOwnerData shooter{.ownerType = MissileOwnerType::Character, .damage = {.attackPower = 5}};
    for (const TowerBase* blade : blades) {
        // Held in a RefPtr and placed right on the blade, so a refusal cannot come from a miss.
        const engine::RefPtr<MissileBase> shot = MissileManager::sharedMissileManager()->createMissile(
            templates().findMissileTemplate(kArrowMissile), shooter, blade->getPosition(), true, 0);
        EXPECT_FALSE(blade->canAttackByMissile(shot.get()));
        EXPECT_FALSE(towers().checkDamageByMissile(shot.get(), blade->getPosition() - engine::Vec2{5, 0}));
        EXPECT_FALSE(shot->isDelete()) << "the arrow flies on";
        EXPECT_EQ(blade->getHP(), blade->getHPMax());
    }
    // Nor is anything that waits for its removal a unit's target.
    queueRemovals(1);
    // The newest tower is at the end of the list, and it too is flagged without being dead.
    const TowerBase* leaving = towers().getTowers().back();
    EXPECT_FALSE(leaving->isDie());
    EXPECT_FALSE(leaving->canAttackByCharacter(archer, false));
    EXPECT_FALSE(leaving->canAttackByCharacter(archer, true));
}

TEST_F(TowersJourney, AWarriorBreaksThroughABarricade) {
    // The HP is lowered so that a single real warrior, who first has to walk up from 300, gets
    // through within the 20 s.
    build(kBarricade, 400)->setHP(60);
    spawn(kWarrior, true, 300);
    EXPECT_TRUE(fightUntil([] { return towers().getTowers().empty(); }, 20));
}

TEST_F(TowersJourney, AShieldStopsAMissileAtItsRim) {
    const TowerBase* shield = build(kMissileShield);
    MissileOwnerData shooter;
    // Kept in a RefPtr because its place is read after it has been flagged for removal.
    const engine::RefPtr<MissileBase> shot = MissileManager::sharedMissileManager()->createMissile(
        templates().findMissileTemplate(kArrowMissile), shooter, {400, 70}, true, 0);
    ASSERT_TRUE(fightUntil([&] { return shot->isDelete(); }, 2));
    // Flying from 400 towards the shield at 600, it must stop about one attack scope from the
    // middle and not at the tower itself.
    EXPECT_NEAR(shot->getPosition().distance(shield->getPosition()), shield->row().getAttackScope(1), 10);
    EXPECT_EQ(shield->getHP(), shield->getHPMax());
}

TEST_F(TowersJourney, OnlyCountedHPComesOffTheStagesTotal) {
    startBattle(R"({"mode_type": 4})");
    TowerBase* bomb = build(kRegenBomb);
    TowerBase* wall = build(kBarricade);
    bomb->countTowardTotalHP();
    wall->countTowardTotalHP();
    game().setCurTowerHP(game().getTotalTowerHP());

    // This barricade was not counted, so its fall must leave the total alone.
    destroy(build(kBarricade));
    destroy(bomb);
    ASSERT_TRUE(fightUntil([&] { return !bomb->isDie(); }, 10));
    destroy(bomb);
    // The total began as the bomb's HP plus the wall's. The bomb's first fall takes its share off;
    // it rises again, and the second fall must take nothing more, so the wall's HP remains.
    EXPECT_EQ(game().getCurTowerHP(), wall->getHP());
}

TEST_F(TowersJourney, HiddenTrapsSpringOnlyInASiegeAndOnlyForTheirPrey) {
    simulateOnly({Part::Towers});
    dummy(true, 600);
    build(kSpellTrap);
    // A human stands right on the spell trap, and still it keeps quiet outside a siege.
    fightFor(4);
    EXPECT_TRUE(missiles().empty());
    towers().delAll();

    session::siege().setMultiMode(true);
    // The same human is now prey for the spell trap alone, which fires and is gone. The other two
    // stay, and the air bomb has not left its height of 70.
    for (const int trap : {kAirBomb, kTankBomb, kSpellTrap}) build(trap);
    fightFor(4);
    EXPECT_FALSE(missiles().empty());
    EXPECT_FALSE(towers().findTowerByID(kSpellTrap));
    EXPECT_TRUE(towers().findTowerByID(kTankBomb));
    const TowerBase* airBomb = towers().findTowerByID(kAirBomb);
    ASSERT_TRUE(airBomb);
    EXPECT_EQ(airBomb->getPositionY(), 70);
}

TEST_F(TowersJourney, ATankBombStrikesTheWarMachineOnceItsFuseHasRunOut) {
    simulateOnly({Part::Towers});
    session::siege().setMultiMode(true);
    HumanTank* tank = ground()->addChild(HumanTank::create());
    tank->initHumanTank(ground(), {.kind = TankKind::Dwarf, .position = {130, 60}}, false);
    characters().setHumanTank(tank);
    dummy(true, 400);  // Units pass over it unseen.
    const engine::RefPtr<TowerBase> passedOver = build(kTankBomb, 400);
    const engine::RefPtr<TowerBase> bomb = build(kTankBomb, 130 + 90);  // Its reach of 90 meets the war machine.
    const float fullHP = tank->getHP();
    // 60 steps make 0.9996 s, just short of the fuse; the next one passes it, and the bomb strikes
    // in that step.
    stepBattle(60);  // Shows itself, then a fuse of 1 s.
    EXPECT_EQ(tank->getHP(), fullHP);
    EXPECT_FALSE(bomb->isDelete());
    stepBattle();
    EXPECT_LT(tank->getHP(), fullHP);
    EXPECT_TRUE(bomb->isDelete());
    fightFor(3);
    EXPECT_FALSE(passedOver->isDelete());
    // The tank was handed to the characters by hand, so it is taken back the same way at the end.
    characters().setHumanTank(nullptr);
}

TEST_F(TowersJourney, ATowerMadeForAPopupStaysOffTheFieldAndUsesUpAnIndexEvenWhenItCannotBeShown) {
    const TowerBase* picture = towers().createTowerNode(kArrowTower);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->getParent());
    EXPECT_TRUE(towers().getTowers().empty());
    // The picture is in no list and has no parent, yet it took an index, so the next tower gets
    // the one after it.
    EXPECT_EQ(build(kBarricade)->getUniqueIndex(), picture->getUniqueIndex() + 1);

    const int before = towers().getTowers().back()->getUniqueIndex();
    EXPECT_FALSE(towers().createTowerNode(kPortal));
    EXPECT_THAT(logged(engine::LogLevel::Assertion), testing::Contains(testing::HasSubstr("타워가 없다!!")));
    // The portal gives no picture but has used up before + 1, which leaves before + 2 for the
    // barricade.
    EXPECT_EQ(build(kBarricade)->getUniqueIndex(), before + 2);
}

TEST_F(TowersJourney, SiegeTowersSendTheirDecksInTurnAndTheLastFallWins) {
    simulateOnly({Part::Towers});
    session::siege().setMultiMode(true);
    MultiEnemyInfo& enemy = *session::siege().getEnemyInfoPointer();
    // A warrior by its row, but the enemy's, so it is counted among the undead below.
    enemy.m_units["guard"].m_templateId = kWarrior;
    for (const int towerId : {kSiegeArrow, kSiegeCannon}) {
        enemy.m_towers.emplace_back().m_towerId = towerId;
        // The first name is missing from the enemy's units and must be passed over; each deck
        // therefore sends one guard.
        enemy.m_towers.back().m_unitIds = {"unknown", "guard"};
    }
    TowerBase* arrow = build(kSiegeArrow, 800);
    TowerBase* cannon = build(kSiegeCannon, 1000);

    fightFor(10);
    // Both towers stand, but only one deck has been sent after ten seconds; the second waits until
    // the arrow tower falls.
    EXPECT_EQ(characters().getUndeadCharactersCount(), 1);
    destroy(arrow);
    stepBattle();
    EXPECT_EQ(characters().getUndeadCharactersCount(), 2);
    destroy(cannon);
    // The last fall decides the battle at once, without another step.
    EXPECT_TRUE(game().isGameOver());
    EXPECT_TRUE(game().isWin());
}

using TowersInBattleJourney = Journey;

TEST_F(TowersInBattleJourney, ABlowSoonAfterAnotherPushesTheShownNumbersUpAndOneAfterTheFlurryLeavesThemBe) {
    constexpr int kStage = 5;
    GameManager& game = *GameManager::sharedGameManager();
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    game.startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
    player.waitUntil([&] { return game.isPlaying(); }, "play");
    const engine::Node& ground = *SceneGame::current()->getGroundLayer();
    // The number that a blow raised over the tower, beside the spark at its foot.
    const auto strike = [&ground](TowerBase& tower, float amount, HitKind kind) {
        // A copy of the children before the blow; whatever is not in it was added by the blow. Of
        // those, the one above the tower's foot is the number, since the spark sits at the foot.
        const std::vector<engine::Node*> before = ground.getChildren();
        tower.damage(amount, kind, tower.getPosition());
        for (engine::Node* child : ground.getChildren()) {
            if (!std::ranges::count(before, child) && child->getPositionY() > tower.getPositionY()) return child;
        }
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<engine::Node*>(nullptr);
    };

    struct Case {
        HitKind second;
        float push;  // Half the heights of the two numbers.
    };
    float x = 300;
    for (const Case sample : {Case{HitKind::Normal, 10}, Case{HitKind::Critical, 19}}) {
        SCOPED_TRACE(static_cast<int>(sample.second));
        // Each case gets a new tower 100 further on, at 400 and then 500, so the numbers of the
        // first do not mix with those of the second.
        TowerBase* tower = towers().createTower({.templateId = kBarricade, .position = {x += 100, 70}}, 50);
        ASSERT_NE(tower, nullptr);
        const int hp = tower->getHP();
        engine::Node* first = strike(*tower, 3.9f, HitKind::Normal);
        // The fraction is dropped: a blow of 3.9 takes 3.
        EXPECT_EQ(tower->getHP(), hp - 3);
        ASSERT_NE(first, nullptr);
        const float shownAt = 70 + tower->getHeight();
        EXPECT_FLOAT_EQ(first->getPositionY(), shownAt);

        player.wait(0.2f);
        engine::Node* second = strike(*tower, 10, sample.second);
        ASSERT_NE(second, nullptr);
        // The second blow came 0.2 s after the first, so it lifts the first number to make room.
        // The critical one is larger and pushes by 19 instead of 10.
        EXPECT_FLOAT_EQ(first->getPositionY(), shownAt + sample.push);

        player.wait(0.3f);
        // This blow comes 0.3 s after the second and 0.5 s after the first, too late to push: both
        // numbers stay where they were.
        ASSERT_NE(strike(*tower, 10, HitKind::Normal), nullptr);
        EXPECT_FLOAT_EQ(first->getPositionY(), shownAt + sample.push);
        EXPECT_FLOAT_EQ(second->getPositionY(), shownAt);
    }
}

}  // namespace
