/*
 * Probes an X display by opening a connection and closing it at once.
 */
#include "platform/x11_display.h"

#include <xcb/xcb.h>

namespace horvane {

bool XDisplayOpens(const std::string& displayName) {
    xcb_connection_t* connection =
        xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), nullptr);
    // Read before the connection is freed.
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}

}  // namespace horvane
