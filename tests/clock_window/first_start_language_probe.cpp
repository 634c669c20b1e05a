// Loads the clock window once under this process's locale environment, on a
// settings store in a temporary folder that holds no language or the one
// given, and prints the language index the window chose.
//   first_start_language_probe [STORED_LANGUAGE]
#include <QApplication>
#include <cstdio>

#include "clock_window/clock_window.h"
#include "platform/settings_store.h"
#include "fake_time_source.h"
#include "tests/clock_window/support/temp_settings_folder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    horvane::test_support::TempSettingsFolder folder;
    if (!folder.IsValid()) return 1;
    horvane::SettingsStore store("Horvane");
    if (argc > 1) store.setValue("Geometry", "Language", QString::fromLocal8Bit(argv[1]));

    horvane::test_support::FakeTimeSource clock;
    horvane::ClockWindowServices services;
    services.time = &clock;
    services.settings = &store;
    horvane::ClockWindow clockWindow(std::move(services));
    clockWindow.load();
    std::printf("%d %s\n", clockWindow.settings().language, clockWindow.menu().close->text().toUtf8().constData());
    return 0;
}
