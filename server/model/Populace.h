// The other chieftains of a world, whom the server plays for: a few dozen who can be found by name, recommended as
// friends, visited and challenged, and the arena's champions and the siege's bases, which are made the same way. None
// of them ever logs in; each stands as it was made, with its first party of heroes and the time it was last seen.
#pragma once

#include <string>
#include <vector>

#include "server/model/World.h"

namespace server {

/// One chieftain of the populace.
struct Townsman {
    std::string name;
    int level = 1;
    int stage = 1;     // The furthest stage.
    int heroTier = 1;  // Of the heroes in the party, one of each class up to `heroes`.
    int heroLevel = 1;
    int heroes = 1;
    Millis away = 0;  // Since the last login.
};

/// Makes an account that the server plays for, named and at that level, seen last `away` ago; null when the name is
/// taken already. It has the starting kit of any new account.
Account* seedAccount(World& world, const std::string& name, int level, Millis away = 0);

/// Whether the server plays for this account.
bool isSeeded(const Account& account);

/// The populace as every world has it, in a fixed order.
const std::vector<Townsman>& populace();

/// Makes the members of the populace that are missing; those that exist are left as they are. Answers them in the
/// order of `populace()`.
std::vector<Account*> seedPopulace(World& world);

/// The hero of a class (1 to 7) and tier (1 to 6).
int heroOfClass(int heroClass, int tier);

}  // namespace server
