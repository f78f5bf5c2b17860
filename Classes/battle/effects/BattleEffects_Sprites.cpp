/*
 * Plays the battlefield effects made from flip books, single pictures and particles, and blinks
 * the big wave sign on the HUD. Flip books go through playFlipBook, while pictures come from
 * kit::image or addLight; either way perform runs the action and then removes the node, so callers
 * have nothing to clean up. For some kinds of hit playAttackEffect turns to a skeletal effect
 * instead.
 */
#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;
using namespace engine::act;
using battlefield::kLargeEffectZ;
using battlefield::kSmallEffectZ;

namespace {

constexpr TextId kBigWave{1022};
constexpr int kBigWaveZ = 100;
constexpr int kPortalZ = 53;
constexpr int kMeteorsPerFlash = 7;
// A tenth of the picture lies below the spot: of a frame 100 high, 10 are below it and 90 above.
constexpr Vec2 kIceAnchor{0.5f, 0.1f};
constexpr float kIceFadeTime = 0.5f;

AnimationResourceManager& flipBooks() {
    return *AnimationResourceManager::sharedInstance();
}

/// Runs the action on the node, and removes the node after it.
void perform(Node* node, Action action) {
    node->runAction(sequence(std::move(action), removeSelf()));
}

Sprite* playFlipBook(Node* ground, const Animation& book, const kit::Placement& place, float fadeTime = 0) {
    // An empty book has no first frame to build the sprite from, so callers must be ready for
    // null.
    if (!ground || book.frames.empty()) return nullptr;
    Sprite* sprite = ground->addChild(make<Sprite>(book.frames.front().get()), place.z);
    sprite->setPosition(place.at);
    sprite->setAnchorPoint(place.anchor);
    sprite->setScale(place.scale);
    sprite->setFlippedX(place.flipped);
    // With a fadeTime of 0 the sprite goes right after the last frame. The returned pointer is for
    // setup only, since the sprite removes itself later.
    perform(sprite, sequence(animate(book), fadeOut(fadeTime)));
    return sprite;
}

void playIce(Node* ground, const Animation& book, Vec2 at, float scale, bool flipped) {
    playFlipBook(ground, book, {at, kIceAnchor, scale, flipped, kLargeEffectZ}, kIceFadeTime);
}

/// A picture that starts out invisible and brightens what lies under it.
Sprite* addLight(Node* parent, std::string_view name, const kit::Placement& place) {
    Sprite* light = kit::image(parent, name, place);
    light->setBlendFunc(blend::kAdditive);
    // Whoever calls this must raise the opacity, by an action or directly, or the picture is never
    // seen.
    light->setOpacity(0);
    return light;
}

// Climbs half the rise in firstTime and the rest in 0.4 seconds while fading: a rise of 20 is at
// 10 after 0.2 seconds and complete after 0.6.
void playRisingIcon(Node* ground, std::string_view frame, Vec2 at, float rise, float firstTime = 0.2f,
                    float scale = 1) {
    perform(
        kit::image(ground, frame, {.at = at, .scale = scale, .z = kSmallEffectZ}),
        sequence(moveTo(firstTime, at + Vec2{0, rise / 2}), spawn(moveTo(0.4f, at + Vec2{0, rise}), fadeOut(0.4f))));
}

void playEmblem(Node* ground, std::string_view frame, Vec2 at, float fadeTime) {
    constexpr float kStayTime = 0.1f;
    // Fading in, staying and fading out add up to this, so the growth and the slide end together
    // with the fade. A fadeTime of 0.1 gives 2 * 0.1 + 0.1 = 0.3 seconds.
    const float time = 2 * fadeTime + kStayTime;
    perform(addLight(ground, frame, {.at = at, .scale = 1.5f, .z = kSmallEffectZ}),
            spawn(easeOut(scaleTo(time, 1.7f), 2), easeOut(moveTo(time, at - Vec2{30, 0}), 2),
                  sequence(fadeIn(fadeTime), delay(kStayTime), fadeOut(fadeTime))));
}

}  // namespace

// Scale and rotation do not reach all kinds: the flip books use both, the spark takes the scale,
// and the criticals and Spin ignore them.
void BattleEffects::playAttackEffect(Vec2 at, bool byHumans, HitKind kind, float scale, float rotation) {
    const auto flash = [&](const Animation& book) {
        Sprite* sprite = playFlipBook(m_layers.ground, book, {.at = at, .scale = scale, .z = kLargeEffectZ});
        if (sprite) sprite->setRotation(rotation);
    };
    // Takes the side as a parameter because the two orbs fix it whoever struck, while the other
    // criticals follow byHumans.
    const auto critical = [&](bool ofHumans) {
        play({ofHumans ? "alliance_critical_001_01" : "undead_critical_001_01", "critical"}, at);
    };
    switch (kind) {
        case HitKind::Normal: return flash(byHumans ? flipBooks().getImpactHuman() : flipBooks().getImpactUndead());
        case HitKind::Critical:
        case HitKind::SkyStrike: return critical(byHumans);
        case HitKind::Thunder: return flash(flipBooks().getImpactThunder());
        case HitKind::Spark: return playSparkEffect(at, scale);
        case HitKind::Spin: play({"boss_effect_a", "attack"}, at); return;
        case HitKind::AllianceOrb: return critical(true);
        case HitKind::UndeadOrb: return critical(false);
        // Kinds without a case, EinherjarCritical among them, show nothing here.
        default: return;
    }
}

void BattleEffects::playIceCannonSkillGroundEffect1(Vec2 at, float scale, bool flipped) {
    // This is the second effect with a shake added, so a change to that one shows here too.
    playIceCannonSkillGroundEffect2(at, scale, flipped);
    shakeForShell();
}

void BattleEffects::playIceCannonSkillGroundEffect2(Vec2 at, float scale, bool flipped) {
    playIce(m_layers.ground, flipBooks().getAniIceCannonEffectA(), at, scale, flipped);
}

void BattleEffects::playIceCannonSkillGroundEffect3(Vec2 at, float scale, bool flipped) {
    playIce(m_layers.ground, flipBooks().getAniIceCannonEffectB(), at, scale, flipped);
}

void BattleEffects::playDragonStoneEffect(Vec2 at) {
    playFlipBook(m_layers.ground, flipBooks().getDragonStone(),
                 {.at = at, .anchor = anchor::kBottom, .z = kSmallEffectZ});
}

void BattleEffects::playIceHoldBreakEffect(Vec2 at, float scale) {
    playFlipBook(m_layers.ground, flipBooks().getAniIceHoldBreakEffect(),
                 {.at = at, .anchor = anchor::kBottom, .scale = scale, .z = kLargeEffectZ}, kIceFadeTime);
}

void BattleEffects::playAniHelFireEffect(Vec2 at, float scale, bool flipped) {
    playFlipBook(m_layers.ground, flipBooks().getAniHelFire(), {at, anchor::kBottom, scale, flipped, kSmallEffectZ});
}

void BattleEffects::playMeteorGroundEffect(Vec2 at) {
    playFlipBook(m_layers.ground, flipBooks().getMeteorBottomAni(),
                 {.at = at, .anchor = {0.5f, 0.3f}, .z = kSmallEffectZ});
    // The hit is counted even if the book is empty and nothing is drawn.
    countGroundHit(kMeteorsPerFlash, FlashKind::Short);
}

void BattleEffects::playHealEffect(Vec2 at) {
    playRisingIcon(m_layers.ground, "state_heal.png", at, 20);
}

void BattleEffects::playPoisonEffect(Vec2 at) {
    playRisingIcon(m_layers.ground, "state_poison.png", at, 20);
}

void BattleEffects::playSlowEffect(Vec2 at) {
    playRisingIcon(m_layers.ground, "state_slow.png", at, 10);
}

void BattleEffects::playPoisonBubbleEffect(Vec2 at) {
    // A draw of 40 gives a scale of 0.5 + 0.4 = 0.9, and in the next line a draw of 5 gives a rise
    // of 20.
    const float scale = 0.5f + static_cast<float>(Util::getRandom(70)) * 0.01f;
    const auto rise = static_cast<float>(Util::getRandom(15) + 15);
    playRisingIcon(m_layers.ground, "gimmick_poison_effect.png", at, rise, 0.4f, scale);
}

void BattleEffects::playHelEmblem1Effect(Vec2 at) {
    playEmblem(m_layers.ground, "hel_em_01.png", at, 0.1f);
}

void BattleEffects::playHelEmblem2Effect(Vec2 at) {
    playEmblem(m_layers.ground, "hel_em_02.png", at, 0.15f);
}

void BattleEffects::playHelCounterEmblemEffect(Vec2 at) {
    Sprite* emblem = addLight(m_layers.ground, "hel_counter_emblem.png", {.at = at, .scale = 2, .z = kSmallEffectZ});
    // Replaces the blending that addLight has just set.
    emblem->setBlendFunc(blend::kAlphaAdditive);
    // Shrinks from 2 to 1 while it appears and swells back to 2 while it fades, 1.5 seconds in
    // all.
    perform(emblem,
            sequence(spawn(easeOut(scaleTo(1, 1), 2), fadeIn(1)), spawn(easeOut(scaleTo(0.5f, 2), 2), fadeOut(0.5f))));
}

void BattleEffects::playGhostEffect(Vec2 at) {
    Sprite* soul = addLight(m_layers.ground, "soul.png", {.at = at, .anchor = anchor::kBottom, .z = kSmallEffectZ});
    // Undoes the zero opacity from addLight, because the action only fades downward. Its 0.2 + 0.8
    // seconds match the climb of 1 second.
    soul->setOpacity(kOpaque);
    perform(soul, spawn(easeOut(moveTo(1, at + Vec2{0, 100}), 2), sequence(fadeTo(0.2f, 150), fadeOut(0.8f))));
}

void BattleEffects::playCyclopsPortal(Vec2 at, float openTime, bool flipped) {
    // A scale of 0 at the start lets the gate grow open. An openTime of 2 keeps it for 0.3 + 2 +
    // 0.3 = 2.6 seconds.
    perform(kit::image(m_layers.ground, "portal_gate.png", {.at = at, .scale = 0, .flipped = flipped, .z = kPortalZ}),
            sequence(scaleTo(0.3f, 1), delay(openTime), scaleTo(0.3f, 0)));
}

void BattleEffects::playEffectSpiritGoldLuneStoneBomb(Vec2 at, float scale, int z) {
    perform(addLight(m_layers.ground, "effect_rune_index.png", {.at = at, .scale = scale, .z = z}),
            sequence(fadeIn(0.25f), delay(1), fadeOut(0.25f)));
}

void BattleEffects::playAlertBigWaveUI() {
    Node* hud = UtilGame::getGameUILayer();
    // Without a HUD layer there is no parent for the sign, and the alert is dropped.
    if (!hud) return;
    const float x = winSize().width / 2 + 18;
    Node* sign = addLight(hud, "ui_nonpack/ingame_sign_bigwave.png", {.at = {x, 205}, .z = kBigWaveZ});
    Node* text = kit::label(hud, kBigWave, {.at = {x, 135}, .size = 18, .color = {255, 218, 218}, .z = kBigWaveZ});
    // addLight has already hidden the sign, but the label must be hidden by hand, or it would
    // stand there before its first fade in.
    text->setOpacity(0);
    // Both parts get the same two blinks of 1.4 seconds, which keeps them in step, and each
    // removes itself after 2.8 seconds.
    for (Node* part : {sign, text}) perform(part, repeat(sequence(fadeIn(0.7f), fadeOut(0.7f)), 2));
}

void BattleEffects::playParticleFirework(Vec2 at) {
    ParticleSystem* sparks =
        m_layers.ground->addChild(ParticleSystem::create("particle/vh_fire_02.plist"), kLargeEffectZ);
    if (!sparks) return;
    // Takes the place of perform: the particle system removes itself once it has finished.
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPosition(at);
    sparks->setPositionType(ParticleSystem::PositionType::Relative);
}

void BattleEffects::playParticleFire(Vec2) {}
