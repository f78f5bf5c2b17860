/*
 * Gives a layer the window's size and connects input listeners to its handlers. Each `listenTo...`
 * method makes a listener, binds its callbacks to this layer and returns it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/input/Listeners.h"

namespace engine {

Layer::Layer() {
    setPlacedByCorner(true);
    setAnchorPoint(anchor::kCenter);
    // Taken once, so a later change of the window's size does not arrive by itself.
    setContentSize(winSize());
}

Listener* Layer::listenToTouches() {
    auto* listener = listen<AllTouchesListener>();
    // Bound by member pointer, a virtual handler still reaches the subclass's override.
    listener->onBegan = std::bind_front(&Layer::onTouchesBegan, this);
    listener->onMoved = std::bind_front(&Layer::onTouchesMoved, this);
    listener->onEnded = std::bind_front(&Layer::onTouchesEnded, this);
    listener->onCancelled = std::bind_front(&Layer::onTouchesCancelled, this);
    return listener;
}

Listener* Layer::listenToKeys() {
    auto* listener = listen<KeyListener>();
    listener->onPressed = std::bind_front(&Layer::onKeyPressed, this);
    listener->onReleased = std::bind_front(&Layer::onKeyReleased, this);
    return listener;
}

Listener* Layer::listenToAcceleration() {
    auto* listener = listen<AccelerationListener>();
    listener->onAcceleration = std::bind_front(&Layer::onAcceleration, this);
    return listener;
}

}  // namespace engine
