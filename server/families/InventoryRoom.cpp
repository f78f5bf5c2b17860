// More room in the item and the unit inventory, for diamonds: one step, or all that remain.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// Sells inventory room in steps, paid in diamonds. One template, extend, serves both inventories:
// an Extension tells it which step counter of the account to raise, which capacity to read back,
// which reply keys to fill and which global rows hold sizes and prices. The limit is checked
// first, then the price is paid, and the reply is built from the raised counter.
struct Extension {
    int Account::*stepsTaken;
    int (Inventory::*capacity)();
    const char* sizeKey;
    const char* stepsKey;
    // Type codes of the global table.
    int baseSize;
    int largestSize;
    int roomPerStep;
    int stepPrice;
};

constexpr Extension kItems{&Account::itemInventoryUnlocks,
                           &Inventory::itemCapacity,
                           "inven_size",
                           "inven_unlock_count",
                           3003,
                           2011,
                           2017,
                           2013};
constexpr Extension kUnits{&Account::unitInventoryUnlocks,
                           &Inventory::unitCapacity,
                           "inven_unit_size",
                           "inven_unit_unlock_count",
                           3004,
                           2012,
                           3005,
                           2015};

/// In single precision, to come to the very price that the game shows.
int priceOfSteps(Tables& tables, const Extension& extension, int first, int last) {
    // The factors are summed first and the fraction is dropped once, at the end. With a value of 5
    // and two factors of 1.5 that makes 15, where cutting each step to 7 would make 14.
    const Json::Value& price = found(tables.findBy("global", "type", extension.stepPrice));
    float factors = 0;
    for (int step = first; step <= last; ++step) {
        factors += static_cast<float>(tables.scale(price["value_cid"].asInt(), step));
    }
    return static_cast<int>(price["value"].asFloat() * factors);
}

template <const Extension& extension>
void extend(Call& call) {
    Tables& tables = call.tables();
    const int room = tables.globalInt(extension.largestSize) - tables.globalInt(extension.baseSize);
    // Whole steps only: 45 places at 10 a step make 4 steps. The max keeps a step size of 0 from
    // dividing by zero.
    const int lastStep = room / std::max(tables.globalInt(extension.roomPerStep), 1);
    int& steps = call.account().*extension.stepsTaken;
    require(steps < lastStep, Error::LimitReached);

    if (call.request["full_unlock"].asBool()) {
        // Priced before the counter moves, since the sum starts at the step after those already
        // taken.
        call.pay(Resource::Diamond, priceOfSteps(tables, extension, steps + 1, lastStep));
        steps = lastStep;
    } else {
        // The increment comes before the lookup, so the price is that of the step being bought:
        // the first purchase pays for step 1.
        call.pay(Resource::Diamond, static_cast<int>(tables.scaledGlobal(extension.stepPrice, ++steps)));
    }
    call.reply[extension.sizeKey] = (call.inventory().*extension.capacity)();
    call.reply[extension.stepsKey] = steps;
}

const Enrolment kInventoryRoom({.rules = {{Command::ShopInvenUnlock, extend<kItems>},
                                          {Command::ShopUnitInvenUnlock, extend<kUnits>}}});

}  // namespace
}  // namespace server
