/*
 * Builds a battle's skeletal effects, steps them, and runs the shake and flash of the screen.
 * describe() expands a short Look into a RigEffect, which playOn() turns into a node, hangs on a
 * parent and enters in m_rigNodes; updateRigEffectNodes() steps that list and drops what has
 * ended. The field's effects need setLayers() first, since without a parent a node is stepped but
 * not shown. A shake moves a layer and returns it to 0, and a flash uses its layer's visibility as
 * its busy mark.
 */
#include "battle/effects/BattleEffects.h"

#include <cmath>

#include "battle/hud/GameUILayer.h"
#include "battle/session/Background.h"
#include "battle/session/SceneGame.h"
#include "data/stage/StageManager.h"
#include "engine/actions/Actions.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "rig/SkeletonDataResourceManager.h"

using namespace engine;

namespace {

// At 60 steps a second this is 5 radians a step, so the sway looks like a quick shake rather than
// a smooth wave.
constexpr float kSwaySpeed = 300;  // Radians a second.

constexpr int kButtonLightZ = 94;
constexpr int kUnitButtonLightZ = 100;
constexpr int kCastleBombZ = 82;

// Also the mark by which updateMultiEndMeteor() knows a meteor among the other nodes, so playing
// and finding must share it.
constexpr std::string_view kMeteorAnimation = "ball";
constexpr float kMeteorImpactTime = 0.732f;

struct Flash {
    float rise;
    int opacity;
    float stay;
    float fall;
};
/// By FlashKind, from 1.
constexpr Flash kFlashes[] = {{0.05f, 180, 0.01f, 0.02f}, {0.1f, 180, 0.05f, 0.2f}, {0.05f, 100, 0.01f, 0.02f}};

Vec2 rightEnd() {
    return {StageManager::getInstance()->getScrollWidth(), 0};
}

}  // namespace

BattleEffects* BattleEffects::current() {
    SceneGame* scene = SceneGame::current();
    return scene ? &scene->effects() : nullptr;
}

RigAniNode* BattleEffects::playOn(Node* parent, const RigEffect& effect) {
    auto* data = SkeletonDataResourceManager::sharedInstance()->createSkeletonData(effect.skeleton, effect.sheet);
    RigAniNode* node = RigAniNode::create(data, effect.animation, effect.loop, effect.lifetime, effect.fadeOut);
    if (!node) return nullptr;

    node->setPosition(effect.at);
    if (!effect.skin.empty()) node->setSkin(effect.skin);
    node->setScale(effect.scale);
    node->setFlippedX(effect.flipped);
    if (effect.additive) node->setBlendFunc(blend::kAdditive);
    // Without a parent the node still joins the list below, so it runs to its end and is released
    // like the others.
    if (parent) parent->addChild(node, effect.z);
    addRigEffectNode(node);
    return node;
}

// A Look without a sheet uses its own name for both files: "firebomb_001_01" gives
// "rig/firebomb_001_01.skel" and "effect/firebomb_001_01.plist".
RigEffect BattleEffects::describe(const Look& look, Vec2 at, float scale, int z) {
    const std::string name(look.name);
    return {.skeleton = "rig/" + name + ".skel",
            .sheet = "effect/" + std::string(look.sheet.empty() ? look.name : look.sheet) + ".plist",
            .skin = std::string(look.skin),
            .animation = std::string(look.animation),
            .at = at,
            .z = z,
            .scale = scale,
            .additive = look.additive};
}

RigAniNode* BattleEffects::play(const Look& look, Vec2 at, float scale, int z, bool flipped) {
    RigEffect effect = describe(look, at, scale, z);
    effect.flipped = flipped;
    return playOn(m_layers.ground, effect);
}

void BattleEffects::playRigEffect(const RigEffect& effect) {
    playOn(m_layers.ground, effect);
}

void BattleEffects::playRigEffectAtScreenEffect(const RigEffect& effect) {
    playOn(m_layers.screen, effect);
}

void BattleEffects::playRigEffectAtUI(const RigEffect& effect) {
    playOn(UtilGame::getGameUILayer(), effect);
}

void BattleEffects::addRigEffectNode(RigAniNode* node) {
    if (node) m_rigNodes.emplace_back(node);
}

void BattleEffects::delRigEffectNode(RigAniNode* node) {
    const auto found = std::ranges::find(m_rigNodes, node, &RefPtr<RigAniNode>::get);
    if (found == m_rigNodes.end()) return;
    node->releaseNode();
    node->removeFromParent();
    // Erased last, because the list may hold the final reference and the calls above still need
    // the node.
    m_rigNodes.erase(found);
}

void BattleEffects::delAllRigEffectNodes() {
    while (!m_rigNodes.empty()) delRigEffectNode(m_rigNodes.front());
}

void BattleEffects::updateRigEffectNodes(float dt, bool siegeOver) {
    for (RigAniNode* node : m_rigNodes) node->update(dt);
    if (siegeOver) {
        // Walks a copy, because a landing meteor plays a blast, which appends to m_rigNodes and
        // could invalidate the loop's iterators.
        for (const RigAniNode* node : std::vector(m_rigNodes)) updateMultiEndMeteor(*node);
    }
    // Ended nodes must leave both their parent and the list, as either one alone would keep them
    // alive.
    std::erase_if(m_rigNodes, [](const RefPtr<RigAniNode>& node) {
        if (node->isEndAni()) node->removeFromParent();
        return node->isEndAni();
    });
}

void BattleEffects::playButtonLightEffect(Vec2 at) {
    playRigEffectAtUI(
        describe({.name = "button_light_001_01", .animation = "light", .additive = true}, at, 1, kButtonLightZ));
}

// The light is a child of the button, so the position is relative to it and the light moves along
// with it.
void BattleEffects::playUnitButtonEffect(Node* button, Vec2 at) {
    playOn(button, describe({"button_light_001_01", "light"}, at, 1, kUnitButtonLightZ));
}

void BattleEffects::playAniNidhoggBack(std::string_view animation, bool loop) {
    const SceneGame* scene = SceneGame::current();
    if (scene && scene->getBackground()) scene->getBackground()->playAniNidhoggBack(animation, loop);
}

void BattleEffects::startShake(ShakeKind kind, float amplitude, float duration) {
    // A running sway cannot be replaced, not even by another sway. Any other shake gives way to
    // the newest, which starts with its own duration and an angle of 0.
    if (m_shake.kind != ShakeKind::GroundSway) m_shake = {kind, amplitude, duration};
}

void BattleEffects::updateShake(float dt) {
    if (m_shake.timeLeft <= 0) return;
    if (timers::countDown(m_shake.timeLeft, dt)) return endShake();

    m_shake.angle += dt * kSwaySpeed;
    const float swing =
        m_shake.kind == ShakeKind::GroundSway ? std::sin(m_shake.angle) : Util::getRandomFloatMinus1_1();
    Node* shaken = m_shake.kind == ShakeKind::SceneJitter ? m_layers.game : m_layers.ground;
    // The swing lies between -1 and 1, so the layer only dips below its rest: an amplitude of 4
    // moves it between -8 and 0.
    if (shaken) shaken->setPositionY((swing - 1) * m_shake.amplitude);
}

void BattleEffects::endShake() {
    m_shake = {};
    // Both layers are reset, since a scene jitter replaced by a ground shake leaves the game layer
    // wherever it last was.
    for (Node* layer : {m_layers.game, m_layers.ground}) {
        if (layer) layer->setPositionY(0);
    }
}

void BattleEffects::startSparkle(FlashKind kind) {
    Node* layer = m_layers.flash;
    // A visible layer means that a flash is running, and a request made meanwhile is dropped, not
    // queued.
    if (!layer || layer->isVisible()) return;
    // The kinds count from 1 and the array from 0: Long is 2 and reads entry 1.
    const Flash& flash = kFlashes[static_cast<int>(kind) - 1];
    layer->setVisible(true);
    layer->setOpacity(0);
    // The closing call hides the layer again; without it every later flash would be refused.
    layer->runAction(act::sequence(act::fadeTo(flash.rise, flash.opacity), act::delay(flash.stay),
                                   act::fadeOut(flash.fall), act::call([this] { onEndSparkle(); })));
}

void BattleEffects::onEndSparkle() {
    if (m_layers.flash) m_layers.flash->setVisible(false);
}

void BattleEffects::countGroundHit(int hitsPerFlash, FlashKind kind) {
    // Counts before testing, so with 3 hits per flash the third and sixth hits flash. hitsPerFlash
    // must not be 0, as it is a divisor.
    if (++m_groundHits % hitsPerFlash == 0) startSparkle(kind);
}

void BattleEffects::playFinaleMeteor(Vec2 offset) {
    play({"cannon_distroy", kMeteorAnimation}, rightEnd() + offset);
}

void BattleEffects::updateMultiEndMeteor(const RigAniNode& node) {
    if (node.getAniName() != kMeteorAnimation || !node.isCheckImpackTime(kMeteorImpactTime)) return;
    play({"firebomb_001_01", "bomb"}, rightEnd() + node.getBonePos("bomb"));
}

// The offsets reach back from the field's right end: on a field 2000 wide the first blast is at x
// 1770, y 259.
void BattleEffects::playFinaleGroundBombs() {
    for (const Vec2 offset : {Vec2{-230, 259}, Vec2{-186, 242}, Vec2{-115, 203}, Vec2{-61, 278}}) {
        playCrashEffect(rightEnd() + offset, 1, battlefield::kSmallEffectZ);
    }
    for (const Vec2 offset : {Vec2{-193, 78}, Vec2{-101, 68}}) {
        playSleipnirDropMeteorGroundEffect(rightEnd() + offset, 1, battlefield::kSmallEffectZ);
    }
}

// Unlike the other finale effects, this one takes its position as it is, without adding the right
// end.
void BattleEffects::playFinaleCastleBomb(Vec2 at) {
    play({"cannon_distroy2", "bomb"}, at, 1, kCastleBombZ);
}
