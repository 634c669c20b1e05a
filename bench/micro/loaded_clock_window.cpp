/*
 * Points the user scope of both QSettings formats at the temporary folder before the store is
 * made, so every read and write stays there. It then stores the zone rules, builds the window over
 * the stepping clock, and loads it.
 */
#include "bench/micro/loaded_clock_window.h"

#include <QSettings>

namespace horvane::bench {

LoadedClockWindow::LoadedClockWindow(const char* zoneRules) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    store_ = std::make_unique<SettingsStore>("Horvane");
    store_->setValue("Zones", "Rules", zoneRules);

    ClockWindowServices services;
    services.time = &clock_;
    services.settings = store_.get();
    clockWindow_ = std::make_unique<ClockWindow>(std::move(services),
                                                 LoadClockSettings(*store_, {"en"}));
    clockWindow_->load();
}

}  // namespace horvane::bench
