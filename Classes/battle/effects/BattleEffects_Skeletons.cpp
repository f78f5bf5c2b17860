/*
 * Plays the skeletal effects of the battlefield. Nearly every method fills a Look with a rig name,
 * an animation and, where needed, a skin, a sheet or additive blending, and hands it to play with
 * a place and often a scale, z and flip. A few go further: they call shakeForShell or
 * countGroundHit, adjust the node that play returns, or let describe build a RigEffect and play
 * that. The node from play can be null, so it is tested before use.
 */
#include "battle/effects/BattleEffects.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"

using namespace engine;
using battlefield::kLargeEffectZ;

namespace {

constexpr std::string_view kOwnSkin;
// The rigs destroy_002, destroy_m_001 and destroy_m_002 all name this sheet; destroy_001 is played
// without naming one.
constexpr std::string_view kBreakSheet = "destroy_001";
// A z within the game layer, where playHelCounterEffect puts its effect through playOn.
constexpr int kHelCounterZ = 30;
constexpr int kIceBoltsPerFlash = 5;

// Accepts a null effect, so the result of play can be passed straight in.
void turn(Node* effect, float degrees) {
    if (effect) effect->setRotation(degrees);
}

}  // namespace

// The shake follows whether or not play yields a node.
void BattleEffects::playStoneCannonGroundEffect(Vec2 at, bool flipped) {
    play({"bomb_001_01", "bomb"}, at, 1, kLargeEffectZ, flipped);
    shakeForShell();
}

// The third value of a Look is the skin; looks that name none leave it at its default.
void BattleEffects::playIceCannonGroundEffect(Vec2 at) {
    play({"bomb_001_02", "bomb", "001_02"}, at, 1, kLargeEffectZ);
    shakeForShell();
}

// Scale and z are left to the defaults of play. The hit is passed to countGroundHit, where the
// cannon shells call shakeForShell.
void BattleEffects::playIceBoltGroundEffect(Vec2 at) {
    play({"icebolt_bomb", "bomb"}, at);
    countGroundHit(kIceBoltsPerFlash, FlashKind::Faint);
}

void BattleEffects::playHelCounterEffect(Vec2 at) {
    playOn(m_layers.game, describe({"hel_attack4_001", "attack4"}, at, 1, kHelCounterZ));
}

// The look is played at a single scale of 1, and the two axes are then set on the node, replacing
// that scale.
void BattleEffects::playHumanBottomEffect(Vec2 at, float scaleX, float scaleY, int z) {
    if (Node* effect = play({"human_bottom_001_01", "bomb"}, at, 1, z)) effect->setScale(scaleX, scaleY);
}

// Starts from what describe fills in and then overrides three fields, so the fire is additive
// whatever its Look says. A looping animation has no end of its own, hence the lifetime that goes
// with it.
void BattleEffects::playLastingFire(const Look& look, float lifetime, Vec2 at, float scale) {
    RigEffect fire = describe(look, at, scale, kLargeEffectZ);
    fire.additive = true;
    fire.loop = true;
    fire.lifetime = lifetime;
    playRigEffect(fire);
}

void BattleEffects::playFireEffect(float lifetime, Vec2 at, float scale) {
    playLastingFire({"fire_001_01", "fire"}, lifetime, at, scale);
}

void BattleEffects::playPurpleFireEffect(float lifetime, Vec2 at, float scale) {
    playLastingFire({"fire_002_01", "fire", "002_01"}, lifetime, at, scale);
}

void BattleEffects::playEffectTankSleipnirDrop(Vec2 at, float /*width*/, int z) {
    Node* effect = play({"sleipnir_drop1_001_01", "hope"}, at, 1, z + 1);
    // The trail is a child of the effect, so it moves with it and leaves the scene with it. Its z
    // orders it only among the children of the effect.
    Sprite* trail = effect ? effect->addChild(Sprite::createWithFrameName("sleipnir_skill_a_02.png"), z) : nullptr;
    // Also taken when play gave no effect. If only the trail is lacking, the effect plays on
    // without it.
    if (!trail) return;
    trail->setPosition(0, 20);
    // Anchored at its bottom, the enlarged picture extends upward from a point 20 above the origin
    // of the effect.
    trail->setAnchorPoint(anchor::kBottom);
    trail->setScale(1.5f);
    trail->setBlendFunc(blend::kAdditive);
    // This only fades the trail, which stays as an invisible child until the effect goes.
    trail->runAction(act::fadeOut(1.5f));
}

void BattleEffects::playEffectSpiderWebBreak(int kind, Vec2 at, float scale, int z) {
    // Without this test every kind other than 0 would show the second web.
    if (kind != 0 && kind != 1) return;
    play({kind == 0 ? "g_spider_web_003_01" : "berserker_bomb_003_01", "lock_released", "003_01"}, at, scale, z);
}

// The members are named because skin and sheet, which come before additive, are skipped.
void BattleEffects::playEffectNidhogGroundFire(Vec2 at, float scale, int z) {
    play({.name = "nid_fire_s_001_01", .animation = "fire", .additive = true}, at, scale, z);
}

void BattleEffects::playEffectSurtBigFire(Vec2 at, float scale, int z) {
    play({.name = "surt_bigfire_001_01", .animation = "attack", .additive = true}, at, scale, z);
}

void BattleEffects::playStoneCannonSkyEffect(Vec2 at) {
    play({"bomb_002_01", "bomb", "002_01"}, at, 1, kLargeEffectZ);
}

void BattleEffects::playFireBomb(Vec2 at, float scale) {
    play({"firebomb_001_01", "bomb"}, at, scale, kLargeEffectZ);
}

// playAttackEffect also uses this for HitKind::Spark, so a change of rig or z shows there too.
void BattleEffects::playSparkEffect(Vec2 at, float scale) {
    play({"skeleton_spark_001_01", "spark"}, at, scale, kLargeEffectZ);
}

void BattleEffects::playSparkBomb(Vec2 at, float scale) {
    play({"skeleton_fire_001_01", "bomb"}, at, scale, kLargeEffectZ);
}

void BattleEffects::playSteamEffect(Vec2 at, float scale) {
    play({"mus_steam_001_01", "steam"}, at, scale, kLargeEffectZ);
}

void BattleEffects::playIceCannonSkyEffect(Vec2 at) {
    play({"bomb_002_02", "bomb", "002_02"}, at, 1, kLargeEffectZ);
}

void BattleEffects::playAlfBulletPoison(Vec2 at, float scale, int z) {
    play({"alf_bullet_poison_001_01", "attack"}, at, scale, z);
}

// Kind 0 of playEffectSpiderWebBreak plays a rig of the same family.
void BattleEffects::playSpiderWeb(Vec2 at, bool flipped, float scale, int z) {
    play({"g_spider_web_001_01", "attack"}, at, scale, z, flipped);
}

// Kind 1 of playEffectSpiderWebBreak plays a rig of the same family.
void BattleEffects::playBeastSpiderWeb(Vec2 at, bool flipped, float scale, int z) {
    play({"berserker_bomb_001_01", "attack"}, at, scale, z, flipped);
}

void BattleEffects::playSleipnirDropMeteorGroundEffect(Vec2 at, float scale, int z) {
    play({"sleipnir_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playWizardIceMeteorGroundEffect(Vec2 at, float scale, int z) {
    play({"wizard_s5_002_01", "ice_rock", "002_01"}, at, scale, z);
}

// Same animation and skin as playWizardIceMeteorGroundEffect, on another rig.
void BattleEffects::playIceMeteorGroundEffect(Vec2 at, float scale, int z) {
    play({"g_meteor_002_01", "ice_rock", "002_01"}, at, scale, z);
}

// Played at a fixed scale of 0.7; the caller chooses neither scale nor z.
void BattleEffects::playIceScrapEffect(Vec2 at) {
    play({"ice_scrap_001_01", "scrap"}, at, 0.7f);
}

void BattleEffects::playGimmickBreakEffect(Vec2 at, int z) {
    play({"destroy_001", "destruction", kOwnSkin}, at, 1, z);
}

void BattleEffects::playTowerBreakEffect(Vec2 at, int z) {
    play({.name = "destroy_002", .animation = "destruction", .skin = kOwnSkin, .sheet = kBreakSheet}, at, 1, z);
}

// Shares its rig with playMultiWallGimmickBreakEffect. Only the animation tells the two apart, so
// a change to the rig touches both.
void BattleEffects::playMultiGimmickBreakEffect(Vec2 at, int z) {
    play({.name = "destroy_m_001", .animation = "destruction_01", .skin = kOwnSkin, .sheet = kBreakSheet}, at, 1, z);
}

void BattleEffects::playMultiWallGimmickBreakEffect(Vec2 at, int z) {
    play({.name = "destroy_m_001", .animation = "destruction_02", .skin = kOwnSkin, .sheet = kBreakSheet}, at, 1, z);
}

// One rig serves two effects here as well: this one plays destruction_01,
// playMultiTowerBreakEffect2 plays destruction_02.
void BattleEffects::playMultiTowerBreakEffect(Vec2 at, int z) {
    play({.name = "destroy_m_002", .animation = "destruction_01", .skin = kOwnSkin, .sheet = kBreakSheet}, at, 1, z);
}

void BattleEffects::playMultiTowerBreakEffect2(Vec2 at, int z) {
    play({.name = "destroy_m_002", .animation = "destruction_02", .skin = kOwnSkin, .sheet = kBreakSheet}, at, 1, z);
}

void BattleEffects::playGolemRockEffect(Vec2 at, float scale, int z, bool flipped) {
    play({"golem_rock_001_01", "skill_action_006_effect"}, at, scale, z, flipped);
}

void BattleEffects::playPoisonGasEffect(Vec2 at, int z) {
    play({"poison_gas", "gas", kOwnSkin}, at, 1, z);
}

void BattleEffects::playMushroomPoisonGasEffect(Vec2 at, float scale, int z) {
    play({"vana_lotus_001_01", "attack"}, at, scale, z);
}

void BattleEffects::playVanaLeafExplosion(Vec2 at, float scale, int z) {
    play({"vana_leaf_001_01", "leaf"}, at, scale, z);
}

void BattleEffects::playNiflStalactiteExplosion(Vec2 at, float scale, int z) {
    play({"nifl_stalactite_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectBlastSkel(Vec2 at, float scale, int z) {
    play({"blast_skel_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playHeidrunDrumExplosion(Vec2 at, float scale, int z) {
    play({"heidrun_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectSpiderEffBomb(Vec2 at, float scale, int z) {
    play({"sva_egg_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectSpiderPoison(Vec2 at, bool flipped, float scale, int z) {
    play({"spider_poison_001_01", "spider_poison"}, at, scale, z, flipped);
}

void BattleEffects::playFireSpiderFire(Vec2 at, bool flipped, float scale, int z) {
    play({"firespider_fire_001_01", "firespider_fire"}, at, scale, z, flipped);
}

void BattleEffects::playEffectYetiIceStorm(Vec2 at, bool flipped, float scale, int z) {
    play({"yeti_icestorm_001_01", "yeti_icestorm"}, at, scale, z, flipped);
}

void BattleEffects::playEffectYetiIceBall(Vec2 at, bool flipped, float scale, int z) {
    play({"yeti_iceball_001_01", "yeti_iceball"}, at, scale, z, flipped);
}

void BattleEffects::playGoldDeathKnightThunder(Vec2 at, bool flipped, float scale, int z) {
    play({"death_thunder_001_01", "attack"}, at, scale, z, flipped);
}

// The angle is set on the node after play, as in the other three effects that take a rotation.
void BattleEffects::playEvilGargoyleFire(Vec2 at, float rotation, float scale, int z) {
    turn(play({"gargoyle_fire_001_01", "drop"}, at, scale, z), rotation);
}

void BattleEffects::playGoldGargoyleThunder(Vec2 at, float rotation, float scale, int z) {
    turn(play({"gargoyle_thunder_001_01", "attack"}, at, scale, z), rotation);
}

void BattleEffects::playLavaBeholderFireEffect(Vec2 at, float rotation, float scale, int z) {
    turn(play({"lava_fire_001_01", "fire"}, at, scale, z), rotation);
}

void BattleEffects::playEffectNidhogFire(Vec2 at, float rotation, float scale, int z) {
    turn(play({"nid_fire_001_01", "attack"}, at, scale, z), rotation);
}

void BattleEffects::playEffectPlantExplosion(Vec2 at, float scale, int z) {
    play({"alf_sporebomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectNadaBombExplosion(Vec2 at, float scale, int z) {
    play({"nada_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectJotumBombExplosion(Vec2 at, float scale, int z) {
    play({"jotun_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectMusBombExplosion(Vec2 at, float scale, int z) {
    play({"mus_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectVanaBombExplosion(Vec2 at, float scale, int z) {
    play({"vana_spore_bomb_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectNiflBombExplosion(Vec2 at, float scale, int z) {
    play({"nifl_bomb_001_01", "bomb"}, at, scale, z);
}

// The animation is called brake on this rig, not bomb as in the neighbouring explosions, so the
// name cannot be copied from them.
void BattleEffects::playEffectAsgardBombExplosion(Vec2 at, float scale, int z) {
    play({"as_brake_001_01", "brake"}, at, scale, z);
}

void BattleEffects::playEffectMusSporeBomb(Vec2 at, float scale, int z) {
    play({"mus_spawn_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectNIflSporeBomb(Vec2 at, float scale, int z) {
    play({"nifl_spawn_001_01", "bomb"}, at, scale, z);
}

void BattleEffects::playEffectEluneBomb(Vec2 at, float scale, int z) {
    play({"elune_bomb_001_01", "attack"}, at, scale, z);
}

// The caller chooses only the place and the flip; scale and z are fixed.
void BattleEffects::playArrowGroundEffect(Vec2 at, bool flipped) {
    play({"stone_bow_001_01", "attack"}, at, 1, kLargeEffectZ, flipped);
}

void BattleEffects::playCrashEffect(Vec2 at, float scale, int z) {
    play({"rock_dust_001_01", "attack"}, at, scale, z);
}

void BattleEffects::playGoldEffect(Vec2 at, int z) {
    play({"die_gold_001_01", "coin"}, at, 1, z);
}

// Takes a lane instead of a z: getDrawOrderUnitEffect turns the lane into the z, so a ready z must
// not be passed here.
void BattleEffects::playWitchThorn(Vec2 at, int lane, bool flipped) {
    play({"effect_witch_thorn_001_01", "attack"}, at, 1, UtilGame::getDrawOrderUnitEffect(lane), flipped);
}

// A second rig with a skin of its own, ordered by lane in the same way as playWitchThorn.
void BattleEffects::playWitchFireThorn(Vec2 at, int lane, bool flipped) {
    play({"effect_witch_thorn_002_01", "attack", "002_01"}, at, 1, UtilGame::getDrawOrderUnitEffect(lane), flipped);
}

// Scale and z are left to the defaults of play, as in playThunderEffect.
void BattleEffects::playPoisonBreakEffect(Vec2 at) {
    play({"gargoyle_bomb_001_01", "bomb"}, at);
}

void BattleEffects::playThunderEffect(Vec2 at) {
    play({"dwarf_thunder", "attack"}, at);
}
