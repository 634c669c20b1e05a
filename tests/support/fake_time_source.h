#pragma once
// A clock for tests: it reports exactly the UTC and local instants it was
// last given, so every time-dependent path of the window is exact. Once
// running, it moves on from the instant it was last given at the pace of
// real time, so the window's timers can be watched against it.

#include <chrono>

#include "platform/time_source.h"

namespace horvane::test_support {

// A UTC instant, and a local time, of a civil date and time.
inline std::chrono::sys_seconds UtcAt(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    using namespace std::chrono;
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}
inline std::chrono::local_seconds LocalAt(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return std::chrono::local_seconds{UtcAt(y, mo, d, h, mi, s).time_since_epoch()};
}
// The PC's local time on a PC whose zone is `offset` from UTC at `utc`.
inline std::chrono::local_seconds LocalOf(std::chrono::sys_seconds utc,
                                          std::chrono::minutes offset = {}) {
    return std::chrono::local_seconds{utc.time_since_epoch()} + offset;
}

class FakeTimeSource final : public TimeSource {
  public:
    // `msIntoSecond` places the clock within the second that `utc` names.
    void Set(std::chrono::sys_seconds utc, std::chrono::local_seconds local, int msIntoSecond = 0) {
        utc_ = utc;
        local_ = local;
        ms_ = msIntoSecond;
        since_ = std::chrono::steady_clock::now();
    }
    void Run() {
        running_ = true;
        since_ = std::chrono::steady_clock::now();
    }
    std::chrono::sys_seconds nowUtc() const override { return utc_ + Elapsed(); }
    std::chrono::local_seconds nowLocal() const override { return local_ + Elapsed(); }
    int millisecondsIntoSecond() const override { return static_cast<int>(MsFromSet() % 1000); }
    // To the millisecond.
    UtcInstant nowUtcInstant() const override {
        return utc_ + std::chrono::milliseconds{MsFromSet()};
    }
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
    std::chrono::seconds Elapsed() const { return std::chrono::seconds{MsFromSet() / 1000}; }

    std::chrono::sys_seconds utc_ = UtcAt(2009, 10, 14, 15, 4, 5);
    std::chrono::local_seconds local_ = LocalAt(2009, 10, 14, 10, 4, 5);
    int ms_ = 0;
    bool running_ = false;
    std::chrono::milliseconds steadyAhead_{0};
    std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

}  // namespace horvane::test_support
