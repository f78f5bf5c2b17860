// The person in front of the game: sees what is on the screen, touches it through the real dispatcher, and waits.
// Time is virtual and passes only here. What cannot be done in time ends the journey by throwing JourneyStopped.
#pragma once

#include <functional>
#include <stdexcept>

#include "engine/input/Events.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/SceneType.h"
#include "support/Sight.h"

struct JourneyStopped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Player {
public:
    static constexpr float kPatience = 20;  // Seconds.

    // Each of these first waits for its target to be within reach, and afterwards lets the screen settle.
    void tap(const Target& target) const { tap(reach(target)); }
    void tap(engine::Vec2 point) const;
    /// Looks at the screen through `meanwhile` before letting go.
    void hold(const Target& target, float seconds, const std::function<void()>& meanwhile = {}) const;
    void hold(engine::Vec2 point, float seconds, const std::function<void()>& meanwhile = {}) const;
    /// `holdFirst` seconds pass before the finger moves.
    void drag(engine::Vec2 from, engine::Vec2 to, float holdFirst = 0) const;
    /// Into the text box that is being edited, followed by the return key.
    void type(std::string_view text) const;
    void press(engine::KeyCode key) const;
    void pressBack() const { press(engine::KeyCode::Back); }
    /// Taps until no dialogue is left.
    void skipDialogues() const;
    /// Closes the dialogues and popups with which a lobby greets the player, until it takes taps.
    void passAnnouncements() const;

    /// Two frames and no settling, for the heat of a battle.
    void tapQuickly(engine::Vec2 point) const;
    /// Where the target is, once it is within reach.
    engine::Vec2 reach(const Target& target) const;

    void wait(float seconds) const;
    /// Until the replies are in and the fades and popup animations that they start are over.
    void settle() const;
    void waitUntil(const std::function<bool()>& done, std::string_view what = "a condition",
                   float patience = kPatience) const;
    void waitFor(SceneType type, float patience = kPatience) const;
    void waitFor(PopupType type, float patience = kPatience) const;
    void waitFor(const Target& target, float patience = kPatience) const;

    bool sees(const Target& target) const { return count(target) > 0; }
    int count(const Target& target) const { return static_cast<int>(target.findAll().size()); }
    /// Whether any text in sight contains these words.
    bool reads(std::string_view words) const;
    bool sees(PopupType type) const;
    /// Whether the box of a failed request stands over the screen. A box left on a screen since replaced is held on
    /// to, out of sight, until a newer one takes its place.
    bool seesNetworkBox() const;
    SceneType scene() const;
    /// From the bottom up.
    std::vector<PopupType> popups() const;
    std::string describeScreen() const;

    // Short cuts past the taps that lead there, for a journey that is about what comes after.
    void goTo(SceneType type) const;
    void open(PopupType type) const;

    /// Runs the steps with the clock going on while a reply is held back, so that the screen can move on before the
    /// reply comes. The clock otherwise stands still for as long as a request is out.
    void whileNetworkHangs(const std::function<void()>& steps) const;
    /// Waits in real time, with the clock standing still, until every request out but the `held` ones whose replies
    /// the server holds back has its reply in; the next frame delivers them. Frames that pass while the network hangs
    /// do not wait for replies, and outrun those that come in their own time on a busy machine.
    void awaitReplies(int held) const;
    /// Passes frames until `done`, as `waitUntil` does, but only while no request is out: while one is, the clock
    /// stands still until `done` or its reply is in, even while the network hangs. For what the server sees in its own
    /// time, such as a request that a screen sends only after an animation or the reply to a request of its own.
    void waitInRealTime(const std::function<bool()>& done, std::string_view what, float patience = kPatience) const;

private:
    void passFrame() const;

    mutable bool m_networkMayHang = false;
};
