// The named notifications that reply handlers post.
#pragma once

#include <string_view>

/// A request was refused, or answered without the data that it needs, and no refresh code will follow. The payload is
/// its `Command`. The network-in-use flag is already clear; a screen that waits observes this to stop waiting.
inline constexpr std::string_view kRequestRefused = "RequestRefused";

/// An adventure reward was paid and the steps stored. The payload is a `bool`: whether an acquired-goods popup was
/// asked for, whose closing will follow.
inline constexpr std::string_view kAdventureRewarded = "AdventureRewarded";

// The payload of these is the reply's data as a `std::string`, or empty when there is none to read.
inline constexpr std::string_view kResponseMailReward = "ResponseMailReward";
inline constexpr std::string_view kResponseFriendList = "ResponseFriendList";
