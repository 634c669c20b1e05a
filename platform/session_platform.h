#pragma once
// Which Qt platform to run on. Under Wayland a client may neither keep its
// window on top nor place it, so when an X server is reachable (XWayland) and
// the user has not chosen a platform, the clock runs on X11 there.

#include <string>

namespace horvane {

// The environment variables the choice depends on; empty means unset.
struct SessionEnvironment {
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string display;         // DISPLAY
    std::string qpaPlatform;     // QT_QPA_PLATFORM
};

// The value for QT_QPA_PLATFORM, or empty to leave Qt's own choice. Native
// Wayland stays the fallback should the X server not answer after all.
std::string PlatformForSession(const SessionEnvironment& environment);

// Whether Qt is going to run on X11 with no other platform to fall back on:
// by the -platform option's value (`platformOption`, empty without one), else
// by QT_QPA_PLATFORM, else by Qt's own choice, which is X11 outside a Wayland
// session. Only then does a missing X display end the program.
bool RunsOnX11Only(const std::string& platformOption, const SessionEnvironment& environment);

}  // namespace horvane
