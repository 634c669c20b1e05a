/*
 * Checks time-of-day helpers. TimeOfDayOf takes the hour, minute and second of an instant,
 * wrapping across midnight in either direction and dropping parts of a second. TimeText writes a
 * time in each TimeStyle. ParseTimeOfDay accepts only H:MM:SS or HH:MM:SS within range, returns
 * whether it succeeded, and fills its out-parameter on success.
 */
#include "platform/time_of_day.h"

#include <gtest/gtest.h>

#include <chrono>

namespace horvane {
namespace {

using namespace std::chrono;

// A fixed day; only the time added to it matters to these tests.
sys_seconds At(int h, int m, int s) {
    return sys_days{year{2009} / 10 / 14} + hours{h} + minutes{m} + seconds{s};
}

TEST(TimeOfDay, OfAnInstantWrapsAroundMidnightBothWays) {
    EXPECT_EQ(TimeOfDayOf(At(23, 30, 0) + minutes{60}), (TimeOfDay{0, 30, 0}));
    // One o'clock minus 300 minutes goes back past midnight, to 20:00 on the day before.
    EXPECT_EQ(TimeOfDayOf(At(1, 0, 0) - minutes{300}), (TimeOfDay{20, 0, 0}));
    EXPECT_EQ(TimeOfDayOf(At(0, 0, 0) + minutes{570}), (TimeOfDay{9, 30, 0}));
    // A local_seconds instant gives the same time of day as a sys_seconds instant with the same
    // count.
    EXPECT_EQ(TimeOfDayOf(local_seconds{At(17, 4, 5).time_since_epoch()}), (TimeOfDay{17, 4, 5}));
    // Before 1970 too.
    EXPECT_EQ(TimeOfDayOf(sys_days{year{1899} / 12 / 29} + hours{23} + minutes{30}),
              (TimeOfDay{23, 30, 0}));
    // Parts of a second are dropped, not rounded.
    EXPECT_EQ(TimeOfDayOf(At(7, 8, 59) + milliseconds{999}), (TimeOfDay{7, 8, 59}));
}

TEST(TimeOfDay, TextInEachStyle) {
    struct Case {
        TimeOfDay time;
        TimeStyle style;
        const char* expected;
    };
    // In Hours12, midnight and noon both show as 12, and other hours have no leading zero, as in
    // 1:05:00.
    const Case cases[] = {
        {{0, 5, 0}, TimeStyle::Hours12, "12:05:00"},
        {{13, 5, 0}, TimeStyle::Hours12, "1:05:00"},
        {{12, 0, 0}, TimeStyle::Hours12, "12:00:00"},
        {{9, 4, 5}, TimeStyle::Hours24Unpadded, "9:04:05"},
        {{9, 4, 5}, TimeStyle::Hours24, "09:04:05"},
        {{23, 59, 59}, TimeStyle::Hours24, "23:59:59"},
        {{7, 8, 59}, TimeStyle::HoursMinutes, "07:08"},  // seconds dropped, not rounded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeText(c.time, c.style), c.expected) << c.expected;
    }
}

TEST(TimeOfDay, StrictReading) {
    struct Case { const char* text; bool ok; TimeOfDay t; };
    const Case cases[] = {
        {"03:48:10", true, {3, 48, 10}},
        {"3:48:10", true, {3, 48, 10}},
        {"23:59:59", true, {23, 59, 59}},
        {"00:00:00", true, {0, 0, 0}},
        {"24:00:00", false, {}},
        {"12:60:00", false, {}},
        {"12:00:60", false, {}},
        {"12:00", false, {}},
        {"12-10-09", false, {}},
        {"2009-10-1", false, {}},
        {" 12:00:00", false, {}},
        {"12:00:00x", false, {}},
        {"", false, {}},
        {"1:2:3", false, {}},
    };
    for (const auto& c : cases) {
        // The parsed time is checked only on success; what t holds after a refusal is not checked.
        TimeOfDay t;
        EXPECT_EQ(ParseTimeOfDay(c.text, t), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(t, c.t) << c.text;
        }
    }
}

}  // namespace
}  // namespace horvane
