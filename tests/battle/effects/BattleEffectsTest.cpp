/*
 * Plays the battle effects on bare layers and checks what they leave behind: nodes on the ground,
 * loaded sheets, a visible flash, random numbers drawn and art logged as missing. Nothing moves by
 * itself; a test lets time pass by stepping the effects and the engine by hand.
 */
#include "battle/effects/BattleEffects.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Util.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Each test gets a fixture of its own, and with it new layers and a new BattleEffects.
struct BattleEffectsTest : EngineTest {
    BattleEffectsTest() {
        AnimationResourceManager::sharedInstance()->initAnimation();
        // Hidden to begin with, so that a visible flash can only come from an effect.
        flash->setVisible(false);
        // The layers exist by now, as members are initialised before this body runs. The game
        // layer stands in for the screen too.
        effects.setLayers({.game = game, .ground = ground, .screen = game, .flash = flash});
    }

    // Moves the effects' rigs and the engine on together, one battle step at a time. It runs until
    // the time is reached, so a span that is no multiple of the step is rounded up.
    void letPass(float seconds) {
        for (float time = 0; time < seconds; time += battlefield::kStep) {
            effects.updateRigEffectNodes(battlefield::kStep, true);
            step();
        }
    }

    // The order of these members matters: the ground and the flash are added to the game layer,
    // which must be there first.
    Node* game = scene()->addChild(make<Layer>());
    Node* ground = game->addChild(make<Layer>());
    Node* flash = game->addChild(make<Layer>());
    BattleEffects effects;
};

// Two things are asked of every effect played here: that its art is found, and that it takes its
// nodes off the ground without being told to.
TEST_F(BattleEffectsTest, EveryEffectHasItsArtAndGoesByItself) {
    using E = BattleEffects;
    const Vec2 at{280, 120};
    // A braced list needs one type throughout, so each loop holds effects that take the same
    // arguments. A new effect belongs in the loop with its signature, or in a call of its own.
    for (auto play : {&E::playStoneCannonSkyEffect,
                      &E::playIceCannonGroundEffect,
                      &E::playIceCannonSkyEffect,
                      &E::playPoisonBreakEffect,
                      &E::playThunderEffect,
                      &E::playDragonStoneEffect,
                      &E::playMeteorGroundEffect,
                      &E::playIceBoltGroundEffect,
                      &E::playIceScrapEffect,
                      &E::playGhostEffect,
                      &E::playHealEffect,
                      &E::playPoisonEffect,
                      &E::playSlowEffect,
                      &E::playPoisonBubbleEffect,
                      &E::playHelEmblem1Effect,
                      &E::playHelEmblem2Effect,
                      &E::playHelCounterEmblemEffect,
                      &E::playHelCounterEffect,
                      &E::playDamageMiss,
                      &E::playParticleFirework,
                      &E::playFinaleMeteor,
                      &E::playFinaleCastleBomb}) {
        (effects.*play)(at);
    }
    for (auto play :
         {&E::playSparkEffect, &E::playFireBomb, &E::playSparkBomb, &E::playSteamEffect, &E::playIceHoldBreakEffect}) {
        (effects.*play)(at, 1);
    }
    for (auto play :
         {&E::playGoldEffect, &E::playGimmickBreakEffect, &E::playTowerBreakEffect, &E::playMultiGimmickBreakEffect,
          &E::playMultiWallGimmickBreakEffect, &E::playMultiTowerBreakEffect, &E::playMultiTowerBreakEffect2,
          &E::playPoisonGasEffect, &E::playHealNumber, &E::playGoldNumber, &E::playGainDiamond, &E::playTimeNumber}) {
        (effects.*play)(at, 1);
    }
    for (auto play : {&E::playCrashEffect,
                      &E::playAlfBulletPoison,
                      &E::playEffectSpiderEffBomb,
                      &E::playHeidrunDrumExplosion,
                      &E::playEffectSpiritGoldLuneStoneBomb,
                      &E::playIceMeteorGroundEffect,
                      &E::playWizardIceMeteorGroundEffect,
                      &E::playSleipnirDropMeteorGroundEffect,
                      &E::playEffectTankSleipnirDrop,
                      &E::playEffectBlastSkel,
                      &E::playEffectMusSporeBomb,
                      &E::playEffectNIflSporeBomb,
                      &E::playEffectNidhogGroundFire,
                      &E::playEffectEluneBomb,
                      &E::playEffectSurtBigFire,
                      &E::playMushroomPoisonGasEffect,
                      &E::playVanaLeafExplosion,
                      &E::playNiflStalactiteExplosion,
                      &E::playEffectPlantExplosion,
                      &E::playEffectNadaBombExplosion,
                      &E::playEffectJotumBombExplosion,
                      &E::playEffectMusBombExplosion,
                      &E::playEffectVanaBombExplosion,
                      &E::playEffectNiflBombExplosion,
                      &E::playEffectAsgardBombExplosion}) {
        (effects.*play)(at, 1, 1);
    }
    for (auto play : {&E::playSpiderWeb, &E::playBeastSpiderWeb, &E::playEffectSpiderPoison, &E::playFireSpiderFire,
                      &E::playEffectYetiIceStorm, &E::playEffectYetiIceBall, &E::playGoldDeathKnightThunder}) {
        (effects.*play)(at, true, 1, 1);
    }
    for (auto play : {&E::playEvilGargoyleFire, &E::playGoldGargoyleThunder, &E::playLavaBeholderFireEffect,
                      &E::playEffectNidhogFire, &E::playHumanBottomEffect}) {
        (effects.*play)(at, 1, 1, 1);
    }
    for (auto play : {&E::playIceCannonSkillGroundEffect1, &E::playIceCannonSkillGroundEffect3,
                      &E::playAniHelFireEffect, &E::playCyclopsPortal}) {
        (effects.*play)(at, 1, true);
    }
    for (auto play : {&E::playStoneCannonGroundEffect, &E::playArrowGroundEffect}) (effects.*play)(at, true);
    for (auto play : {&E::playWitchThorn, &E::playWitchFireThorn}) (effects.*play)(at, 0, true);
    for (auto play : {&E::playFireEffect, &E::playPurpleFireEffect}) (effects.*play)(1, at, 1);
    // Goes through the hit kinds by number, 0 to 10, so that each one's art is looked for. A kind
    // added after 10 needs a higher bound here.
    for (int kind = 0; kind <= 10; ++kind) effects.playAttackEffect(at, false, static_cast<HitKind>(kind));
    for (int kind = 0; kind <= 2; ++kind) effects.playEffectSpiderWebBreak(kind, at, 1, 1);
    effects.playGolemRockEffect(at, 1, 1, true);

    // Long enough for the slowest of them. An effect that lasts longer, or that never ends, would
    // leave a node and fail the count below.
    letPass(3);
    EXPECT_EQ(ground->getChildrenCount(), 0);
    // Compared with an empty list rather than counted, so that a failure prints what was missing.
    EXPECT_EQ(logged(LogLevel::Missing), std::vector<std::string>());
}

// The breaks share one sheet, that of the first. The test fails if one of them loads a sheet of
// its own.
TEST_F(BattleEffectsTest, EveryBreakDrawsFromTheSheetOfTheFirst) {
    using E = BattleEffects;
    for (auto play : {&E::playTowerBreakEffect, &E::playMultiGimmickBreakEffect, &E::playMultiWallGimmickBreakEffect,
                      &E::playMultiTowerBreakEffect, &E::playMultiTowerBreakEffect2}) {
        (effects.*play)({280, 120}, 1);
    }
    const SpriteFrameCache& frames = SpriteFrameCache::get();
    EXPECT_TRUE(frames.hasSheet("effect/destroy_001.plist"));
    // The name is added to the message, as the loop would not tell which sheet was loaded.
    for (const char* own : {"effect/destroy_002.plist", "effect/destroy_m_001.plist", "effect/destroy_m_002.plist"})
        EXPECT_FALSE(frames.hasSheet(own)) << own;
    // No time has passed, so all five breaks still stand, one node each. This shows that they were
    // really drawn, and not skipped for want of a frame.
    EXPECT_EQ(ground->getChildrenCount(), 5);
    EXPECT_EQ(logged(LogLevel::Missing), std::vector<std::string>());
}

// Removing a button must not cut short the light it set off, and the light must still end by
// itself.
TEST_F(BattleEffectsTest, ALightOutlivesItsButton) {
    Node* button = game->addChild(make<Node>());
    effects.playUnitButtonEffect(button, {});
    // A weak pointer, so that the test itself does not keep the light alive and sees when it is
    // gone.
    const WeakPtr<Node> light = button->getChildren().at(0);
    button->removeFromParent();
    // Shorter than the light lasts. The second wait brings the total to 1.1 seconds, by which time
    // it has ended.
    letPass(0.1f);
    EXPECT_NE(light.get(), nullptr);
    letPass(1);
    EXPECT_EQ(light.get(), nullptr);
}

// Counts draws by their trace. After the same seed, the next number is `first` if the step drew
// nothing and `second` if it drew once.
TEST_F(BattleEffectsTest, AJitterDrawsOnceAStepAndYieldsToASway) {
    // Seeds anew each time, so that every step is judged from the same starting point.
    const auto drawAfterStep = [this] {
        Util::setRandomSeed(5);
        effects.updateShake(battlefield::kStep);
        return Util::getRandom(1'000'000);
    };
    Util::setRandomSeed(5);
    const int first = Util::getRandom(1'000'000);
    const int second = Util::getRandom(1'000'000);

    effects.startShake(ShakeKind::GroundJitter, 2, 1);
    // The jitter took the first number, which leaves the second: exactly one draw in the step.
    EXPECT_EQ(drawAfterStep(), second);
    EXPECT_LT(ground->getPositionY(), 0);

    effects.startShake(ShakeKind::GroundSway, 2, 1);
    // Started while the sway runs. A jitter that took over would draw in the next step, and
    // `second` would come out instead of `first`.
    effects.startShake(ShakeKind::SceneJitter, 2, 1);
    EXPECT_EQ(drawAfterStep(), first);
    // A whole second outlasts the shake, which must leave the ground where it was.
    effects.updateShake(1);
    EXPECT_EQ(ground->getPositionY(), 0);
}

TEST_F(BattleEffectsTest, AJitterEndsInTheStepThatBringsItsTimeWithinTheToleranceOfZero) {
    // 0.2 s is twelve steps but for less than the tolerance, so the twelfth step ends it without a draw.
    effects.startShake(ShakeKind::GroundJitter, 1, 0.2f);
    Util::setRandomSeed(5);
    for (int step = 0; step < 12; ++step) effects.updateShake(battlefield::kStep);
    // Eleven steps draw once each and the twelfth draws nothing. A count of 12 would mean that the
    // remainder left by adding up floats had kept the jitter alive for one step more.
    EXPECT_EQ(Util::getRandomCallCount(), 11);
    EXPECT_EQ(ground->getPositionY(), 0);
}

TEST_F(BattleEffectsTest, TheWarMachinesDropKeepsItsOwnSizeWhateverWidthItIsHanded) {
    // Handed 3, the drop still has scale 1. The 50 is taken up, though: the node stands one above
    // it, at 51.
    effects.playEffectTankSleipnirDrop({}, 3, 50);
    ASSERT_EQ(ground->getChildrenCount(), 1);
    EXPECT_EQ(ground->getChildren().at(0)->getScale(), 1);
    EXPECT_EQ(ground->getChildren().at(0)->getZOrder(), 51);
}

// The flash comes with the seventh meteor and not before, counted from a BattleEffects that has
// played none.
TEST_F(BattleEffectsTest, EverySeventhMeteorFlashes) {
    for (int meteor = 1; meteor <= 7; ++meteor) {
        // Checked before each meteor, so the last check, in the seventh round, comes after six of
        // them.
        EXPECT_FALSE(flash->isVisible());
        effects.playMeteorGroundEffect({});
    }
    EXPECT_TRUE(flash->isVisible());
    // The flash is short, and must have hidden itself again within this time.
    letPass(0.2f);
    EXPECT_FALSE(flash->isVisible());
}

}  // namespace
