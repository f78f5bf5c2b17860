// The named notifications that reply handlers post.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "foundation/vocabulary/Command.h"

/// A request was refused, or answered without the data that it needs, and no refresh code will follow. The payload is
/// its `Command`. The network-in-use flag is already clear; a screen that waits observes this to stop waiting, most
/// simply through `onRefusal`.
inline constexpr std::string_view kRequestRefused = "RequestRefused";

/// Posts `kRequestRefused` for the command, and tells those that wait on it through `onRefusal`.
void announceRefusal(Command command);

/// The undo of a screen that waits on a reply: from now on, and for as long as `screen` lives (a node stops observing
/// when it is cleaned up), `undo` runs each time a request of `command` is refused, answered without the data that its
/// handler needs, or dropped. A screen registers it once for each command that it sends and waits on, beside the
/// request; a second registration of the same screen and command keeps the first.
///
///     onRefusal(this, {Command::TempleSweep, Command::TempleRecharge}, [this] { setMenusEnabled(true); });
void onRefusal(const void* screen, Command command, std::function<void()> undo);
void onRefusal(const void* screen, std::initializer_list<Command> commands, const std::function<void()>& undo);

/// An adventure reward was paid and the steps stored. The payload is a `bool`: whether an acquired-goods popup was
/// asked for, whose closing will follow.
inline constexpr std::string_view kAdventureRewarded = "AdventureRewarded";

// The payload of these is the reply's data as a `std::string`, or empty when there is none to read.
inline constexpr std::string_view kResponseMailReward = "ResponseMailReward";
inline constexpr std::string_view kResponseFriendList = "ResponseFriendList";
