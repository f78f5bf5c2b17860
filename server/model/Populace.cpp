/*
 * Fills a world with accounts that the server plays for, out of one fixed table. Seeding walks the
 * table and looks each name up. A name that is missing gets a new account, marked in its sections,
 * with a stage, heroes and an arena deck put on top of what any new account has. The mark alone
 * tells such an account from a player's later. All changes stay in the World that was passed in,
 * and last only if its owner commits it.
 */
#include "server/model/Populace.h"

#include "server/model/Inventory.h"

namespace server {
namespace {

constexpr const char* kSeeded = "seeded";
constexpr int kHeroes = 110100010;
constexpr int kClassStep = 1000;
constexpr int kHeroClasses = 7;

// Works out what the table leaves unsaid from the level. Level 42 gives stage 85 and heroes of
// level 40; level 2 gives stage 5 and heroes of level 1, as the heroes never go below 1.
Townsman townsman(const char* name, int level, int heroTier, int heroes, Millis away) {
    return {.name = name,
            .level = level,
            .stage = 1 + level * 2,
            .heroTier = heroTier,
            .heroLevel = std::max(1, level - 2),
            .heroes = heroes,
            .away = away};
}

}  // namespace

// Class 3 and tier 2 give 110100010 + 3000 + 2 = 110103012. Neither argument is checked, so the
// caller keeps both in range.
int heroOfClass(int heroClass, int tier) {
    return kHeroes + heroClass * kClassStep + tier;
}

Account* seedAccount(World& world, const std::string& name, int level, Millis away) {
    // Looked up before anything is made, so that a taken name leaves no nameless account behind.
    // An unfit name is still refused by rename().
    if (world.findAccountByName(name)) return nullptr;
    Account& account = world.createAccount();
    world.rename(account, name);
    account.level = level;
    account.lastLogin = world.now() - away;
    account.sections[kSeeded] = true;
    return &account;
}

bool isSeeded(const Account& account) {
    return account.sections[kSeeded].asBool();
}

// Built at the first call and kept, so the reference stays good. No two names may be alike, even
// in another case, or the second would be answered with the account of the first.
const std::vector<Townsman>& populace() {
    // Levels from a fortnight's newcomer to an old hand, and last seen from minutes to weeks ago.
    static const std::vector<Townsman> all{
        townsman("Alfhild", 42, 6, 7, 20 * kMinute), townsman("Arnbjorn", 37, 5, 7, 3 * kHour),
        townsman("Aslaug", 33, 5, 6, 2 * kDay),      townsman("Bersi", 29, 4, 6, 40 * kMinute),
        townsman("Borghild", 26, 4, 5, 9 * kHour),   townsman("Brynja", 23, 4, 5, 5 * kDay),
        townsman("Dagny", 21, 3, 5, 2 * kMinute),    townsman("Eyvind", 19, 3, 4, 14 * kHour),
        townsman("Finnvard", 17, 3, 4, 3 * kDay),    townsman("Freydis", 15, 3, 4, 50 * kMinute),
        townsman("Gudrun", 14, 2, 4, 6 * kHour),     townsman("Gunnar", 13, 2, 3, 11 * kDay),
        townsman("Halla", 12, 2, 3, 25 * kMinute),   townsman("Hallbjorn", 11, 2, 3, 20 * kHour),
        townsman("Hervor", 10, 2, 3, 4 * kDay),      townsman("Hrafn", 9, 2, 3, 5 * kMinute),
        townsman("Jorunn", 8, 1, 3, 2 * kHour),      townsman("Ketil", 7, 1, 2, 8 * kDay),
        townsman("Kolbrun", 6, 1, 2, 35 * kMinute),  townsman("Leif", 5, 1, 2, 16 * kHour),
        townsman("Liv", 4, 1, 2, 6 * kDay),          townsman("Njal", 3, 1, 1, 12 * kMinute),
        townsman("Oddny", 2, 1, 1, 1 * kHour),       townsman("Orm", 18, 3, 4, 21 * kDay),
        townsman("Ragna", 27, 4, 6, 7 * kHour),      townsman("Runolf", 31, 5, 6, 1 * kDay),
        townsman("Saga", 35, 5, 7, 30 * kMinute),    townsman("Skuli", 16, 3, 4, 13 * kDay),
        townsman("Solveig", 22, 4, 5, 4 * kHour),    townsman("Steinar", 24, 4, 5, 10 * kDay),
        townsman("Svala", 9, 2, 3, 3 * kMinute),     townsman("Thorvald", 39, 6, 7, 5 * kHour),
        townsman("Tove", 6, 1, 2, 2 * kDay),         townsman("Unn", 12, 2, 3, 45 * kMinute),
        townsman("Vigdis", 20, 3, 5, 18 * kHour),    townsman("Yngvar", 45, 6, 7, 1 * kHour),
    };
    return all;
}

std::vector<Account*> seedPopulace(World& world) {
    std::vector<Account*> members;
    for (const Townsman& townsman : populace()) {
        // The name alone decides, so a second run makes nothing new and answers the same accounts.
        if (Account* existing = world.findAccountByName(townsman.name)) {
            members.push_back(existing);
            continue;
        }
        // Not null here, as the name has just been looked up and found free.
        Account& account = *seedAccount(world, townsman.name, townsman.level, townsman.away);
        account.maxStage = townsman.stage;
        account.currentStage = townsman.stage;
        Inventory inventory(world, account);
        Json::Value deck(Json::arrayValue);
        // One hero a class, from class 1 up: three heroes are classes 1, 2 and 3, and more than
        // seven would stop at 7.
        for (int heroClass = 1; heroClass <= std::min(townsman.heroes, kHeroClasses); ++heroClass) {
            for (const Json::Value& entry : inventory.grant(heroOfClass(heroClass, townsman.heroTier))) {
                if (Thing* hero = inventory.find(entry["unique_id"].asString())) {
                    // The level is set on the thing in the inventory itself; the entry that
                    // grant() answered serves only to find it.
                    hero->level = townsman.heroLevel;
                    inventory.select(hero->uniqueId);
                    deck.append(hero->uniqueId);
                }
            }
        }
        // They meet any challenger with the party they march with.
        account.sections["arena_deck"] = deck;
        members.push_back(&account);
    }
    return members;
}

}  // namespace server
