// Horvane: a desktop world clock. The program's wiring is in run_clock.cpp.
#include "app/program/run_clock.h"
#include "platform/system_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::SystemClockSetter clockSetter;
    return horvane::RunClock(argc, argv, clockSetter);
}
