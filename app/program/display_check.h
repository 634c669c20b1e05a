#pragma once
// Without a display the clock cannot run. Qt's X11 platform would abort the
// program (status 134, with advice to reinstall it); the clock says instead
// which display it could not open and ends with status 1.

#include <QString>

namespace horvane {

struct CommandLineAnswer;

// The line to print before ending with status 1 when the clock is to run on
// X11 alone and its display does not open; empty otherwise. Reads the
// platform and display from the command line, else from the environment, as
// Qt does; call it after the platform for the session has been chosen.
QString NoDisplayProblem(const CommandLineAnswer& commandLine);

}  // namespace horvane
