// The right to use the developer console. No account has it at first, and no command grants it.
#pragma once

#include "server/model/Account.h"

namespace server {

inline constexpr const char* kCheatRight = "enable_cheat";

inline bool mayCheat(const Account& account) {
    return account.sections[kCheatRight].asBool();
}

inline void allowCheats(Account& account, bool allowed = true) {
    account.sections[kCheatRight] = allowed;
}

}  // namespace server
