/*
 * Counts deeds in the account's sections, once in total and once for today, under the deed's
 * number. Deeds that can be read from the account's state are never stored: each public function
 * asks measure first and turns to the counts only when that answers -1.
 */
#include "server/model/Deeds.h"

#include <string>

namespace server {
namespace {

constexpr const char* kDeeds = "deeds";
constexpr const char* kDeedsToday = "deeds_today";

std::string keyOf(Deed deed) {
    return std::to_string(static_cast<int>(deed));
}

/// Answers -1 for a deed that is counted.
int measure(Call& call, Deed deed) {
    const Account& account = call.account();
    switch (deed) {
        case Deed::PlayerLevel: return account.level;
        case Deed::StagesCleared: {
            int cleared = 0;
            // The comparison adds 0 or 1, so stages with 3, 0 and 1 stars give 2.
            for (const auto& [stage, stars] : account.stars) cleared += stars > 0;
            return cleared;
        }
        default: return -1;
    }
}

}  // namespace

void recordDeed(Call& call, Deed deed, int times) {
    if (times <= 0 || measure(call, deed) >= 0) return;
    // A first deed finds null here, which asInt reads as 0.
    Json::Value& total = call.account().sections[kDeeds][keyOf(deed)];
    total = total.asInt() + times;
    Json::Value& today = call.today(kDeedsToday)[keyOf(deed)];
    today = today.asInt() + times;
}

int deedsDone(Call& call, Deed deed) {
    if (const int measured = measure(call, deed); measured >= 0) return measured;
    return call.account().sections[kDeeds][keyOf(deed)].asInt();
}

int deedsDoneToday(Call& call, Deed deed) {
    if (const int measured = measure(call, deed); measured >= 0) return measured;
    return call.today(kDeedsToday)[keyOf(deed)].asInt();
}

}  // namespace server
