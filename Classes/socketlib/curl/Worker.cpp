#include "socketlib/curl/Worker.h"

#include <chrono>

namespace vorn::net {
namespace {

constexpr std::chrono::milliseconds kWaitSlice{500};

}  // namespace

void Channel::push(Task task) {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_filled.notify_one();
}

Task Channel::take() {
    std::unique_lock lock(m_mutex);
    while (!m_filled.wait_for(lock, kWaitSlice, [this] { return !m_tasks.empty(); })) {
    }
    Task next = std::move(m_tasks.front());
    m_tasks.pop_front();
    return next;
}

int Channel::size() const {
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_tasks.size());
}

Worker::Worker()
    : m_thread([this] {
          while (!m_stopped) m_channel.take()();
      }) {}

Worker::~Worker() {
    push([this] { m_stopped = true; });
}

}  // namespace vorn::net
