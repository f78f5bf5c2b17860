// What all things that the player presses have in common: menu items, buttons, check boxes, sliders and edit boxes.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A control's callback, which may take its sender or not: `[this] { ... }` and `[this](MenuItem* item) { ... }` fit.
template <class Sender>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    Handler(std::invocable<Sender*> auto callback) : m_callback(std::move(callback)) {}
    Handler(std::invocable<> auto callback) {
        if (std::function<void()> plain = std::move(callback)) m_callback = [plain](Sender*) { plain(); };
    }

    explicit operator bool() const { return static_cast<bool>(m_callback); }

    /// Does nothing when empty. Runs a copy, because a callback may replace itself.
    void call(Sender* sender) const {
        if (const auto callback = m_callback) callback(sender);
    }

private:
    std::function<void(Sender*)> m_callback;
};

/// Anchored at its centre.
class Control : public Node {
public:
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// Whether it would take a touch that began there, if nothing in front of it did.
    virtual bool takesTouchAt(Vec2 worldPoint) const;

protected:
    Control();

private:
    bool m_enabled = true;
};

/// The controls under `root`, front to back, whose middle is in the window and neither hidden nor clipped away.
std::vector<Control*> findVisibleControls(Node& root);

}  // namespace engine
