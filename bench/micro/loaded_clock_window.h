#pragma once
// A loaded clock window for benchmarks: settings in a temporary folder, a
// clock that only moves on request, and no message boxes. Nothing here runs
// the event loop, so no timer of the window fires on its own.

#include <QTemporaryDir>
#include <memory>

#include "bench/micro/stepping_time_source.h"
#include "clock_window/clock_window.h"
#include "platform/settings_store.h"

namespace horvane::bench {

class LoadedClockWindow {
  public:
    // `zoneRules` is stored as the "Zones", "Rules" setting before the load.
    explicit LoadedClockWindow(const char* zoneRules = "system");
    LoadedClockWindow(const LoadedClockWindow&) = delete;
    LoadedClockWindow& operator=(const LoadedClockWindow&) = delete;

    ClockWindow& clockWindow() { return *clockWindow_; }
    SteppingTimeSource& clock() { return clock_; }

  private:
    // Declared first so that it outlives the store and the window.
    QTemporaryDir settingsFolder_;
    SteppingTimeSource clock_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<ClockWindow> clockWindow_;
};

}  // namespace horvane::bench
