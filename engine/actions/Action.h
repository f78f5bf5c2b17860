// An action is a recipe for changing a node over time. It is a plain value: it can be kept, copied and run on many
// nodes at once. The recipes themselves are in Actions.h.
#pragma once

#include <functional>

namespace engine {

class Node;

class Action {
public:
    /// One performance of an action.
    struct Run {
        Node& node;
        bool stopped = false;
    };

    /// Brings the node to where it is `time` seconds in. The last call has exactly the duration.
    using Step = std::function<void(double time)>;
    /// Reads the values to start from when the action's turn comes.
    using Start = std::function<Step(const Run& run)>;

    /// Forgives rounding, so that sixty frames of 1/60 s make a second.
    static constexpr bool hasReached(double time, double moment) { return time + 1e-5 >= moment; }

    /// Does nothing, in no time.
    Action();
    Action(double duration, Start start);

    /// Infinite for an action that repeats for ever.
    double getDuration() const { return m_duration; }
    Step start(const Run& run) const { return m_start(run); }

private:
    double m_duration = 0;
    Start m_start;
};

}  // namespace engine
