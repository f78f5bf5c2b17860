// The actions that change a node. Those that arrange other actions are in Composition.cpp.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// `begin(node)` reads the starting values and answers a function of the progress, 0..1.
Action overTime(float duration, auto begin) {
    // `begin` runs when the action starts, not when it is made, so each run reads its own starting
    // values. The step is mutable because what `begin` answers may keep state from call to call,
    // as in jumpBy.
    return {duration, [duration, begin](const Action::Run& run) {
                return [duration, apply = begin(run.node)](double time) mutable {
                    // An instant has no length to divide by, so it goes straight to progress 1.
                    apply(duration > 0 ? static_cast<float>(time / duration) : 1.f);
                };
            }};
}

// The height above the straight line: one parabola per jump, zero at both ends. With height 10 and
// 2 jumps, t = 0.25 gives phase 0.5 and the peak, 10 * 4 * 0.5 * 0.5 = 10; t = 1 gives phase 0, so
// the node lands. Zero jumps keep the phase, and so the height, at 0.
Vec2 hop(float t, float height, int jumps) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Must be called when the action starts, since it reads the present scale as the one to leave
// from.
auto scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float t) {
        const Vec2 scale = from.lerp(to, t);
        node.setScale(scale.x, scale.y);
    };
}

// Rounds to the nearest, where a bare cast would cut off: from 0 to 255 at 0.5 is 127.5, which
// becomes 128.
int mix(int from, int to, float t) {
    return static_cast<int>(std::lround(std::lerp(from, to, t)));
}

}  // namespace

Action call(std::function<void()> callback) {
    return call([callback = std::move(callback)](Node*) {
        if (callback) callback();
    });
}

Action call(std::function<void(Node*)> callback) {
    // The duration of 0 is what makes this an instant: a sequence or spawn then gives it a single
    // step, and so calls the callback once in a run.
    return overTime(
        0, [callback = std::move(callback)](Node& node) { return [&node, callback](float) { callback(&node); }; });
}

Action show() {
    return call([](Node* node) { node->setVisible(true); });
}

Action hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Action place(Vec2 position) {
    return call([position](Node* node) { node->setPosition(position); });
}

Action removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

Action delay(float duration) {
    return overTime(duration, [](Node&) { return [](float) {}; });
}

Action moveTo(float duration, Vec2 position) {
    // Zero jumps reduce the hop to nothing, which leaves the straight line.
    return jumpTo(duration, position, 0);
}

Action moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0);
}

Action jumpTo(float duration, Vec2 position, float height, int jumps) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) {
            // std::lerp is exact at 1, so the node ends precisely on `position`. The path is
            // absolute: a move made by something else in the meantime is overwritten at the next
            // step.
            const Vec2 onLine{std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)};
            node.setPosition(onLine + hop(t, height, jumps));
        };
    });
}

Action jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.getPosition(), left = node.getPosition()](float t) mutable {
            // Whatever has moved the node since the last step shifts the starting point too. With
            // offset {10, 0} from {0, 0}, half-way is {5, 0}; if another action then lifts the
            // node to {5, 3}, `from` becomes {0, 3} and the end {10, 3}.
            from += node.getPosition() - left;
            left = from + offset * t + hop(t, height, jumps);
            node.setPosition(left);
        };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return overTime(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float duration, float factor) {
    return overTime(duration, [=](Node& node) {
        // The factor applies to the scale found at the start, so repeating compounds: 2 by 1.5
        // gives 3, then 4.5.
        return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor);
    });
}

Action rotateTo(float duration, float degrees) {
    return overTime(duration, [=](Node& node) {
        // The remainder lies within -180..180. From 350 to 10 the difference of -340 becomes 20,
        // so the node turns from -10, the same angle as 350, up to 10.
        const float turn = std::remainder(degrees - node.getRotation(), 360.f);
        return [=, &node](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Action rotateBy(float duration, float degrees) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float duration, int opacity) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, kOpaque);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tintTo(float duration, Color3 color) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, from = node.getColor()](float t) {
            node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
        };
    });
}

Action blink(float duration, int blinks) {
    return overTime(duration, [=](Node& node) {
        return [=, &node, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden for its first half and shown for its second. The last step
            // restores the visibility read at the start, whatever the phase.
            node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(blinks), 1.f) > 0.5f : wasVisible);
        };
    });
}

Action animate(const Animation& animation) {
    // The list is copied once and shared by the runs. It holds references to the frames, so the
    // Animation itself need not outlive the action.
    const auto frames = std::make_shared<const std::vector<RefPtr<SpriteFrame>>>(animation.frames);
    return overTime(animation.getDuration(), [frames](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        check(sprite, "only a sprite can play a frame animation");
        return [sprite, frames](float t) {
            // An empty animation lasts no time but still gets its step, and `size() - 1` below
            // would wrap round.
            if (!sprite || frames->empty()) return;
            const auto index = static_cast<std::size_t>(t * static_cast<float>(frames->size()));
            // With 4 frames, t = 0.5 picks index 2; t = 1 gives 4, one past the end, and is held
            // to 3.
            sprite->setFrame((*frames)[std::min(index, frames->size() - 1)]);
        };
    });
}

Action tween(float duration, float from, float to, std::function<void(float value)> apply) {
    // The node plays no part here. The last value handed over is exactly `to`.
    return overTime(duration, [=](Node&) { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

}  // namespace engine::act
