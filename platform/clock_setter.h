#pragma once
// Sets the PC's clock. The time check talks to this interface so that tests
// can record what would be set instead of changing the machine's clock.

#include <functional>
#include <string>

#include "utc_instant.h"

namespace horvane {

class ClockSetter {
  public:
    // The outcome of one change: `set`, or the reason the clock was left alone.
    using Outcome = std::function<void(bool set, const std::string& reason)>;

    virtual ~ClockSetter() = default;
    // Sets the clock to `instant`. `outcome` is called exactly once: before
    // this returns, or later from the event loop when the system first asks
    // the user for a password.
    virtual void changeClockTo(UtcInstant instant, Outcome outcome) = 0;
};

}  // namespace horvane
