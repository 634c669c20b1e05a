#include "platform/session_platform.h"

namespace horvane {

std::string PlatformForSession(const SessionEnvironment& environment) {
    const bool wayland =
        !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    if (!wayland || environment.display.empty() || !environment.qpaPlatform.empty()) return {};
    return "xcb;wayland";
}

}  // namespace horvane
