/*
 * Keeps all subscriptions in one list, in the order they were made, and posts by walking a copy of
 * that list on the caller's stack. The entries are shared between list and copy, so both see the
 * same cancelled flag: leaving takes an entry out of the list and marks it, and a delivery under
 * way then skips it.
 */
#include "engine/core/Notifications.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine::notifications {
namespace {

struct Subscription {
    const void* target;
    std::string name;
    Observer observer;
    bool cancelled = false;
};

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

void removeIf(const auto& matches) {
    // Kept to the end: an observer may hold the last reference to a node, whose destructor comes back here.
    Subscriptions removed;
    std::erase_if(immortal<Subscriptions>(), [&](const auto& subscription) {
        if (!matches(*subscription)) return false;
        subscription->cancelled = true;
        removed.push_back(subscription);
        return true;
    });
}

}  // namespace

void observe(const void* target, std::string_view name, Observer observer) {
    auto& all = immortal<Subscriptions>();
    if (std::ranges::any_of(all, [&](const auto& other) { return other->target == target && other->name == name; })) {
        return;
    }
    all.push_back(std::make_shared<Subscription>(target, std::string(name), std::move(observer)));
}

void remove(const void* target, std::string_view name) {
    removeIf([&](const Subscription& entry) { return entry.target == target && entry.name == name; });
}

void removeAll(const void* target) {
    removeIf([&](const Subscription& entry) { return entry.target == target; });
}

void post(std::string_view name, const std::any& payload) {
    // Observers may change the list while it is being delivered to. The copy also keeps an
    // observer alive that removes itself while it runs, and leaves out those that join during the
    // delivery.
    const Subscriptions present = immortal<Subscriptions>();
    for (const auto& subscription : present) {
        if (!subscription->cancelled && subscription->name == name) subscription->observer(payload);
    }
}

}  // namespace engine::notifications
