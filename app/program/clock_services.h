#pragma once
// The real surroundings of the clock window: the system clock, the user's
// settings store and message boxes. Only the clock setter is handed in, so a
// test build can record instead of setting.

#include "clock_window/clock_window.h"
#include "platform/clock_setter.h"
#include "platform/settings_store.h"
#include "platform/time_source.h"

namespace horvane {

class ClockServices {
public:
    ClockServices(ClockSetter& clockSetter, TimeCheckIntervals intervals);
    ClockWindowServices forClockWindow();

private:
    ClockSetter& clockSetter_;
    TimeCheckIntervals intervals_;
    SystemTimeSource time_;
    SettingsStore settings_;
};

// Runs the clock program: takes the single-instance lock (a second start
// brings the running clock back instead), creates the clock window, loads it
// and runs the event loop until the last window closes. Returns the exit code.
int RunClock(int argc, char* argv[], ClockSetter& clockSetter,
             TimeCheckIntervals intervals = TimeCheckIntervals{});

}  // namespace horvane
