// One time out of several servers': the median of the agreeing majority.
#include "net/agreement.h"

#include <gtest/gtest.h>

#include <vector>

#include "utc_text.h"

namespace horvane::agreement_tests {
namespace {

using namespace std::chrono;

// Every reading is built relative to this true time and this steady-clock moment kAt.
constexpr UtcInstant kTrue = sys_days{2026y / March / 5} + 12h;
constexpr TimeReading::Steady kAt{seconds{5000}};

// A server's reading, `off` from the true time, taken `earlier` before kAt.
TimeReading Reading(milliseconds off, milliseconds precision = 2ms, milliseconds earlier = 0ms) {
    TimeReading r;
    // Taking the reading `earlier` moves both its steady moment and its true time back by the same
    // amount. Projected forward to kAt, it therefore still reads kTrue plus `off`.
    r.at = kAt - earlier;
    r.trueTime = kTrue + off - earlier;
    r.precision = precision;
    // The round trip is always twice the precision, which the second test relies on when it
    // expects 14 ms from a 7 ms precision.
    r.roundTrip = 2 * precision;
    return r;
}

std::string AgreedText(const std::vector<TimeReading>& readings, milliseconds tolerance = 100ms) {
    const std::optional<TimeReading> agreed = AgreedReading(readings, tolerance);
    // trueTimeAt(kAt) carries the agreed reading to the common moment kAt, so results compare even
    // when the readings were taken at different times.
    return agreed ? test_support::UtcText(agreed->trueTimeAt(kAt)) : "none";
}

TEST(AgreedReading, TheMedianOfTheAgreeingMajority) {
    struct Case {
        const char* name;
        std::vector<TimeReading> readings;
        std::string agreed;  // the true time at kAt, or "none"
    };
    auto at = [](microseconds off) { return test_support::UtcText(kTrue + off); };
    // Worked cases. Medians: 1, 3, 4 and 9 ms give 3.5 ms; with the year-off reading outvoted, 1,
    // 2 and 3 ms give 2 ms. The 100 ms tolerance is inclusive: 0 and 100 ms agree at 50 ms, while
    // 101 ms does not. For 0, 70 and 120 ms, the pair {70, 120} spans 50 ms against 70 ms for {0,
    // 70}, so its median of 95 ms wins.
    const Case cases[] = {
        {"nothing", {}, "none"},
        {"one answer alone", {Reading(7ms)}, at(7ms)},
        {"four that agree", {Reading(4ms), Reading(1ms), Reading(9ms), Reading(3ms)}, at(3500us)},
        {"one bad among four",
         {Reading(1ms), Reading(3ms), Reading(-8760h), Reading(2ms)},
         at(2ms)},
        {"a year off alone among three", {Reading(8760h), Reading(10ms), Reading(12ms)}, at(11ms)},
        {"two against two", {Reading(0ms), Reading(5ms), Reading(30s), Reading(30005ms)}, "none"},
        {"two that disagree", {Reading(0ms), Reading(500ms)}, "none"},
        {"three apart", {Reading(0ms), Reading(500ms), Reading(1000ms)}, "none"},
        {"just within 100 ms", {Reading(0ms), Reading(100ms)}, at(50ms)},
        {"just beyond 100 ms", {Reading(0ms), Reading(101ms)}, "none"},
        {"three within 100 ms", {Reading(0ms), Reading(60ms), Reading(90ms)}, at(60ms)},
        {"of two overlapping majorities, the tighter",
         {Reading(0ms), Reading(70ms), Reading(120ms)},
         at(95ms)},
        {"readings taken at different moments", {Reading(5ms, 2ms, 300ms), Reading(5ms)}, at(5ms)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AgreedText(c.readings), c.agreed) << c.name;
    }
}

TEST(AgreedReading, KeepsTheLargestPrecisionAndRoundTripAndCountsTheAgreeing) {
    std::vector<TimeReading> readings = {Reading(1ms, 2ms), Reading(2ms, 7ms), Reading(3ms, 4ms),
                                         Reading(9s, 1ms)};
    // Every reading is authenticated except the second, which sits inside the agreeing majority.
    for (TimeReading& r : readings) r.authenticated = true;
    readings[1].authenticated = false;
    const std::optional<TimeReading> agreed = AgreedReading(readings, 100ms);
    ASSERT_TRUE(agreed);
    // The 9 s reading is outvoted, leaving three agreeing. The widest precision among them is 7
    // ms, giving a 14 ms round trip. One unauthenticated member makes the result unauthenticated.
    EXPECT_EQ(agreed->agreeing, 3);
    EXPECT_EQ(agreed->precision, 7ms);
    EXPECT_EQ(agreed->roundTrip, 14ms);
    EXPECT_FALSE(agreed->authenticated);
    // The outvoted one neither counts nor widens anything.
    readings.erase(readings.begin() + 1);
    // With the 7 ms reading gone, the widest precision left is 4 ms and every agreeing reading is
    // authenticated. The 9 s reading is still outvoted, so it widens nothing.
    const std::optional<TimeReading> rest = AgreedReading(readings, 100ms);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->precision, 4ms);
    EXPECT_TRUE(rest->authenticated);
}

}  // namespace
}  // namespace horvane::agreement_tests
