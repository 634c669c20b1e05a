// Working hours: the stored times and whether a local time lies in them.
#include "zones/working_hours.h"

#include <gtest/gtest.h>

#include "tests/lang/qstring_printer.h"

namespace horvane {
namespace {

using namespace std::chrono;

// TimeOfDayFromText accepts H:MM or HH:MM between blanks, with exactly two minute digits below 60,
// from 00:00 up to 24:00 inclusive. Every other text gives no value.
TEST(WorkingHours, StoredTimesOfDay) {
    struct Case {
        const char* text;
        int minutes;  // -1: no time of day
    };
    const Case cases[] = {
        {"09:00", 540}, {"9:00", 540},  {" 18:30 ", 1110}, {"00:00", 0},   {"23:59", 1439},
        {"24:00", 1440}, {"24:01", -1}, {"25:00", -1},     {"12:60", -1},  {"12", -1},
        {"12:5", -1},    {"12:005", -1}, {"123:00", -1},   {":30", -1},    {"-1:00", -1},
        {"1a:00", -1},   {"", -1},       {"12.30", -1},
    };
    for (const Case& c : cases) {
        const auto time = TimeOfDayFromText(QString::fromUtf8(c.text));
        if (c.minutes < 0) {
            EXPECT_FALSE(time) << c.text;
        } else {
            EXPECT_EQ(time, minutes(c.minutes)) << c.text;
        }
    }
    // The hour is zero-padded to two digits, so 540 minutes prints as 09:00.
    EXPECT_EQ(TimeOfDayText(minutes(540)), "09:00");
    EXPECT_EQ(TimeOfDayText(minutes(1110)), "18:30");
}

TEST(WorkingHours, FromTheSettingsWithTheirDefaults) {
    // Each field that is empty or cannot be read falls back to its own default, 09:00 for the
    // start and 18:00 for the end. A start after the end is kept, as a night shift.
    EXPECT_EQ(WorkingHoursFromSettings(u"", u""), (WorkingHours{9h, 18h}));
    EXPECT_EQ(WorkingHoursFromSettings(u"08:30", u"17:00"), (WorkingHours{510min, 17h}));
    EXPECT_EQ(WorkingHoursFromSettings(u"early", u"16:00"), (WorkingHours{9h, 16h}));
    EXPECT_EQ(WorkingHoursFromSettings(u"22:00", u"06:00"), (WorkingHours{22h, 6h}));
}

TEST(WorkingHours, WeekdaysBetweenStartAndEnd) {
    // 2026-01-12 is a Monday.
    const local_days monday{2026y / January / 12};
    const local_days friday = monday + days(4);
    const local_days saturday = monday + days(5);
    const local_days sunday = monday + days(6);
    struct Case {
        local_seconds at;
        WorkingHours hours;
        bool working;
    };
    const WorkingHours office;  // 09:00 to 18:00
    const WorkingHours night{22h, 6h};
    // The start is inclusive and the end exclusive, so 17:59:59 counts and 18:00 does not. A night
    // shift's small hours belong to the day before: Monday 01:00 is Sunday's shift and not working
    // time, Saturday 03:00 is Friday's shift and working time. An end of 24:00 covers up to
    // midnight.
    const Case cases[] = {
        {monday + 9h, office, true},
        {monday + 8h + 59min + 59s, office, false},
        {monday + 17h + 59min + 59s, office, true},
        {monday + 18h, office, false},
        {friday + 12h, office, true},
        {saturday + 12h, office, false},
        {sunday + 12h, office, false},
        {monday + 0h, office, false},
        // Night shifts belong to the weekday they start on.
        {monday + 23h, night, true},
        {monday + 1h, night, false},  // Sunday night's small hours
        {monday + days(1) + 5h + 59min, night, true},
        {monday + days(1) + 6h, night, false},
        {friday + 23h, night, true},
        {saturday + 3h, night, true},
        {saturday + 23h, night, false},
        // Until midnight.
        {friday + 23h + 59min, WorkingHours{20h, 24h}, true},
        {saturday + 0h, WorkingHours{20h, 24h}, false},
        // Hours that start where they end are none.
        {monday + 12h, WorkingHours{12h, 12h}, false},
    };
    for (const Case& c : cases) {
        // A failure prints the instant in seconds and the hours as counts of their own units.
        EXPECT_EQ(IsWorkingTime(c.at, c.hours), c.working)
            << c.at.time_since_epoch().count() << " from " << c.hours.start.count() << " to "
            << c.hours.end.count();
    }
}

}  // namespace
}  // namespace horvane
