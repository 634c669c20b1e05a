// Only the computation of the target moment is tested: no test sets the clock.
#include "platform/system_clock_setter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace horvane {
namespace {

// A zone with summer time, so that moments across a change are covered.
class TodayAtLocalTimeOfDayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
};

std::time_t Local(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST_F(TodayAtLocalTimeOfDayTest, KeepsTodaysDateAndSetsTheTimeOfDay) {
    struct Case {
        const char* name;
        std::time_t now;
        TimeOfDay time;
    };
    const Case cases[] = {
        {"same day, later", Local(2024, 6, 15, 10, 0, 0), {22, 48, 10}},
        {"just before midnight, set just after", Local(2024, 6, 15, 23, 59, 50), {0, 30, 0}},
        {"summer now, winter at the target", Local(2024, 3, 31, 12, 0, 0), {1, 30, 0}},
        {"winter now, summer at the target", Local(2024, 10, 27, 12, 0, 0), {1, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::tm before{};
        localtime_r(&c.now, &before);
        const std::time_t target = TodayAtLocalTimeOfDay(c.now, c.time);
        std::tm after{};
        localtime_r(&target, &after);
        EXPECT_EQ(after.tm_year, before.tm_year);
        EXPECT_EQ(after.tm_mon, before.tm_mon);
        EXPECT_EQ(after.tm_mday, before.tm_mday);
        EXPECT_EQ(after.tm_hour, c.time.hour);
        EXPECT_EQ(after.tm_min, c.time.minute);
        EXPECT_EQ(after.tm_sec, c.time.second);
    }
}

}  // namespace
}  // namespace horvane
