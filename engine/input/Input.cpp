/*
 * Turns touches, keys, text, wheel turns and acceleration into calls on the listeners of the
 * running scene. Where a touch begins decides which controls claim it; m_fingers keeps them under
 * the touch's id, and one shared path carries its moves, end or cancellation to them. Keys go to
 * the text focus while there is one and to the key listeners otherwise. A callback may change the
 * scene, the focus or the touches, so state is copied or updated before callbacks run.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Immortal.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The listeners of one kind as they are now, so that those a callback adds do not hear the event that made them.
template <class Kind>
std::vector<RefPtr<Kind>> frontToBack() {
    // The references keep a listener's object alive even if a callback removes it from its node
    // before its turn. Without a running scene the list is empty.
    std::vector<RefPtr<Kind>> found;
    if (Scene* scene = Director::get().getRunningScene()) {
        scene->forEachInDrawingOrder([&](Node& node) {
            for (Listener* listener : node.getListeners()) {
                if (auto* ofKind = dynamic_cast<Kind*>(listener)) found.emplace_back(ofKind);
            }
        });
    }
    // What is drawn last lies in front, so the reversed walk starts there.
    std::ranges::reverse(found);
    return found;
}

// The order matters: isListening() makes sure that there is a node before getNode() is
// dereferenced.
bool isReachable(const Listener& listener) {
    return listener.isListening() && listener.getNode()->isShown();
}

/// Takes the callback by value, as it may replace itself.
template <class Result, class... Parameters>
Result deliver(const Listener& listener, std::function<Result(Parameters...)> callback, const auto&... event) {
    // A default Result is false for onBegan and onTurned, so a missing callback claims nothing.
    if (!callback || !listener.getNode()) return Result();
    const KeepAlive held(listener.getNode());
    return callback(event...);
}

// Asks each listener again just before its turn, as an earlier callback may have disabled or
// removed it.
template <class Kind>
void broadcast(const std::vector<RefPtr<Kind>>& listeners, auto callback, const auto& event) {
    for (Kind* listener : listeners) {
        if (listener->isListening()) deliver(*listener, listener->*callback, event);
    }
}

// Holds its own reference to the focus, since the callback may end text input and so clear
// m_textFocus.
template <class Kind>
void deliverToFocus(RefPtr<Kind> focus, auto callback, const auto&... event) {
    if (focus) deliver(*focus, focus.get()->*callback, event...);
}

void openKeyboard(const Rect& worldArea) {
    const Director& director = Director::get();
    if (!director.getView() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    const auto inWindow = [&](Vec2 point) { return director.getView()->frameToWindow(director.designToFrame(point)); };
    // World y grows upwards and window y downwards, so the top left corner takes maxY. In a window
    // 320 high at scale one, an area from (10, 20) to (110, 50) starts at (10, 270) and extends by
    // (100, 30).
    const Vec2 topLeft = inWindow({worldArea.x, worldArea.maxY()});
    const Vec2 extent = inWindow({worldArea.maxX(), worldArea.y}) - topLeft;
    SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
                  static_cast<int>(extent.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void closeKeyboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace

Input& Input::get() {
    return immortal<Input>();
}

void Input::touchBegan(Vec2 location, int id) {
    continueTouch(id, location, Phase::Cancelled);  // In case its end was lost.
    // Collected before any control is called, so a listener that an onBegan adds does not hear
    // this touch.
    const auto allAtOnce = frontToBack<AllTouchesListener>();
    Finger finger{.touch = {id, location, location, location}};
    bool sharedOnly = false;  // A control in front has swallowed the touch, and shares it with views alone.
    // Take a button that swallows and shares, in front of a scroll view that does not swallow. The
    // button claims the touch, swallowing controls behind it are skipped, and the scroll view may
    // still claim it, so both hear the moves. Without sharing, the loop ends at the button.
    for (TouchListener* control : frontToBack<TouchListener>()) {
        if (sharedOnly && control->swallows) continue;
        if (!isReachable(*control) || !deliver(*control, control->onBegan, finger.touch)) continue;
        finger.claimants.emplace_back(control);
        if (control->swallows) {
            finger.swallowed = !control->passesOn;
            if (!control->sharesWithViewsBehind) break;
            sharedOnly = true;
        }
    }
    // Stored even without claimants, as the all-at-once listeners follow it too, and before the
    // broadcast, so that a callback there can already cancel it.
    m_fingers[id] = finger;
    if (!finger.swallowed) broadcast(allAtOnce, &AllTouchesListener::onBegan, Touches{finger.touch});
}

void Input::touchMoved(Vec2 location, int id) {
    continueTouch(id, location, Phase::Moved);
}

void Input::touchEnded(Vec2 location, int id) {
    continueTouch(id, location, Phase::Ended);
}

// Walks a copy, because continueTouch erases from m_fingers. A finger that a callback has ended
// meanwhile is no longer found and is passed over.
void Input::cancelTouches() {
    for (const auto& [id, finger] : std::map(m_fingers)) continueTouch(id, finger.touch.location, Phase::Cancelled);
}

// The common path of every phase after the first. An unknown id is ignored, such as a move that
// arrives after the touch was cancelled.
void Input::continueTouch(int id, Vec2 location, Phase phase) {
    struct Callbacks {
        std::function<void(const Touch&)> TouchListener::*ofControl;
        std::function<void(const Touches&)> AllTouchesListener::*allAtOnce;
    };
    // The rows must keep the order of Phase, whose value is the index.
    constexpr Callbacks kByPhase[] = {{&TouchListener::onMoved, &AllTouchesListener::onMoved},
                                      {&TouchListener::onEnded, &AllTouchesListener::onEnded},
                                      {&TouchListener::onCancelled, &AllTouchesListener::onCancelled}};
    const Callbacks callbacks = kByPhase[static_cast<int>(phase)];

    const auto found = m_fingers.find(id);
    if (found == m_fingers.end()) return;
    Touch& touch = found->second.touch;
    // A finger at (10, 10) that moves to (13, 14) now has a delta of (3, 4).
    touch.previousLocation = std::exchange(touch.location, location);
    // Callbacks may change m_fingers and invalidate the iterator, so the rest works on this copy.
    const Finger finger = found->second;
    // Erased before any callback runs, so that a callback that cancels all touches cannot finish
    // this one twice.
    if (phase != Phase::Moved) m_fingers.erase(found);

    const auto allAtOnce = frontToBack<AllTouchesListener>();
    for (TouchListener* control : finger.claimants) {
        if (isReachable(*control)) {
            deliver(*control, control->*callbacks.ofControl, finger.touch);
            continue;
        }
        // A control that was hidden or stopped listening loses its claim for good and hears a
        // cancellation, whatever the phase. The check keeps operator[] from creating an empty
        // finger when the touch is already gone.
        if (m_fingers.contains(id)) std::erase(m_fingers[id].claimants, control);
        deliver(*control, control->onCancelled, finger.touch);
    }
    if (!finger.swallowed) broadcast(allAtOnce, callbacks.allAtOnce, Touches{finger.touch});
}

void Input::wheelTurned(Vec2 location, Vec2 notches) {
    for (WheelListener* listener : frontToBack<WheelListener>()) {
        if (isReachable(*listener) && deliver(*listener, listener->onTurned, location, notches)) return;
    }
}

void Input::keyPressed(KeyCode key) {
    // The insertion fails when the key is already down, which marks a repeat.
    const bool isRepeat = !m_keysDown.insert(key).second;
    if (getTextFocus()) {
        // Noted before the callback: if Enter ends the text input, its release must still be kept
        // from the key listeners.
        m_keysTyped.insert(key);
        deliverToFocus(m_textFocus, &TextListener::onKey, key);
    } else if (!isRepeat) {
        broadcast(frontToBack<KeyListener>(), &KeyListener::onPressed, key);
    }
}

void Input::keyReleased(KeyCode key) {
    m_keysDown.erase(key);
    const bool wasTyped = m_keysTyped.erase(key) > 0;
    if (!wasTyped && !getTextFocus()) broadcast(frontToBack<KeyListener>(), &KeyListener::onReleased, key);
}

void Input::textTyped(std::string_view text) {
    deliverToFocus(m_textFocus, &TextListener::onText, text);
}

void Input::textComposed(std::string_view text) {
    deliverToFocus(m_textFocus, &TextListener::onComposition, text);
}

void Input::accelerated(const Acceleration& acceleration) {
    if (!m_accelerometerEnabled) return;
    broadcast(frontToBack<AccelerationListener>(), &AccelerationListener::onAcceleration, acceleration);
}

void Input::beginTextInput(TextListener* listener, const Rect& worldArea) {
    // The old listener hears of its loss before the new one has the focus. For the same listener
    // only the keyboard's area is renewed.
    if (m_textFocus != listener) endTextInput(m_textFocus);
    m_textFocus = listener;
    openKeyboard(worldArea);
}

void Input::endTextInput(TextListener* listener) {
    if (!listener || m_textFocus != listener) return;
    closeKeyboard();
    // The focus is cleared before the callback, which may therefore begin text input anew.
    deliverToFocus(std::exchange(m_textFocus, nullptr), &TextListener::onFocusLost);
}

// Answers null for a listener whose node is gone or not running, although m_textFocus still holds
// it; keys then reach the key listeners again.
TextListener* Input::getTextFocus() const {
    const Node* node = m_textFocus ? m_textFocus->getNode() : nullptr;
    return node && node->isRunning() ? m_textFocus.get() : nullptr;
}

}  // namespace engine
