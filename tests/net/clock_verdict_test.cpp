/*
 * Checks which verdict JudgeClock gives for a web page's time of day against a PC clock fixed at
 * noon UTC, given how long the answer took. Each case runs ReadClock on the page time, the PC time
 * and the round trip, then hands the reading and the same round trip to JudgeClock. The cases show
 * a 6 s gap passing as right when half of a 12 s round trip covers it. They also show a 30 s gap
 * being set only up to a 2000 ms round trip, and judged too imprecise from 2001 ms on.
 */
#include "net/clock_verdict.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace horvane {
namespace {

using namespace std::chrono;

// The PC's clock at 12:00:00 UTC on a day; the page shows `page`.
struct VerdictCase {
    const char* name;
    TimeOfDay page;
    milliseconds roundTrip;
    ClockVerdict verdict;
};

// Lets googletest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class JudgeClockTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(JudgeClockTest, SetsOnlyWhenTheAnswerIsPreciseEnough) {
    const VerdictCase& c = GetParam();
    // The same PC time for every case, so each case's page time alone sets the gap, such as 30 s
    // for 12:00:30.
    const UtcInstant pcNow = sys_days{year{2024} / March / 5} + hours{12};
    const ClockReading reading = ReadClock(c.page, pcNow, c.roundTrip);
    EXPECT_EQ(JudgeClock(reading, c.roundTrip), c.verdict);
}

const VerdictCase kCases[] = {
    {"right, fast answer", {12, 0, 0}, 100ms, ClockVerdict::kRight},
    {"right within half of a slow round trip", {11, 59, 54}, 12000ms, ClockVerdict::kRight},
    {"30 s behind, fast answer", {12, 0, 30}, 100ms, ClockVerdict::kSet},
    {"30 s behind, round trip of exactly 2 s", {12, 0, 30}, 2000ms, ClockVerdict::kSet},
    {"30 s behind, round trip just over 2 s", {12, 0, 30}, 2001ms, ClockVerdict::kTooImprecise},
    {"30 s behind, page delayed by 20 s", {12, 0, 30}, 20000ms, ClockVerdict::kTooImprecise},
    {"a minute ahead by the page, round trip of 30 s", {11, 59, 0}, 30000ms, ClockVerdict::kTooImprecise},
};

// googletest accepts only letters, digits and underscores in parameter names, so all other
// characters are dropped: "30 s behind, fast answer" becomes "30sbehindfastanswer".
INSTANTIATE_TEST_SUITE_P(Cases, JudgeClockTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<VerdictCase>& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p) {
                                 // The cast keeps std::isalnum away from negative char values, for
                                 // which its behaviour is undefined.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

}  // namespace
}  // namespace horvane
