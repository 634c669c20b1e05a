#pragma once
// The clock program from its command line to its end.

#include "app/program/clock_program.h"

namespace horvane {

class ClockSetter;

// Reads the command line; unless it only asks for help or the version, makes
// sure no other clock of this user runs, then runs the clock until its window
// closes or a termination signal ends it. Returns the exit code. Test builds
// shorten the timings and reach the network their own way.
int RunClock(int argc, char* argv[], ClockSetter& clockSetter, ClockTimings timings = {},
             TimeCheckNetwork network = {});

}  // namespace horvane
