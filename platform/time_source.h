#pragma once
// Where the clock reads "now". The window asks this interface so tests can
// drive every time-dependent path with a controllable clock.

#include "date_time.h"
#include "utc_instant.h"

namespace horvane {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual DateTime NowUtc() const = 0;
    virtual DateTime NowLocal() const = 0;
    // The UTC instant now, as finely as the clock tells it; by default the
    // whole second of NowUtc.
    virtual UtcInstant NowUtcInstant() const { return UtcInstantOf(NowUtc()); }
};

// The PC's own clock and time zone.
class SystemTimeSource final : public TimeSource {
public:
    DateTime NowUtc() const override;
    DateTime NowLocal() const override;
    UtcInstant NowUtcInstant() const override;
};

}  // namespace horvane
