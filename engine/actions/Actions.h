// The actions, made to be composed. Durations are seconds and come first.
//
//     using namespace engine::act;
//     label->runAction(sequence(spawn(easeOut(moveBy(0.3f, {0, 10}), 2), fadeOut(0.3f)), removeSelf()));
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
struct Animation;
}

namespace engine::act {

// Instants.
Action call(std::function<void()> callback);
/// Hands the callback the node that runs the action.
Action call(std::function<void(Node*)> callback);
Action show();
Action hide();
Action place(Vec2 position);
/// Removes the node from its parent, with clean-up.
Action removeSelf();

// Changes over time. Each starts from what the node has when its turn comes.
Action delay(float duration);
Action moveTo(float duration, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float duration, Vec2 offset);
Action jumpTo(float duration, Vec2 position, float height, int jumps = 1);
Action jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
/// Turns the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color3 color);
/// Hides, then shows, `blinks` times, and leaves the node as visible as it was.
Action blink(float duration, int blinks);
/// For a sprite, which keeps the last frame.
Action animate(const Animation& animation);
/// Hands `apply` a value that moves from `from` to `to`.
Action tween(float duration, float from, float to, std::function<void(float value)> apply);

// Easing: t^rate, t^(1/rate), and t^rate mirrored about the middle.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
/// `curve` maps 0..1 onto 0..1.
Action ease(Action action, std::function<float(float)> curve);

// Composition.
/// One after another. When a member stops the action, only the instants directly after it still happen.
Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Performs `action` on another node, which is held meanwhile.
Action targeted(Node* target, Action action);

Action sequence(std::same_as<Action> auto... actions) {
    return sequence(std::vector<Action>{std::move(actions)...});
}

Action spawn(std::same_as<Action> auto... actions) {
    return spawn(std::vector<Action>{std::move(actions)...});
}

/// `sequence(delay(seconds), call(callback))`
Action after(float seconds, std::function<void()> callback);

}  // namespace engine::act
