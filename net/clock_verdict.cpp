/*
 * Leaves a right clock alone; otherwise a round trip of at most 2 s allows setting it.
 */
#include "net/clock_verdict.h"

namespace horvane {

ClockVerdict JudgeClock(const ClockReading& reading, std::chrono::microseconds roundTrip) {
    if (reading.clockIsRight) return ClockVerdict::kRight;
    return roundTrip <= kLongestRoundTripToSet ? ClockVerdict::kSet : ClockVerdict::kTooImprecise;
}

}  // namespace horvane
