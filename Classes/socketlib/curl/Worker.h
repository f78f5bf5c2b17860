// A thread that runs the tasks given to it one at a time, in order. It finishes them before it is destroyed.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vorn::net {

using Task = std::function<void()>;

class Channel {
public:
    void push(Task task);
    /// Waits for one.
    Task take();
    int size() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_filled;
    std::deque<Task> m_tasks;
};

class Worker {
public:
    Worker();
    ~Worker();

    void push(Task task) { m_channel.push(std::move(task)); }
    /// The tasks that have not begun.
    int remainCount() const { return m_channel.size(); }

private:
    bool m_stopped = false;  // The thread's own.
    Channel m_channel;
    std::jthread m_thread;
};

}  // namespace vorn::net
