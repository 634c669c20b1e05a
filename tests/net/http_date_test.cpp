// The Date header in its three forms, and values that are no date at all.
#include "net/http_date.h"

#include <gtest/gtest.h>

namespace horvane::http_date_tests {
namespace {

using namespace std::chrono;

TEST(HttpDate, ReadsTheThreeForms) {
    const sys_seconds expected = sys_days{1994y / November / 6} + 8h + 49min + 37s;
    for (const char* value : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                              "Sun Nov  6 08:49:37 1994"}) {
        EXPECT_EQ(ReadHttpDate(value), expected) << value;
    }
    EXPECT_EQ(ReadHttpDate("Thu, 31 Dec 2026 23:59:59 GMT"),
              sys_days{2026y / December / 31} + 23h + 59min + 59s);
    EXPECT_EQ(ReadHttpDate("Tuesday, 29-Feb-28 00:00:00 GMT"), sys_days{2028y / February / 29});
    EXPECT_EQ(ReadHttpDate("Sat Nov 14 12:00:00 2026"), sys_days{2026y / November / 14} + 12h);
}

TEST(HttpDate, RefusesWhatIsNoDate) {
    for (const char* value : {
             "", "yesterday",
             "Sun, 06 Nov 1994 08:49:37",           // no zone
             "Sun, 06 Nov 1994 08:49:37 UTC",       // only GMT is allowed
             "Sun, 6 Nov 1994 08:49:37 GMT",        // one digit for the day
             "Sun, 06 nov 1994 08:49:37 GMT",       // names are case-sensitive
             "Mon, 06 Nov 1994 08:49:37 GMT",       // the wrong weekday
             "Sun, 31 Nov 1994 08:49:37 GMT",       // no such day
             "Thu, 29 Feb 2029 08:49:37 GMT",       // not a leap year
             "Sun, 06 Nov 1994 24:00:00 GMT",       // no such hour
             "Sun, 06 Nov 1994 08:60:00 GMT",       // no such minute
             "Sat, 31 Dec 2016 23:59:60 GMT",       // a leap second: no clock can be set to it
             "Sun, 06 Nov 1994 08:49:37 GMT ",      // trailing blank
             " Sun, 06 Nov 1994 08:49:37 GMT",      // leading blank
             "Sun, 06 Nov 1994 08:49:37 GMT\r\nX",  // more after the value
             "Sun, 06 Nov 19a4 08:49:37 GMT", "Sun, 06 Nov 1994 8:49:37 GMT",
             "Sun Nov 6 08:49:37 1994",  // asctime pads a one-digit day
         }) {
        EXPECT_FALSE(ReadHttpDate(value)) << value;
    }
}

}  // namespace
}  // namespace horvane::http_date_tests
