#pragma once
// The program's command line. --help and --version answer at once, before
// any window, lock or settings exist and without a display. Qt's own options
// (-platform, -display, -style, ...) are left for the application object.
// Anything else is refused with the usage text and status 2.

#include <QString>
#include <QStringList>

namespace horvane {

struct CommandLineAnswer {
    bool runClock = true;
    int exitCode = 0;  // when the clock is not run
    QString standardOutput;
    QString standardError;
    // The values of Qt's -platform and -display options; empty without them.
    QString platform;
    QString display;
};

// `arguments` as the program received them, its own path first.
CommandLineAnswer ReadCommandLine(const QStringList& arguments);

}  // namespace horvane
