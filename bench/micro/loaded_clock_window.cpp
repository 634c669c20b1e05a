#include "bench/micro/loaded_clock_window.h"

#include <QSettings>

namespace horvane::bench {

LoadedClockWindow::LoadedClockWindow(const char* zoneRules) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    store_ = std::make_unique<SettingsStore>("Horvane");
    // No download may leave this machine, even if a timer were to fire.
    store_->setValue("Network", "TimePage", "http://127.0.0.1:9/cgi-bin/timer.pl");
    store_->setValue("Network", "MakerPage", "http://127.0.0.1:9/");
    store_->setValue("Network", "ProbeSite", "http://127.0.0.1:9/");
    store_->setValue("Zones", "Rules", zoneRules);

    ClockWindowServices services;
    services.time = &clock_;
    services.settings = store_.get();
    services.anotherInstanceRunning = [] { return false; };
    services.showMessage = [](const QString&, const QString&) {};
    services.showInformation = [](const QString&, const QString&) {};
    clockWindow_ = std::make_unique<ClockWindow>(std::move(services));
    loaded_ = clockWindow_->load();
}

}  // namespace horvane::bench
