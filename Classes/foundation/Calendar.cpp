/*
 * Cuts a count of milliseconds to whole seconds, takes the days off in the way the kind asks for,
 * and splits what is left into hour, minute and second.
 */
#include "foundation/Calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;

constexpr hours kServerZone{9};

/// Times come from outside; this keeps an absurd one within the years that a date can hold.
seconds wholeSeconds(double milliseconds) {
    // About 28,500 years either side of 1970.
    constexpr double kLimit = 9e11;
    // The clamp would let NaN through, and converting that to an integer is undefined.
    if (std::isnan(milliseconds)) return {};
    return seconds(static_cast<seconds::rep>(std::clamp(milliseconds / 1000, -kLimit, kLimit)));
}

}  // namespace

Calendar::Calendar(Kind kind, double milliseconds) {
    seconds rest = wholeSeconds(milliseconds);
    if (kind == Kind::Date) {
        const sys_seconds moment(rest + kServerZone);
        // Rounds down even before 1970, so the rest is never negative; 0 ms gives 1970-01-01
        // 09:00:00.
        const sys_days midnight = floor<days>(moment);
        const year_month_day date(midnight);
        year = static_cast<int>(date.year());
        month = static_cast<int>(static_cast<unsigned>(date.month()));
        day = static_cast<int>(static_cast<unsigned>(date.day()));
        rest = moment - midnight;
    } else if (kind == Kind::Duration) {
        day = static_cast<int>(rest / days(1));
        rest %= days(1);
    } else {
        return;
    }
    hour = static_cast<int>(rest / 1h);
    minute = static_cast<int>(rest % 1h / 1min);
    second = static_cast<int>(rest % 1min / 1s);
}
