// Bounding the true time from Date headers, with a server simulated exactly:
// its clock is the true time, the Date it shows is that cut to the second
// when the request reaches it, half a round trip after it was sent.
#include "net/date_bounds.h"

#include <gtest/gtest.h>

#include "utc_text.h"

namespace horvane::date_bounds_tests {
namespace {

using namespace std::chrono;
using Steady = DateBounds::Steady;

// The true time is the monotonic clock plus this (an odd fraction of a second).
constexpr microseconds kTrueMinusSteady = hours{24 * 365 * 56} + 123'456us;
constexpr Steady kStart{seconds{1000}};

UtcInstant TrueAt(Steady at) {
    return UtcInstant{duration_cast<microseconds>(at.time_since_epoch()) + kTrueMinusSteady};
}

// Asks the simulated server at `sent`; the answer takes `roundTrip`.
void Ask(DateBounds& bounds, Steady sent, microseconds roundTrip) {
    const Steady made = sent + roundTrip / 2;
    bounds.add(sent, sent + roundTrip, floor<seconds>(TrueAt(made)));
}

TEST(DateBounds, OneAnswerBoundsTheTimeToASecondAndTheRoundTrip) {
    DateBounds bounds;
    EXPECT_TRUE(bounds.empty());
    Ask(bounds, kStart, 40ms);
    EXPECT_FALSE(bounds.empty());
    EXPECT_FALSE(bounds.contradictory());
    EXPECT_EQ(bounds.width(), 1040ms);
    EXPECT_LE(abs(bounds.trueTimeAt(kStart) - TrueAt(kStart)), 520ms);
}

TEST(DateBounds, RequestsTimedAcrossTheSecondNarrowTheBoundsToAboutTheRoundTrip) {
    for (microseconds roundTrip : {2ms, 20ms, 80ms}) {
        SCOPED_TRACE(roundTrip.count());
        DateBounds bounds;
        Steady now = kStart;
        Ask(bounds, now, roundTrip);
        int requests = 1;
        while (bounds.width() > 2 * roundTrip + 10ms && requests < 12) {
            const Steady next = bounds.nextRequestAt(now + roundTrip, roundTrip);
            EXPECT_GE(next, now + roundTrip);
            EXPECT_LE(next, now + roundTrip + 1s);
            Ask(bounds, next, roundTrip);
            now = next;
            ++requests;
        }
        EXPECT_FALSE(bounds.contradictory());
        EXPECT_LE(bounds.width(), 2 * roundTrip + 10ms);
        EXPECT_LE(requests, 9);
        // The truth stays within the bounds all along.
        EXPECT_LE(abs(bounds.trueTimeAt(now) - TrueAt(now)), bounds.width() / 2);
    }
}

TEST(DateBounds, AServerWhoseDateJumpsContradictsItself) {
    DateBounds bounds;
    Ask(bounds, kStart, 10ms);
    // Two seconds later its Date shows the same second again.
    const Steady later = kStart + 2s;
    bounds.add(later, later + 10ms, floor<seconds>(TrueAt(kStart + 5ms)));
    EXPECT_TRUE(bounds.contradictory());
}

TEST(DateBounds, TheNextRequestReachesTheServerAsTheNextSecondBegins) {
    DateBounds bounds;
    Ask(bounds, kStart, 0ms);
    // The true time at kStart is ...x.123456 s: the bounds say [x, x+1) s.
    // Their middle puts the next second 0.5 s after kStart.
    const Steady next = bounds.nextRequestAt(kStart, 100ms);
    EXPECT_EQ(duration_cast<microseconds>(next - kStart), 450ms);
}

}  // namespace
}  // namespace horvane::date_bounds_tests
