/*
 * Runs actions, per-frame updates and timers from three lists of the same kind, each with its
 * tasks in the order added and an index of them by target. Cancelling marks a task and drops it
 * from the index, but the task stays in its list until the sweeps at the end of update. A callback
 * may therefore add or cancel tasks, its own included, while the lists are being walked. Tasks
 * with a node stand still while it is paused or not running.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Task {
    const void* target = nullptr;
    Node* node = nullptr;  // Null for a timer that belongs to no scene.
    bool cancelled = false;
};

struct Timer : Task {
    std::string key;
    float interval = 0;
    bool repeats = false;
    Scheduler::Tick tick;
    double waited = 0;  // Towards the next interval.
    // The whole time since the last call, which the tick receives; waited keeps only what counts
    // towards the next one.
    float sinceFired = 0;
};

struct Performance : Task {
    int tag = Node::kNoTag;
    Action action;
    Action::Run run;
    Action::Step step;  // Empty until the first tick.
    double elapsed = 0;
};

void markCancelled(Task& task) {
    task.cancelled = true;
}

// Overload resolution picks this one for performances, so the run that was passed to the action's
// start is flagged as well.
void markCancelled(Performance& performance) {
    performance.cancelled = true;
    performance.run.stopped = true;
}

constexpr auto kAny = [](const Task&) { return true; };

/// Tasks in the order added, which may be added and cancelled while they run.
template <class T>
class TaskList {
public:
    void add(T task) {
        // Each task has its own allocation, so the pointers in the index and the reference to a
        // running task stay valid when a callback adds a task and the vector grows.
        m_inOrder.push_back(std::make_unique<T>(std::move(task)));
        m_byTarget.emplace(m_inOrder.back()->target, m_inOrder.back().get());
    }

    int count(const void* target, const auto& matches) const {
        const auto [begin, end] = m_byTarget.equal_range(target);
        return static_cast<int>(std::count_if(begin, end, [&](const auto& entry) { return matches(*entry.second); }));
    }

    void cancel(const void* target, const auto& matches) {
        auto [entry, end] = m_byTarget.equal_range(target);
        while (entry != end) {
            if (matches(*entry->second)) {
                // The task itself must survive here, since it may be the one whose callback is
                // running.
                markCancelled(*entry->second);
                entry = m_byTarget.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    void cancel(const T& task) {
        // Compares addresses, because one target may have several tasks with the same tag or with
        // no key. A task that was cancelled already is no longer in the index, so nothing happens.
        cancel(task.target, [&](const T& other) { return &other == &task; });
    }

    std::size_t size() const { return m_inOrder.size(); }

    /// Runs those of the first `count` tasks whose node is awake.
    void runFirst(std::size_t count, const auto& run) {
        // Goes by index, since adding a task may reallocate the vector. The count stays within
        // range because only sweep shortens the list.
        for (std::size_t index = 0; index < count; ++index) {
            T& task = *m_inOrder[index];
            if (task.cancelled || (task.node && (!task.node->isRunning() || task.node->isPaused()))) continue;
            const KeepAlive held(task.node);
            run(task);
        }
    }

    void sweep() {
        // Destroyed only once the list is whole again: a callback may hold a node whose destructor comes back here.
        std::vector<std::unique_ptr<T>> dead;
        for (auto& task : m_inOrder) {
            if (task->cancelled) dead.push_back(std::move(task));
        }
        // Moving the dead out left null entries; erasing those keeps the rest in order.
        std::erase(m_inOrder, nullptr);
    }

private:
    std::vector<std::unique_ptr<T>> m_inOrder;
    std::unordered_multimap<const void*, T*> m_byTarget;  // Those that are not cancelled.
};

void advance(TaskList<Performance>& list, Performance& performance, float dt) {
    // The action starts with its first tick, not when it is added, so time that the node spends
    // paused before then is not counted.
    if (!performance.step) performance.step = performance.action.start(performance.run);
    performance.elapsed += dt;
    const double duration = performance.action.getDuration();
    const bool ends = Action::hasReached(performance.elapsed, duration);
    // The last step gets the exact duration, however far the frame overshot: at 0.98 s of 1 s, a
    // tick of 0.05 s passes 1, not 1.03. Cancelling comes after it, as that flags the run as
    // stopped.
    performance.step(ends ? duration : performance.elapsed);
    if (ends) list.cancel(performance);
}

// With an interval of 0.5 s, a timer that has waited 0.6 s fires and carries 0.1 s over. After a
// long frame, at 1.7 s, it fires once and carries 0.5 s instead of 1.2 s, so it fires again on its
// next tick and has then caught up.
void advance(TaskList<Timer>& list, Timer& timer, float dt) {
    timer.waited += dt;
    timer.sinceFired += dt;
    if (!Action::hasReached(timer.waited, timer.interval)) return;
    // What is left over keeps the beat, but a timer faster than the frames builds up no debt.
    timer.waited = std::min<double>(timer.waited - timer.interval, timer.interval);
    // Cancelled before the call, so that inside its own callback a one-shot timer no longer counts
    // as scheduled.
    if (!timer.repeats) list.cancel(timer);
    timer.tick(std::exchange(timer.sinceFired, 0));
}

// The predicate keeps only a view of the key, so it must be used while that text lives. An empty
// key matches nothing: unnamed timers never replace one another, and unschedule cannot reach them,
// but unscheduleAll can.
auto withKey(std::string_view key) {
    return [key](const Timer& timer) { return !key.empty() && timer.key == key; };
}

auto withTag(int tag) {
    return [tag](const Performance& performance) { return performance.tag == tag; };
}

}  // namespace

struct Scheduler::Tasks {
    TaskList<Performance> actions;
    TaskList<Task> updates;
    TaskList<Timer> timers;
};

Scheduler::Scheduler() : m_tasks(std::make_unique<Tasks>()) {}

Scheduler& Scheduler::get() {
    return immortal<Scheduler>();
}

void Scheduler::schedule(const void* target, std::string_view key, float interval, Tick tick) {
    addTimer(target, nullptr, key, interval, true, std::move(tick));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delay, std::function<void()> callback) {
    addTimer(target, nullptr, key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return m_tasks->timers.count(target, withKey(key)) > 0;
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    m_tasks->timers.cancel(target, withKey(key));
}

// The target's actions go on; stopActions ends those.
void Scheduler::unscheduleAll(const void* target) {
    m_tasks->timers.cancel(target, kAny);
    m_tasks->updates.cancel(target, kAny);
}

void Scheduler::update(float seconds) {
    auto& [actions, updates, timers] = *m_tasks;
    const float dt = seconds * m_timeScale;
    const bool timeRuns = m_timeScale > 0;
    // Whatever is added from here on waits for the next frame.
    const std::size_t actionCount = timeRuns ? actions.size() : 0;
    // All three counts are taken before the first callback, so an update that an action adds in
    // this frame waits too, although updates run after actions.
    const std::size_t updateCount = updates.size();
    const std::size_t timerCount = timeRuns ? timers.size() : 0;

    actions.runFirst(actionCount, [&](Performance& performance) { advance(m_tasks->actions, performance, dt); });
    updates.runFirst(updateCount, [&](Task& task) { task.node->update(dt); });
    timers.runFirst(timerCount, [&](Timer& timer) { advance(m_tasks->timers, timer, dt); });

    // Sweeping any earlier would shift the indexes that runFirst walks and destroy tasks that are
    // still running.
    actions.sweep();
    updates.sweep();
    timers.sweep();
}

void Scheduler::addTimer(const void* target, Node* node, std::string_view key, float interval, bool repeats,
                         Tick tick) {
    // The old timer is cancelled rather than changed, so scheduling a key again starts its wait
    // from zero and moves it to the end of the order.
    unschedule(target, key);
    m_tasks->timers.add({{target, node}, std::string(key), interval, repeats, std::move(tick)});
}

void Scheduler::addUpdate(Node& node) {
    // A second entry would update the node twice a frame. Cancelled entries are not counted, so a
    // node can be removed and added again within one frame.
    if (m_tasks->updates.count(&node, kAny) == 0) m_tasks->updates.add({&node, &node});
}

void Scheduler::removeUpdate(const Node& node) {
    m_tasks->updates.cancel(&node, kAny);
}

void Scheduler::addAction(Node& node, const Action& action, int tag) {
    // Actions with the same tag do not replace each other; they run side by side until stopped by
    // that tag.
    m_tasks->actions.add({{&node, &node}, tag, action, {node}});
}

void Scheduler::stopActions(const Node& node) {
    m_tasks->actions.cancel(&node, kAny);
}

void Scheduler::stopActions(const Node& node, int tag) {
    m_tasks->actions.cancel(&node, withTag(tag));
}

int Scheduler::countActions(const Node& node) const {
    return m_tasks->actions.count(&node, kAny);
}

bool Scheduler::hasAction(const Node& node, int tag) const {
    return m_tasks->actions.count(&node, withTag(tag)) > 0;
}

}  // namespace engine
