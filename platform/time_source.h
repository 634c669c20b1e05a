#pragma once
// Where the clock reads "now". The window and the time check ask this
// interface so tests can drive every time-dependent path with a controllable
// clock. UTC instants are std::chrono system-clock time points, the PC's
// local time a std::chrono local time, both to the whole second for display.

#include <chrono>

#include "platform/utc_instant.h"

namespace horvane {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::chrono::sys_seconds nowUtc() const = 0;
    // The PC's wall clock in its own time zone.
    virtual std::chrono::local_seconds nowLocal() const = 0;
    // How far the clock is into its current second, 0..999 ms; the display
    // tick uses it to wake just after the next second begins.
    virtual int millisecondsIntoSecond() const = 0;
    // The UTC instant now, as finely as the clock tells it; by default the
    // whole second of nowUtc.
    virtual UtcInstant nowUtcInstant() const { return nowUtc(); }
    // The monotonic clock, which no setting of the PC's clock moves: what
    // the time it took for something to happen is measured on.
    virtual std::chrono::steady_clock::time_point steadyNow() const = 0;
};

// The PC's own clock and time zone.
class SystemTimeSource final : public TimeSource {
public:
    std::chrono::sys_seconds nowUtc() const override;
    std::chrono::local_seconds nowLocal() const override;
    int millisecondsIntoSecond() const override;
    UtcInstant nowUtcInstant() const override;
    std::chrono::steady_clock::time_point steadyNow() const override;
};

}  // namespace horvane
