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

    std::chrono::sys_seconds nowUtc() const override {
        return std::chrono::floor<std::chrono::seconds>(at_);
    }
    std::chrono::local_seconds nowLocal() const override {
        return std::chrono::local_seconds{nowUtc().time_since_epoch()};
    }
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
