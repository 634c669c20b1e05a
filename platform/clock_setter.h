#pragma once
// Sets the PC's clock. The time check talks to this interface so that tests
// can record what would be set instead of changing the machine's clock.

#include <string>

#include "date_time.h"

namespace horvane {

class ClockSetter {
  public:
    virtual ~ClockSetter() = default;
    // Sets the local time of day to `time`, keeping today's local date.
    // Returns false, with a reason in `error` when given, if the clock was not set.
    virtual bool ChangeLocalTimeOfDay(const TimeOfDay& time, std::string* error) = 0;
};

}  // namespace horvane
