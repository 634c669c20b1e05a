// The clock program with a clock setter that records instead of setting (see
// FileRecordingClockSetter). A test build only; the shipped program has no such mode.
#include "app/program/run_clock.h"
#include "file_recording_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::test_support::FileRecordingClockSetter recorder;
    return horvane::RunClock(argc, argv, recorder);
}
