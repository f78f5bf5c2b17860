#include "net/commands/ReplyNotifications.h"

#include <fmt/format.h>

#include "engine/core/Notifications.h"

using namespace engine;

namespace {

/// Each command has a name of its own beside the common one, so that a screen can wait on several at once: the
/// notifications keep one observer for each screen and name.
std::string refusalOf(Command command) {
    return fmt::format("{}:{}", kRequestRefused, static_cast<int>(command));
}

}  // namespace

void announceRefusal(Command command) {
    notifications::post(kRequestRefused, command);
    notifications::post(refusalOf(command), command);
}

void onRefusal(const void* screen, Command command, std::function<void()> undo) {
    notifications::observe(screen, refusalOf(command), [undo = std::move(undo)](const std::any&) { undo(); });
}

void onRefusal(const void* screen, std::initializer_list<Command> commands, const std::function<void()>& undo) {
    for (const Command command : commands) onRefusal(screen, command, undo);
}
