// Named notifications, delivered at once to whoever observes the name.
#pragma once

#include <any>
#include <functional>
#include <string_view>

namespace engine::notifications {

/// Receives what was posted; `std::any_cast<std::string>(&payload)` is null when that is something else.
using Observer = std::function<void(const std::any& payload)>;

/// Does nothing when `target` observes `name` already. A target that is a node stops observing when it is cleaned up
/// or destroyed; any other must leave by itself.
void observe(const void* target, std::string_view name, Observer observer);

/// Observers may leave during a delivery, and are then not called.
void remove(const void* target, std::string_view name);
void removeAll(const void* target);

void post(std::string_view name, const std::any& payload = {});

}  // namespace engine::notifications
