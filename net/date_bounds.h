#pragma once
// What the Date headers of one site tell of the true time, below the second.
// A header shows the server's clock, cut to the whole second, at some moment
// between our request and its answer. Each answer so bounds the true time on
// the monotonic clock from both sides; the bounds of several answers
// together are as narrow as the narrowest of them. A request timed to reach
// the server just as the next second begins halves the bounds: its header
// shows the old second or the new one, and so tells on which side of that
// moment the true time lies. A few requests bring the bounds down to about
// the round trip.

#include <chrono>
#include <optional>

#include "platform/utc_instant.h"

namespace horvane {

class DateBounds {
  public:
    using Steady = std::chrono::steady_clock::time_point;

    // One answer: a request sent at `sent`, answered at `answered`, with the
    // Date header `date`.
    void add(Steady sent, Steady answered, std::chrono::sys_seconds date);

    bool empty() const { return !low_; }
    // The answers contradict one another: the server's clock jumped, or its
    // Date does not come from its clock.
    bool contradictory() const { return low_ && *low_ > *high_; }
    // The bounds' width; the true time lies within half of it of trueTimeAt.
    std::chrono::microseconds width() const;
    // The middle of the bounds at `when`.
    UtcInstant trueTimeAt(Steady when) const;
    // When to send the next request, at `now` or later, so that it reaches the
    // server (half `roundTrip` after it is sent) at the moment the next second
    // begins by the middle of the bounds.
    Steady nextRequestAt(Steady now, std::chrono::microseconds roundTrip) const;

  private:
    // The true time less the monotonic clock's reading, in microseconds: at
    // least low_, at most high_.
    std::optional<std::chrono::microseconds> low_;
    std::optional<std::chrono::microseconds> high_;
};

}  // namespace horvane
