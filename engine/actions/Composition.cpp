// The actions that arrange other actions in time.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Infinity compares above any finite time, so hasReached never ends such an action.
constexpr double kForever = std::numeric_limits<double>::infinity();

/// One action as a part of another: it starts at its first step, and is given its last step only once.
class Part {
public:
    // Only the addresses are kept, so both the action and the run must outlive the part. The steps
    // below hold the shared member list for that reason.
    Part(const Action& action, const Action::Run& run) : m_action(&action), m_run(&run) {}

    /// Answers whether the part is over.
    bool stepTo(double time) {
        if (m_over) return true;
        const double duration = m_action->getDuration();
        // Once the run is stopped, a part with a duration neither starts nor moves on, and never
        // counts as over, which halts a sequence there. Instants pass this line and still happen.
        if (m_run->stopped && duration > 0) return false;
        // Starting this late lets a member read its starting values after the members before it
        // have changed the node.
        if (!m_step) m_step = m_action->start(*m_run);
        m_over = Action::hasReached(time, duration);
        // The last step gets the exact duration even if the frame came late. A curve that dips
        // below zero can hand in a negative time, which is raised to 0.
        m_step(m_over ? duration : std::max(time, 0.0));
        return m_over;
    }

private:
    const Action* m_action;
    const Action::Run* m_run;
    Action::Step m_step;
    bool m_over = false;
};

using Members = std::shared_ptr<const std::vector<Action>>;

/// The members one after another, `rounds` times over.
Action inTurn(std::vector<Action> actions, double rounds) {
    // Also guards front() and the modulus below against an empty list.
    if (actions.empty() || rounds < 1) return {};
    double round = 0;
    for (const Action& action : actions) round += action.getDuration();
    const bool endless = rounds == kForever;
    // Kept as a double so that an endless count can be infinity.
    const double turns = rounds * static_cast<double>(actions.size());
    const Members members = std::make_shared<const std::vector<Action>>(std::move(actions));

    // Infinity times a round of zero length would be NaN, so the endless case is chosen
    // explicitly.
    return {endless ? kForever : round * rounds, [=](const Action::Run& run) {
                return [=, &run, part = Part(members->front(), run), turn = 0uL, began = 0.0](double time) mutable {
                    // One call may finish several members. With durations 0.2, 0 and 0.3, a first
                    // step at 0.25 ends the first, performs the instant, and gives the third its
                    // step at 0.05.
                    while (static_cast<double>(turn) < turns && part.stepTo(time - began)) {
                        // Adds the nominal duration, not the time of the frame, so lateness is
                        // carried into the next member and does not pile up.
                        began += (*members)[turn % members->size()].getDuration();
                        const std::size_t next = ++turn % members->size();
                        // After the last turn this wraps round to the first member, but that part
                        // is never stepped, because the loop ends.
                        part = Part((*members)[next], run);
                        // Endless instants happen once a frame, and a stopped action begins no new round.
                        if (next == 0 && ((endless && round == 0) || run.stopped)) return;
                    }
                };
            }};
}

}  // namespace

Action ease(Action action, std::function<float(float)> curve) {
    const double duration = action.getDuration();
    // Without an end there is no progress to bend, so the action is returned unchanged.
    if (duration == kForever) return action;
    return {duration, [duration, action = std::move(action), curve = std::move(curve)](const Action::Run& run) {
                return [duration, curve, step = action.start(run)](double time) {
                    // The end bypasses the curve, so the action finishes exactly whatever
                    // `curve(1)` gives. With easeIn at rate 2 and a duration of 2, time 1 becomes
                    // 2 * 0.25 = 0.5.
                    step(time < duration ? duration * curve(static_cast<float>(time / duration)) : duration);
                };
            }};
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    // Rate 2 becomes the exponent 0.5, so a quarter of the time covers half of the way.
    return easeIn(std::move(action), 1 / rate);
}

Action easeInOut(Action action, float rate) {
    // The halves meet at 0.5. At rate 2, 0.25 maps to 0.125 and 0.75 to 0.875.
    return ease(std::move(action),
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action sequence(std::vector<Action> actions) {
    return inTurn(std::move(actions), 1);
}

Action repeat(Action action, int times) {
    return inTurn({std::move(action)}, times);
}

Action repeatForever(Action action) {
    return inTurn({std::move(action)}, kForever);
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.getDuration());
    const Members members = std::make_shared<const std::vector<Action>>(std::move(actions));

    return {duration, [members](const Action::Run& run) {
                // The parts belong to one run, so the same action can run on several nodes at
                // once. A shorter member ends at its own duration while the others go on.
                std::vector<Part> parts;
                for (const Action& member : *members) parts.emplace_back(member, run);
                return [members, parts = std::move(parts)](double time) mutable {
                    for (Part& part : parts) part.stepTo(time);
                };
            }};
}

Action targeted(Node* target, Action action) {
    const double duration = action.getDuration();
    // Without a target the time still passes, so what follows in a sequence keeps its moment.
    if (!target) return delay(static_cast<float>(duration));
    return {duration, [held = RefPtr<Node>(target), action = std::move(action)](const Action::Run&) {
                // The run lives on the heap because steps may refer to it, and its address must
                // hold while the step is moved or copied. The step also holds the node, which the
                // run only refers to.
                const auto run = std::make_shared<Action::Run>(*held);
                return [held, run, step = action.start(*run)](double time) { step(time); };
            }};
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine::act
