// Starts the clock as the program wires it, once, under this process's locale
// environment, on a settings store in a temporary folder that holds no
// language or the one given; closes it, and prints the language number the
// settings file then holds and the caption of "Close". The time check is
// never started.
//   first_start_language_probe [STORED_LANGUAGE]
#include <QApplication>
#include <cstdio>

#include "app/program/clock_program.h"
#include "fake_time_source.h"
#include "platform/settings_store.h"
#include "tests/clock_window/support/temp_settings_folder.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    horvane::test_support::TempSettingsFolder folder;
    if (!folder.IsValid()) return 1;
    horvane::SettingsStore store("Horvane");
    if (argc > 1) store.setValue("Geometry", "Language", QString::fromLocal8Bit(argv[1]));

    horvane::test_support::FakeTimeSource clock;
    horvane::ClockSurroundings surroundings;
    surroundings.time = &clock;
    surroundings.settings = &store;
    horvane::ClockProgram program(std::move(surroundings));
    program.window().load();
    const QString close = program.window().menu().close->text();
    program.window().close();
    std::printf("%s %s\n", qUtf8Printable(store.value("Geometry", "Language", "none")),
                qUtf8Printable(close));
    return 0;
}
