#pragma once
// A clock for tests: it reports exactly the UTC and local instants it was
// last given, so every time-dependent path of the window is exact. Once
// running, it moves on from the instant it was last given at the pace of
// real time, so the window's timers can be watched against it.

#include <chrono>

#include "platform/date_time.h"
#include "platform/time_source.h"

namespace horvane::test_support {

class FakeTimeSource final : public TimeSource {
  public:
    // `msIntoSecond` places the clock within the second that `utc` names.
    void Set(DateTime utc, DateTime local, int msIntoSecond = 0) {
        utc_ = utc;
        local_ = local;
        ms_ = msIntoSecond;
        since_ = std::chrono::steady_clock::now();
    }
    void Run() {
        running_ = true;
        since_ = std::chrono::steady_clock::now();
    }
    DateTime nowUtc() const override { return Advanced(utc_); }
    DateTime nowLocal() const override { return Advanced(local_); }
    int millisecondsIntoSecond() const override { return static_cast<int>(MsFromSet() % 1000); }
    // Stands still like the rest of this clock until it runs: a time check
    // answered meanwhile took no time at all.
    std::chrono::steady_clock::time_point steadyNow() const override {
        return (running_ ? std::chrono::steady_clock::now() : since_) + steadyAhead_;
    }
    // Moves the monotonic clock alone on: what was asked before took that long.
    void AdvanceSteady(std::chrono::milliseconds by) { steadyAhead_ += by; }

  private:
    long long MsFromSet() const {
        if (!running_) return ms_;
        const auto elapsed = std::chrono::steady_clock::now() - since_;
        return ms_ + std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    }
    DateTime Advanced(DateTime at) const {
        const long long seconds = MsFromSet() / 1000;
        return seconds == 0 ? at : FromSeconds(ToSeconds(at) + seconds);
    }

    DateTime utc_ = MakeDateTime(2009, 10, 14, 15, 4, 5);
    DateTime local_ = MakeDateTime(2009, 10, 14, 10, 4, 5);
    int ms_ = 0;
    bool running_ = false;
    std::chrono::milliseconds steadyAhead_{0};
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

}  // namespace horvane::test_support
