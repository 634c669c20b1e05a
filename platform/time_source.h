#pragma once
// Where the clock reads "now". The window asks this interface so tests can
// drive every time-dependent path with a controllable clock.

#include "date_time.h"

namespace horvane {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual DateTime NowUtc() const = 0;
    virtual DateTime NowLocal() const = 0;
};

// The PC's own clock and time zone.
class SystemTimeSource final : public TimeSource {
public:
    DateTime NowUtc() const override;
    DateTime NowLocal() const override;
};

}  // namespace horvane
