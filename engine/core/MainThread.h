// The way back to the main thread from a worker, and to a later frame from the main thread.
#pragma once

#include <functional>

namespace engine {

/// Runs `task` at the start of the next frame, in the order posted, even while the director is paused.
void postToMainThread(std::function<void()> task);

/// Runs what has been posted so far. The director calls it.
void runPostedTasks();

}  // namespace engine
