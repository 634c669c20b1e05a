#pragma once
// The PC's own clock. Setting it needs the right to change the system time
// (CAP_SYS_TIME on Linux, the system-time privilege on Windows); without it
// the call fails and says so.

#include <ctime>

#include "clock_setter.h"

namespace horvane {

class SystemClockSetter final : public ClockSetter {
  public:
    bool ChangeLocalTimeOfDay(const TimeOfDay& time, std::string* error) override;
};

// The moment whose local time of day is `time` on the local date of `now`, or
// -1 when that moment cannot be represented. The local zone's rules decide
// whether it falls in summer time.
std::time_t TodayAtLocalTimeOfDay(std::time_t now, const TimeOfDay& time);

}  // namespace horvane
