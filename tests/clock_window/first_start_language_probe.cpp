// Loads the clock window once under this process's locale environment, on a
// settings store in a temporary folder that holds no language or the one
// given, and prints the language index the window chose.
//   first_start_language_probe [STORED_LANGUAGE]
#include <QApplication>
#include <QNetworkProxy>
#include <cstdio>

#include "clock_window/clock_window.h"
#include "http/recording_clock_setter.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/fake_time_source.h"
#include "tests/clock_window/support/temp_settings_folder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    horvane::test_support::TempSettingsFolder folder;
    if (!folder.IsValid()) return 1;
    horvane::SettingsStore store("Horvane");
    // No window here runs its event loop, but no address may lead off this machine.
    store.setValue("Network", "TimePage", "http://127.0.0.1:9/cgi-bin/timer.pl");
    store.setValue("Network", "MakerPage", "http://127.0.0.1:9/");
    store.setValue("Network", "ProbeSite", "http://127.0.0.1:9/");
    if (argc > 1) store.setValue("Geometry", "Language", QString::fromLocal8Bit(argv[1]));

    horvane::test_support::FakeTimeSource clock;
    horvane::test_support::RecordingClockSetter clockSetter;
    horvane::ClockWindowServices services;
    services.time = &clock;
    services.settings = &store;
    services.anotherInstanceRunning = [] { return false; };
    services.clockSetter = &clockSetter;
    horvane::ClockWindow clockWindow(std::move(services));
    if (!clockWindow.load()) return 1;
    std::printf("%d %s\n", clockWindow.settings().language, clockWindow.menu().close->text().toUtf8().constData());
    return 0;
}
