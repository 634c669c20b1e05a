/*
 * Chooses, from environment variables only, whether to ask Qt for X11 before Wayland, and whether
 * X11 is the only platform Qt will try.
 */
#include "platform/session_platform.h"

namespace horvane {

std::string PlatformForSession(const SessionEnvironment& environment) {
    const bool wayland =
        !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    // Only a Wayland session with DISPLAY set and QT_QPA_PLATFORM unset gets "xcb;wayland"; a
    // platform the user set always wins.
    if (!wayland || environment.display.empty() || !environment.qpaPlatform.empty()) return {};
    return "xcb;wayland";
}

bool RunsOnX11Only(const std::string& platformOption, const SessionEnvironment& environment) {
    const std::string& chosen = !platformOption.empty() ? platformOption : environment.qpaPlatform;
    // Without any choice, only a session type of "wayland" rules out X11; WAYLAND_DISPLAY is not
    // looked at here.
    if (chosen.empty()) return environment.sessionType != "wayland";
    // "xcb", or "xcb:<its options>"; a list ("xcb;wayland") has a fallback.
    if (chosen.find(';') != std::string::npos) return false;
    // "xcb:foo" counts as X11 only, while "wayland" does not.
    return chosen.substr(0, chosen.find(':')) == "xcb";
}

}  // namespace horvane
