#pragma once
// A clock that stands still until told to move, so a benchmark can measure a
// tick within the same second (one that finds nothing to change) or one in
// the next second.

#include "platform/date_time.h"
#include "platform/time_source.h"

namespace horvane::bench {

class SteppingTimeSource final : public TimeSource {
  public:
    DateTime nowUtc() const override { return FromSeconds(utcStart_ + elapsed_); }
    DateTime nowLocal() const override { return FromSeconds(localStart_ + elapsed_); }
    int millisecondsIntoSecond() const override { return 0; }
    std::chrono::steady_clock::time_point steadyNow() const override { return {}; }
    void addSecond() { ++elapsed_; }

  private:
    // 15:04:05 UTC on 14 October 2009, local time five hours behind.
    long long utcStart_ = ToSeconds(MakeDateTime(2009, 10, 14, 15, 4, 5));
    long long localStart_ = ToSeconds(MakeDateTime(2009, 10, 14, 10, 4, 5));
    long long elapsed_ = 0;
};

}  // namespace horvane::bench
