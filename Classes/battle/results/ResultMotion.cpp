/*
 * Brings result-screen nodes into view, or off it, by setting a starting look and then queueing
 * engine actions. The actions play on after the call returns, so a node should be placed and given
 * its children beforehand. enter switches on cascading opacity for those children itself, while
 * the slam, lock and health effects leave it as they find it.
 */
#include "battle/results/ResultMotion.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "foundation/Text.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace resultMotion {

void fadeAsOne(Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (Node* child : node->getChildren()) fadeAsOne(child);
}

void enter(Node* node, float delay, float seconds, Vec2 travel) {
    if (!node) return;
    fadeAsOne(node);
    // The opacity is read before it is zeroed, so a node set to 100 fades back to 100 and not to
    // 255.
    const int opacity = node->getOpacity();
    node->setOpacity(0);
    node->setPosition(node->getPosition() - travel);
    node->runAction(
        act::sequence(act::delay(delay), act::spawn(act::fadeTo(seconds, opacity), act::moveBy(seconds, travel))));
}

void runActionGainIcon(Node* node, bool withText) {
    const auto landing = [] {
        return act::sequence(act::delay(0.3f), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, 1)));
    };
    node->setOpacity(0);
    node->setScale(10);
    node->runAction(landing());
    if (!withText) return;
    Node* words = kit::label(
        node, kStarMissed, {.at = node->getContentCenter() + Vec2{0, -20}, .size = 8, .color = palette::kRed, .z = 1});
    words->setOpacity(0);
    words->runAction(landing());
}

void runActionUnlockReward(Node* lock, std::function<void()> then) {
    // The jolts add up to zero on both axes, so after 0.32 seconds the lock is back in place
    // before it drops 7 points.
    constexpr std::array<Vec2, 8> kRattle{{{-6, 2}, {10, -4}, {-6, 0}, {8, 4}, {-8, -2}, {4, -2}, {-4, 4}, {2, -2}}};
    std::vector<Action> steps{act::delay(1)};
    for (const Vec2 jolt : kRattle) steps.push_back(act::moveBy(0.04f, jolt));
    steps.push_back(act::spawn(act::fadeOut(0.3f), act::moveBy(0.3f, {0, -7})));
    steps.push_back(act::call(std::move(then)));
    lock->runAction(act::sequence(std::move(steps)));
}

void runActionBottomButton(Node* node) {
    enter(node, 0, 0.05f, {0, 15});
}

void runActionHPBar(Node* bar, float period) {
    bar->setOpacity(0);
    bar->runAction(act::repeatForever(act::sequence(act::fadeTo(period, 0), act::fadeTo(period, 125))));
}

}  // namespace resultMotion
