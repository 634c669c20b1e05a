#pragma once
// A clock that stands still until told to move, so a benchmark can measure a
// tick within the same second (one that finds nothing to change) or one in
// the next second.

#include <chrono>

#include "platform/time_source.h"

namespace horvane::bench {

class SteppingTimeSource final : public TimeSource {
  public:
    std::chrono::sys_seconds nowUtc() const override { return utcStart_ + elapsed_; }
    std::chrono::local_seconds nowLocal() const override { return localStart_ + elapsed_; }
    int millisecondsIntoSecond() const override { return 0; }
    std::chrono::steady_clock::time_point steadyNow() const override { return {}; }
    void addSecond() { ++elapsed_; }

  private:
    // 15:04:05 UTC on 14 October 2009, local time five hours behind.
    static constexpr std::chrono::sys_days kDay{std::chrono::year{2009} / 10 / 14};
    std::chrono::sys_seconds utcStart_ = kDay + std::chrono::hours{15} + std::chrono::minutes{4} +
                                         std::chrono::seconds{5};
    std::chrono::local_seconds localStart_{(utcStart_ - std::chrono::hours{5}).time_since_epoch()};
    std::chrono::seconds elapsed_{0};
};

}  // namespace horvane::bench
