// The kinds of listener that a node can have (`Node::listen`). Listeners hear events front to back in drawing order,
// while their node is in the running scene and its listeners are not paused. Any callback may be left empty.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/Events.h"

namespace engine {

class Node;

class Listener : public Ref {
public:
    bool enabled = true;

    /// Null once the listener has been removed.
    Node* getNode() const { return m_node; }
    /// Whether it is enabled, and its node is running with its listeners not paused.
    bool isListening() const;

private:
    friend class Node;

    Node* m_node = nullptr;
};

/// A control's listener: it is offered each touch that begins while its node is shown, and hears the rest of those it
/// claims. If it stops listening or is hidden during a touch, it hears that the touch was cancelled.
class TouchListener : public Listener {
public:
    /// Answers whether it claims the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    /// Keeps a claimed touch from the controls behind and from the all-at-once listeners.
    bool swallows = false;
    /// Lets the all-at-once listeners hear even a swallowed touch.
    bool passesOn = false;
    /// A swallowed touch is still offered to the controls behind that never swallow, such as the scroll view that
    /// holds the control, so that it can be dragged from there.
    bool sharesWithViewsBehind = false;
};

/// Hears each phase of every touch that was not swallowed, after the controls, whether or not its node is shown.
class AllTouchesListener : public Listener {
public:
    std::function<void(const Touches&)> onBegan;
    std::function<void(const Touches&)> onMoved;
    std::function<void(const Touches&)> onEnded;
    std::function<void(const Touches&)> onCancelled;
};

class KeyListener : public Listener {
public:
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
};

class AccelerationListener : public Listener {
public:
    std::function<void(const Acceleration&)> onAcceleration;
};

/// The mouse wheel, offered to shown nodes until one takes it.
class WheelListener : public Listener {
public:
    /// `notches.y` is positive away from the player. Answers whether it took the turn.
    std::function<bool(Vec2 location, Vec2 notches)> onTurned;
};

/// Hears typing while it has the focus (`Input::beginTextInput`). Key listeners hear nothing meanwhile.
class TextListener : public Listener {
public:
    /// Typed or pasted UTF-8. It replaces the composition.
    std::function<void(std::string_view text)> onText;
    /// What an input method is still composing; empty when it has stopped.
    std::function<void(std::string_view text)> onComposition;
    /// Every press and repeat of a key, letters and the back key too.
    std::function<void(KeyCode)> onKey;
    /// `endTextInput` was called, or another listener took the focus.
    std::function<void()> onFocusLost;
};

}  // namespace engine
