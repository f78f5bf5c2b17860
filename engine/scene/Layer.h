// A window-sized node that is placed by its lower-left corner and scales about its centre.
#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    // Nothing calls these until the matching `listenTo...` is called, or an owner forwards its own events.
    virtual void onTouchesBegan(const Touches&) {}
    virtual void onTouchesMoved(const Touches&) {}
    virtual void onTouchesEnded(const Touches&) {}
    virtual void onTouchesCancelled(const Touches&) {}
    virtual void onKeyPressed(KeyCode) {}
    virtual void onKeyReleased(KeyCode) {}
    virtual void onAcceleration(const Acceleration&) {}

    // Each adds a listener that calls the operations above, and answers it for `removeListener`.
    Listener* listenToTouches();
    Listener* listenToKeys();
    Listener* listenToAcceleration();
};

}  // namespace engine
