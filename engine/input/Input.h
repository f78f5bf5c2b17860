// Carries input from the host to the listeners of the running scene. Locations are world points.
#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/input/Listeners.h"

namespace engine {

class Input {
public:
    static Input& get();

    // What the host reports.
    void touchBegan(Vec2 location, int id = 0);
    void touchMoved(Vec2 location, int id = 0);
    void touchEnded(Vec2 location, int id = 0);
    void cancelTouches();
    void wheelTurned(Vec2 location, Vec2 notches);
    /// A press of a key that is down already is a repeat, which only text input hears.
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    void textTyped(std::string_view text);
    void textComposed(std::string_view text);
    void accelerated(const Acceleration& acceleration);

    void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    /// Gives `listener` the focus and opens the keyboard; an input method shows its candidates beside `worldArea`.
    void beginTextInput(TextListener* listener, const Rect& worldArea);
    /// Does nothing unless `listener` has the focus. A listener that is removed loses it without a word.
    void endTextInput(TextListener* listener);
    TextListener* getTextFocus() const;

private:
    enum class Phase { Moved, Ended, Cancelled };

    struct Finger {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimants;
        bool swallowed = false;
    };

    void continueTouch(int id, Vec2 location, Phase phase);

    std::map<int, Finger> m_fingers;
    std::set<KeyCode> m_keysDown;
    std::set<KeyCode> m_keysTyped;  // Pressed during text input, so their release is nobody's business.
    RefPtr<TextListener> m_textFocus;
    bool m_accelerometerEnabled = false;
};

}  // namespace engine
