#pragma once
// What one reading of the time page means for the PC's clock: leave it, set
// it, or only say it is wrong. The page shows when it was made, somewhere
// within the request's round trip; the middle of that span is the estimate,
// so a long round trip leaves the true time too uncertain to set the clock
// by. A slow page could otherwise move a clock further from the truth than
// it was.

#include <chrono>

#include "net/time_page.h"

namespace horvane {

// The longest round trip whose answer may set the clock: the estimate is
// then at most about a second and a half from the truth.
inline constexpr std::chrono::seconds kLongestRoundTripToSet{2};

enum class ClockVerdict {
    kRight,         // within what the page can tell: nothing to set
    kSet,           // wrong, and the answer is precise enough to set it
    kTooImprecise,  // wrong, but the answer took too long to set it by
};

ClockVerdict JudgeClock(const ClockReading& reading, std::chrono::microseconds roundTrip);

// Why the clock was not set after a kTooImprecise verdict.
inline constexpr char kTooImpreciseReason[] =
    "the time page took more than 2 s to answer, too long to tell the time precisely enough to set the clock";

}  // namespace horvane
