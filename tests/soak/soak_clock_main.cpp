// The clock program for the soak run: a clock setter that records instead of
// setting (see FileRecordingClockSetter) and a time check every three seconds
// instead of every half hour, so a few minutes of running go through many checks.
#include "app/program/clock_services.h"
#include "file_recording_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::test_support::FileRecordingClockSetter recorder;
    horvane::TimeCheckIntervals intervals;
    intervals.noticeMs = 400;
    intervals.minuteMs = 100;  // the 30th tick starts a check
    intervals.firstCheckMs = 500;
    return horvane::RunClock(argc, argv, recorder, intervals);
}
