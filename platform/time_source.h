#pragma once
// Where the clock reads "now". The window asks this interface so tests can
// drive every time-dependent path with a controllable clock.

#include <chrono>

#include "date_time.h"
#include "utc_instant.h"

namespace horvane {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual DateTime nowUtc() const = 0;
    virtual DateTime nowLocal() const = 0;
    // How far the clock is into its current second, 0..999 ms; the display
    // tick uses it to wake just after the next second begins.
    virtual int millisecondsIntoSecond() const = 0;
    // The UTC instant now, as finely as the clock tells it; by default the
    // whole second of NowUtc.
    virtual UtcInstant nowUtcInstant() const { return UtcInstantOf(nowUtc()); }
    // The monotonic clock, which no setting of the PC's clock moves: what
    // the time it took for something to happen is measured on.
    virtual std::chrono::steady_clock::time_point steadyNow() const = 0;
};

// The PC's own clock and time zone.
class SystemTimeSource final : public TimeSource {
public:
    DateTime nowUtc() const override;
    DateTime nowLocal() const override;
    int millisecondsIntoSecond() const override;
    UtcInstant nowUtcInstant() const override;
    std::chrono::steady_clock::time_point steadyNow() const override;
};

}  // namespace horvane
