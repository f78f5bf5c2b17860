// The duration texts of Util and UtilString, which share their units.
#include "foundation/Calendar.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"

namespace {

constexpr TextId kDaysLeft{7620};
constexpr TextId kSeconds{8026};
constexpr TextId kMinutes{8027};
constexpr TextId kHours{8028};
constexpr TextId kDays{8029};
constexpr TextId kAgo{8045};
constexpr TextId kHoursAgo{8111};
constexpr TextId kDurationHours{51042};
constexpr TextId kJustNow{52630};
constexpr TextId kRemaining{59003};

// Reads the number as a length of time and not as a date.
Calendar split(double milliseconds) {
    return {Calendar::Kind::Duration, milliseconds};
}

/// The larger unit, and the smaller one unless there is none of it.
std::string twoUnits(TextId largeUnit, int large, TextId smallUnit, int small) {
    std::string text = formatText(largeUnit, large);
    // Two days and 0 hours give the days alone, with no trailing space.
    if (small != 0) text += " " + formatText(smallUnit, small);
    return text;
}

// The first unit that is not zero leads, and only the next one down may follow: 1 day, 0 hours and
// 30 minutes reads as 1 day. The hour text is passed in because the callers word it differently.
std::string largestUnits(const Calendar& span, TextId hours) {
    if (span.day >= 1) return twoUnits(kDays, span.day, hours, span.hour);
    if (span.hour >= 1) return twoUnits(hours, span.hour, kMinutes, span.minute);
    if (span.minute >= 1) return twoUnits(kMinutes, span.minute, kSeconds, span.second);
    return formatText(kSeconds, span.second);
}

}  // namespace

std::string Util::getTimeString(double milliseconds) {
    const Calendar span = split(milliseconds);
    // A running count of minutes always shows its seconds, zero too.
    if (span.day < 1 && span.hour < 1 && span.minute >= 1) {
        // 120,000 ms reads as 2 minutes 0 seconds, where largestUnits would leave the seconds out.
        return formatText(kMinutes, span.minute) + " " + formatText(kSeconds, span.second);
    }
    return largestUnits(span, kDurationHours);
}

std::string Util::getLastPlayTimeString(double now, double then) {
    // Also covers a `then` that lies ahead of `now`, as when two clocks disagree; the span below
    // is therefore positive.
    if (now <= then) return formatText(kJustNow);

    const Calendar span = split(now - then);
    if (span.day >= 1) {
        // The parts are joined without spaces. The kHoursAgo text closes the sentence by itself,
        // so kAgo follows only when there are no hours.
        return formatText(kDays, span.day) + (span.hour >= 1 ? formatText(kHoursAgo, span.hour) : formatText(kAgo));
    }
    const std::string hours = span.hour >= 1 ? formatText(kHours, span.hour) : "";
    // The minutes never read 0: 20 seconds ago gives 1 minute.
    return hours + formatText(kMinutes, std::max(span.minute, 1)) + formatText(kAgo);
}

std::string Util::getLastLoginTimeString(double now, double then) {
    return getLastPlayTimeString(now, then);
}

std::string Util::getDdayString(double milliseconds) {
    // Cut down to whole days, so 47 hours give 1.
    return formatText(kDays, split(milliseconds).day);
}

std::string UtilString::getRestTime(double milliseconds, bool noSuffix) {
    const std::string text = largestUnits(split(milliseconds), kHours);
    // The suffix is added unless the caller asks to go without it.
    return noSuffix ? text : text + " " + formatText(kRemaining);
}

std::string UtilString::getRemainDay(double milliseconds) {
    const int days = split(milliseconds).day;
    // Under one full day the result is empty, and the caller has no text to show.
    return days >= 1 ? formatText(kDaysLeft, days) : "";
}
