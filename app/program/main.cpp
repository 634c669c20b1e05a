// Horvane: a desktop world clock. The program is its clock window; start-up
// logic lives in that window's load handler.
#include "app/program/clock_services.h"
#include "platform/system_clock_setter.h"

int main(int argc, char* argv[]) {
    horvane::SystemClockSetter clockSetter;
    return horvane::RunClock(argc, argv, clockSetter);
}
