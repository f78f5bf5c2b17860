/*
 * Posting appends a closure to one list behind a mutex. Running takes the whole list out in one
 * step and calls its closures on the calling thread.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

class Mailbox {
public:
    void put(std::function<void()> task) {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }

    std::vector<std::function<void()>> takeAll() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_tasks, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace

void postToMainThread(std::function<void()> task) {
    immortal<Mailbox>().put(std::move(task));
}

void runPostedTasks() {
    // The lock is released before the first call, so a task may post again; that one waits for the
    // next run.
    for (const auto& task : immortal<Mailbox>().takeAll()) task();
}

}  // namespace engine
