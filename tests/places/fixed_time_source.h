#pragma once
// A clock for the places' tests that stands at the instant it was last given,
// to the microsecond.

#include <chrono>

#include "platform/time_source.h"

namespace horvane::test_support {

class FixedTimeSource final : public TimeSource {
  public:
    explicit FixedTimeSource(UtcInstant at) : at_(at) {}
    void Set(UtcInstant at) { at_ = at; }

    DateTime nowUtc() const override {
        using namespace std::chrono;
        constexpr sys_days kDateTimeEpoch = sys_days{year{1899} / December / 30};
        return FromSeconds(floor<seconds>(at_ - kDateTimeEpoch).count());
    }
    DateTime nowLocal() const override { return nowUtc(); }
    int millisecondsIntoSecond() const override {
        using namespace std::chrono;
        return static_cast<int>(floor<milliseconds>(at_.time_since_epoch() % seconds(1)).count());
    }
    UtcInstant nowUtcInstant() const override { return at_; }
    std::chrono::steady_clock::time_point steadyNow() const override {
        return std::chrono::steady_clock::now();
    }

  private:
    UtcInstant at_;
};

}  // namespace horvane::test_support
