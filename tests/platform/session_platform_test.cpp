/*
 * Tests the two session checks. PlatformForSession picks a Qt platform list from the session's
 * environment, and RunsOnX11Only says whether the chosen platform leaves nothing but the X display
 * to run on.
 */
#include "platform/session_platform.h"

#include <gtest/gtest.h>

namespace horvane {
namespace {

struct SessionCase {
    const char* what;
    SessionEnvironment environment;  // WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, QT_QPA_PLATFORM
    const char* expected;
};

TEST(SessionPlatform, WaylandWithAnXServerRunsOnX11UnlessTheUserChose) {
    // Only a Wayland session, shown by either WAYLAND_DISPLAY or XDG_SESSION_TYPE, that also has a
    // DISPLAY gets "xcb;wayland". The expected result is the empty string without a DISPLAY, and
    // whenever QT_QPA_PLATFORM holds anything, even "xcb".
    const SessionCase cases[] = {
        {"Wayland socket and XWayland", {"wayland-0", "", ":0", ""}, "xcb;wayland"},
        {"Wayland session type and XWayland", {"", "wayland", ":1", ""}, "xcb;wayland"},
        {"Wayland without an X server", {"wayland-0", "wayland", "", ""}, ""},
        {"the user's platform", {"wayland-0", "wayland", ":0", "wayland"}, ""},
        {"the user's X11", {"wayland-0", "", ":0", "xcb"}, ""},
        {"an X11 session", {"", "x11", ":0", ""}, ""},
        {"a console", {"", "tty", "", ""}, ""},
    };
    for (const SessionCase& c : cases) {
        EXPECT_EQ(PlatformForSession(c.environment), c.expected) << c.what;
    }
}

TEST(SessionPlatform, OnlyAnX11PlatformWithoutFallbackNeedsTheXDisplay) {
    struct Case {
        const char* platformOption;
        SessionEnvironment environment;  // WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY, QT_QPA_PLATFORM
        bool x11Only;
    };
    // The -platform option outranks QT_QPA_PLATFORM, as the "xcb" row under a wayland variable
    // shows. With neither set, only a Wayland session type makes the answer false. "xcb:nograb"
    // still counts as X11 only, while "xcb;wayland" does not because its second entry is a
    // fallback.
    const Case cases[] = {
        {"", {"", "", "", ""}, true},                 // Qt's default outside Wayland
        {"", {"", "tty", "", ""}, true},
        {"", {"", "x11", ":0", ""}, true},
        {"", {"", "wayland", "", ""}, false},         // Qt picks Wayland there
        {"", {"", "", "", "xcb"}, true},
        {"", {"", "", "", "xcb:nograb"}, true},
        {"", {"", "", "", "offscreen"}, false},
        {"", {"wayland-0", "", ":0", "xcb;wayland"}, false},  // falls back to Wayland
        {"", {"", "", "", "wayland"}, false},
        {"xcb", {"", "wayland", "", "wayland"}, true},  // the option wins
        {"offscreen", {"", "", "", "xcb"}, false},
        {"minimal", {"", "", "", ""}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunsOnX11Only(c.platformOption, c.environment), c.x11Only)
            << "-platform '" << c.platformOption << "', QT_QPA_PLATFORM '" << c.environment.qpaPlatform
            << "', XDG_SESSION_TYPE '" << c.environment.sessionType << "'";
    }
}

}  // namespace
}  // namespace horvane
