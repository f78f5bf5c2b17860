// A time in milliseconds, split into the parts of a date or of a duration.
#pragma once

struct Calendar {
    enum class Kind {
        Date = 0,      // As the game servers see it: UTC+9, without daylight saving.
        Duration = 1,  // Year and month stay 0.
    };

    Calendar() = default;
    Calendar(Kind kind, double milliseconds);

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
