/*
 * Checks three ways of writing a span of time: its full length, the time left and the time since a
 * moment. The test first puts the rows with the patterns into the shared template manager, where
 * the texts are looked up, then runs one table of spans through the three functions. Spans are
 * listed in seconds but passed in milliseconds.
 */
#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "templates/TemplateManager.h"
#include "templates/TextTemplate.h"

TEST(TimeTexts, ShowTheTwoLargestUnits) {
    const std::map<int, std::string> units{{8026, "%ds"},   {8027, "%dm"},  {8028, "%dh"},
                                           {8029, "%dd"},   {8045, "-ago"}, {8111, "%dH-ago"},
                                           {51042, "%dhr"}, {52630, "now"}, {59003, "left"}};
    for (const auto& [id, pattern] : units) {
        TextTemplate row;
        row.id = id;
        row.string = pattern;
        TemplateManager::sharedTemplateManager()->InsertTextTemplate(row);
    }

    struct Case {
        double seconds;
        std::string_view duration;
        std::string_view remaining;
        std::string_view elapsed;
    };
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, of which the two largest units are shown.
    // Elapsed time counts no seconds, so 59 s already reads as 1m.
    const Case cases[]{
        {0, "0s", "0s left", "now"},          {59, "59s", "59s left", "1m-ago"},
        {120, "2m 0s", "2m left", "2m-ago"},  {125, "2m 5s", "2m 5s left", "2m-ago"},
        {3600, "1hr", "1h left", "1h1m-ago"}, {3723, "1hr 2m", "1h 2m left", "1h2m-ago"},
        {86460, "1d", "1d left", "1d-ago"},   {90061, "1d 1hr", "1d 1h left", "1d1H-ago"},
    };
    for (const Case& span : cases) {
        const double milliseconds = span.seconds * 1000;
        EXPECT_EQ(Util::getTimeString(milliseconds), span.duration);
        EXPECT_EQ(UtilString::getRestTime(milliseconds), span.remaining);
        EXPECT_EQ(Util::getLastLoginTimeString(5000 + milliseconds, 5000), span.elapsed);
    }
    EXPECT_EQ(UtilString::getRestTime(0, true), "0s");
}
