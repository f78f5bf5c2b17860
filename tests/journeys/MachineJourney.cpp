// The Dwarf against Midgard's castle, on the real battle screen.
#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileManager.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/session/WaveManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/player/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "rig/RigAniNode.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/SkillTemplate.h"

namespace {

// The stage that each test fights. It is also the stage that the player has reached, unless a test
// passes another to besiege().
constexpr int kCastleStage = 10;
constexpr int kWarrior = 110101011;
constexpr int kSkeleton = 110203101;
constexpr int kGargoyle = 110208101;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

// Looked up anew on each call through the current battle scene, so it may be called only once
// besiege() has brought that scene up. The same holds for castle().
HumanTank& tank() {
    return *SceneGame::current()->getHumanTank();
}

UndeadPortal& castle() {
    return *SceneGame::current()->getUndeadPortal();
}

// Puts a standing unit at x. Both HP values are set to 100000, so a test can tell that the unit
// was hit simply by HP being below its maximum, and the large pool keeps it from falling early.
CharacterBase* post(int templateId, bool humanTeam, float x) {
    CharacterBase* unit =
        CharacterManager::sharedCharacterManager()->createCharacter({.templateId = templateId, .humanTeam = humanTeam});
    unit->setPositionX(x);
    unit->setForceStand(true);
    unit->setHPMax(100000);
    unit->setHP(100000);
    return unit;
}

// Matches by the missile id in the slot's skill template, whoever fired it. With no missiles in
// the air it is false.
bool isSkillFlying(int slot) {
    return std::ranges::any_of(
        MissileManager::sharedMissileManager()->getMissiles(),
        [slot](const MissileBase* missile) { return missile->getID() == tank().getSkillTemplate(slot)->missile_id; });
}

class MachineJourney : public Journey {
protected:
    /// Without the stage's waves, so that only those whom a test posts are on the field.
    /// With the war machine of that template in place of the first player's own.
    Player besiege(int reachedStage = kCastleStage, int machine = 0) {
        // reachedStage only shapes the account. The battle below is on kCastleStage in any case:
        // besiege(20) logs in a player at stage 20 who fights stage 10.
        Seed seed{.stage = reachedStage};
        if (machine != 0) {
            seed.things = {machine};
            // An account refers to its tank by unique id, not by template, so the id is looked up
            // among the account's things. This relies on seed.things having put the machine there
            // first, because the result of the search is dereferenced at once.
            seed.more = [machine](server::World&, server::Account& account) {
                account.tank = std::ranges::find(account.things, machine, &server::Thing::templateId)->uniqueId;
            };
        }
        const Player player = logIn(seed);
        // Off by default, so that a skill is used only when a test asks for it. A test that wants
        // auto battle turns it on after this call.
        GameDataManager::sharedGameDataManager()->setAutoBattle(false);
        game().startSingleGame(kCastleStage, templates().findStageTemplateByStage(kCastleStage));
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        WaveManager::sharedWaveManager()->setPauseWave(true);
        return player;
    }
};

TEST_F(MachineJourney, TheCannonFindsTheFirstEnemyAndTheSkillsFollowTheirInputs) {
    const Player player = besiege();
    const double energy = tank().getEnergyCur();
    const CharacterBase* enemy = post(kSkeleton, false, 430);
    player.waitUntil([&] { return enemy->getHP() < enemy->getHPMax(); }, "a hit");
    // The enemy stands still, so after this pause the landing point can be compared with its
    // position.
    player.wait(1);
    EXPECT_NEAR(tank().getMissileLandX(), enemy->getPositionX(), 10);
    EXPECT_GT(tank().getEnergyCur(), energy);
    saveScreenshot("machine-aiming");

    // Only kTop1 is polled, yet the active skill is used first, so it too has to be ready by then.
    player.waitUntil([] { return !tank().isCooltimeSkill(TankSkill::kTop1); }, "the cooldowns", 40);
    SceneGame::current()->addInputEventData(InputEventType::TankActiveSkill);
    player.waitUntil([] { return isSkillFlying(TankSkill::kActive); }, "the iron ball");
    SceneGame::current()->addInputEventData(InputEventType::TopSkill1, 0, enemy->getPositionX());
    player.waitUntil([] { return isSkillFlying(TankSkill::kTop1); }, "the storm");
    EXPECT_TRUE(tank().isCooltimeSkill(TankSkill::kActive));
    EXPECT_TRUE(tank().isCooltimeSkill(TankSkill::kTop1));
    player.wait(0.5f);
    saveScreenshot("machine-storm");
}

TEST_F(MachineJourney, TheRusalkasActiveSkillSoundsItsCannon) {
    constexpr int kRusalka = 120114001;
    const Player player = besiege(kCastleStage, kRusalka);
    ASSERT_TRUE(tank().isRusalka());
    std::vector<std::string> played;
    // Listens from before the tap, so that a sound played during the tap itself is caught.
    engine::audio::setPlayObserver([&](std::string_view file) { played.emplace_back(file); });
    player.waitUntil([] { return !tank().isCooltimeSkill(TankSkill::kActive); }, "the active skill", 40);
    player.tap(Picture{tank().getSkillIconName(TankSkill::kActive)});
    // The observer holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    engine::audio::setPlayObserver({});
    EXPECT_THAT(played, testing::Contains("sound/effect_tank_shoot_cannon.wav"));
}

TEST_F(MachineJourney, TheCannonRisesForAFlyerThatIsNearerThanTheWalkers) {
    const Player player = besiege();
    post(kSkeleton, false, 700);
    CharacterBase* flyer = post(kGargoyle, false, 500);
    player.waitUntil(
        [&] {
            // Put back at every poll, so that the distance the cannon aims for stays the same
            // however the flyer moves.
            flyer->setPositionX(500);
            // Accepts angles from -12 to -10: -11.6 is 0.6 away and passes, -13 is 2 away and does
            // not.
            return std::abs(game().getCannonAngle() + 11) <= 1;
        },
        "the flattest high arc");
    // Checked again a little later, so that a barrel merely swinging through -11 does not pass.
    player.wait(0.3f);
    EXPECT_NEAR(game().getCannonAngle(), -11, 1);
}

TEST_F(MachineJourney, InAutoBattleTheMachineUsesItsSkillsItself) {
    const Player player = besiege(kCastleStage + 10);  // Auto battle is for stages already won.
    GameDataManager::sharedGameDataManager()->setAutoBattle(true);
    post(kSkeleton, false, 430);
    // No input event is sent here, so the skills have to come from the machine itself.
    player.waitUntil([] { return isSkillFlying(TankSkill::kActive); }, "the iron ball", 40);
    player.waitUntil([] { return isSkillFlying(TankSkill::kTop1); }, "the storm", 40);
}

TEST_F(MachineJourney, TheCastleShellsAnAttackerUntilItFalls) {
    const Player player = besiege();
    const CharacterBase* attacker = post(kWarrior, true, castle().getFrontX() - 250);
    player.waitUntil([&] { return attacker->getHP() < attacker->getHPMax(); }, "a shell", 30);
    saveScreenshot("machine-castle");

    while (!castle().isDie()) castle().damageByCharacter(attacker, 1e6, HitKind::Normal, {});
    // The blows repeat until the castle is dead, whatever its HP. No wait follows them, so the win
    // has to be registered by the last blow itself.
    EXPECT_TRUE(game().isWin());
    player.wait(0.5f);
    saveScreenshot("machine-castle-falls");
}

/// A war machine and the size of the dust that a blow on it raises: the cloud of the blow's own kind, the same on every
/// machine.
class MachineDustJourney : public MachineJourney, public testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(MachineDustJourney, ABlowRaisesTheSameDustOnEveryMachine) {
    const auto [machine, scale] = GetParam();
    besiege(kCastleStage, machine);
    // Collects the clouds now on the ground layer, looking only at its direct children. A child of
    // another type makes the cast null and is skipped.
    const auto dust = [] {
        std::vector<const RigAniNode*> clouds;
        for (const engine::Node* child : SceneGame::current()->getGroundLayer()->getChildren()) {
            const auto* cloud = dynamic_cast<const RigAniNode*>(child);
            if (cloud && cloud->getZOrder() == battlefield::kLargeEffectZ && cloud->getAniName() == "attack") {
                clouds.push_back(cloud);
            }
        }
        return clouds;
    };
    // Clouds may already be there, so the new one is found by difference: with A before and A, B
    // after, only B is left.
    const std::vector<const RigAniNode*> before = dust();
    tank().doDamage(1, HitKind::Normal, {tank().getFrontX(), 100});
    std::vector<const RigAniNode*> raised = dust();
    std::erase_if(raised, [&](const RigAniNode* cloud) { return std::ranges::count(before, cloud) > 0; });
    // Stops the test here on any other count, since front() on an empty list is undefined.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_FLOAT_EQ(raised.front()->getScaleX(), scale);
}

// Each pair is a machine's template id and the expected scale, and runs as a test of its own.
// Another machine is covered by adding a pair.
INSTANTIATE_TEST_SUITE_P(Kinds, MachineDustJourney,
                         testing::Values(std::pair{120101001, 1.0f}, std::pair{120102001, 1.0f},
                                         std::pair{120104001, 1.0f}));

}  // namespace
