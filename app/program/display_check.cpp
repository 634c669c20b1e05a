/*
 * Tells, before the application object exists, whether the clock would fail to open its X display,
 * so it can end with a readable line. Off Windows it reads the same session variables as the
 * platform choice, checks only when X11 alone would run, and tries the -display value, else
 * DISPLAY.
 */
#include "app/program/display_check.h"

#include "app/program/command_line.h"
#ifndef _WIN32
#include "platform/session_platform.h"
#include "platform/x11_display.h"
#endif

namespace horvane {

QString NoDisplayProblem(const CommandLineAnswer& commandLine) {
#ifdef _WIN32
    Q_UNUSED(commandLine);
    return {};  // no X11 there
#else
    const SessionEnvironment environment{
        qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
        qEnvironmentVariable("XDG_SESSION_TYPE").toStdString(),
        qEnvironmentVariable("DISPLAY").toStdString(),
        qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(),
    };
    if (!RunsOnX11Only(commandLine.platform.toStdString(), environment)) return {};
    const QString display =
        !commandLine.display.isEmpty() ? commandLine.display : qEnvironmentVariable("DISPLAY");
    if (XDisplayOpens(display.toStdString())) return {};
    // An unset DISPLAY gets its own wording, since quoting an empty name would say nothing.
    if (display.isEmpty())
        return QStringLiteral("Horvane: cannot open the display: DISPLAY is not set\n");
    return QStringLiteral("Horvane: cannot open the display \"%1\"\n").arg(display);
#endif
}

}  // namespace horvane
