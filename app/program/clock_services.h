#pragma once
// The real surroundings of the clock window: the system clock, the user's
// settings store and the single-instance lock.

#include "clock_window/clock_window.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/time_source.h"

namespace horvane {

class ClockServices {
public:
    ClockServices();
    Form1Services ForForm1();

private:
    SystemTimeSource time_;
    SettingsStore settings_;
    SingleInstanceGuard instance_;
};

}  // namespace horvane
