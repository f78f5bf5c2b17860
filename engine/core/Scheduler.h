// Everything that runs on the frame clock: actions first, then per-frame updates, then timers. Nodes have shorthands
// for all of it; call the scheduler itself for the time scale, and for timers that belong to no scene.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Action;
class Node;

class Scheduler {
public:
    /// Receives the seconds since it was scheduled or last fired.
    using Tick = std::function<void(float elapsed)>;

    static Scheduler& get();

    /// At 0, updates still come, with 0 s, while actions and timers stand still.
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    /// Fires every `interval` seconds, at most once a frame, whether or not `target` is in a scene. The target is any
    /// address to cancel by. A timer replaces the target's timer of the same key, unless the key is empty.
    void schedule(const void* target, std::string_view key, float interval, Tick tick);
    void scheduleOnce(const void* target, std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(const void* target, std::string_view key) const;
    void unschedule(const void* target, std::string_view key);
    /// Cancels the target's timers and its per-frame update.
    void unscheduleAll(const void* target);

    /// Moves everything on by `seconds` times the time scale. The director calls it.
    void update(float seconds);

private:
    friend class Node;
    struct Tasks;

    template <class T>
    friend T& immortal();
    Scheduler();

    void addTimer(const void* target, Node* node, std::string_view key, float interval, bool repeats, Tick tick);
    void addUpdate(Node& node);
    void removeUpdate(const Node& node);
    void addAction(Node& node, const Action& action, int tag);
    void stopActions(const Node& node);
    void stopActions(const Node& node, int tag);
    int countActions(const Node& node) const;
    bool hasAction(const Node& node, int tag) const;

    float m_timeScale = 1;
    std::unique_ptr<Tasks> m_tasks;
};

}  // namespace engine
