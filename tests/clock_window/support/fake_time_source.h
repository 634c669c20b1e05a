#pragma once
// A clock for tests: it reports exactly the UTC and local instants it was
// last given, so every time-dependent path of the window is exact.

#include "platform/date_time.h"
#include "platform/time_source.h"

namespace horvane::test_support {

class FakeTimeSource final : public TimeSource {
  public:
    void Set(DateTime utc, DateTime local) {
        utc_ = utc;
        local_ = local;
    }
    DateTime NowUtc() const override { return utc_; }
    DateTime NowLocal() const override { return local_; }

  private:
    DateTime utc_ = MakeDateTime(2009, 10, 14, 15, 4, 5);
    DateTime local_ = MakeDateTime(2009, 10, 14, 10, 4, 5);
};

}  // namespace horvane::test_support
