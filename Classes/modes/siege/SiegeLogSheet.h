// The sheet of the old base-attack screens (the attack alarm and the battle log), which no lobby loads for them.
#pragma once

#include <string>
#include <string_view>

namespace SiegeLogSheet {

inline constexpr std::string_view kSheet = "ui/ui_siege_log.plist";

/// Loading it again does no harm, and what it draws outlives an unloading.
void load();

/// "+1,200", "-30" or "0".
std::string signedAmount(int amount);

}  // namespace SiegeLogSheet
