// The clock program for the soak run: a clock setter that records instead of
// setting (see FileRecordingClockSetter) and a time check every three seconds
// instead of every half hour, so a few minutes of running go through many checks.
#include "app/program/run_clock.h"
#include "file_recording_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::test_support::FileRecordingClockSetter recorder;
    using namespace std::chrono_literals;
    horvane::ClockTimings timings;
    timings.noticeMs = 400;
    timings.timeCheck.firstCheck = 500ms;
    timings.timeCheck.period = 3s;
    return horvane::RunClock(argc, argv, recorder, timings);
}
