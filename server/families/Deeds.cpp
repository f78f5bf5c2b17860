// Counts the deeds that goals reward, from the commands that do them. A command that is turned down counts nothing,
// since its transaction is undone.
#include <array>

#include "server/Family.h"
#include "server/model/Deeds.h"
#include "server/model/Inventory.h"

namespace server {
namespace {

int once(Call&) {
    return 1;
}

int ifWon(Call& call) {
    return call.request["is_win"].asBool() ? 1 : 0;
}

int heroesGained(Call& call) {
    int heroes = 0;
    for (const Json::Value& entry : call.reply["rewards"]) heroes += entry["type"] == static_cast<int>(Category::Unit);
    return heroes;
}

struct Counting {
    Command command;
    Deed deed;
    int (*times)(Call&);
};

constexpr std::array kCountings{
    Counting{Command::EnterGameInfo, Deed::EnterGame, once},
    Counting{Command::SingleResult, Deed::StageWon, ifWon},
    Counting{Command::ShopGacha, Deed::HeroSummoned, heroesGained},
    Counting{Command::UnitEnchant, Deed::HeroEnchanted, once},
    Counting{Command::ItemEnchant, Deed::ItemEnchanted, once},
    Counting{Command::UnitUpgrade, Deed::HeroPromoted, once},
    Counting{Command::Manufacture, Deed::ItemMade, once},
};

void count(Call& call) {
    for (const Counting& counting : kCountings) {
        if (counting.command == call.command) recordDeed(call, counting.deed, counting.times(call));
    }
}

const Enrolment kDeeds({.afterCommand = count});

}  // namespace
}  // namespace server
