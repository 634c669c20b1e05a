#pragma once
// Whether an X server answers at a display, asked before Qt is: Qt's X11
// platform aborts the program when it cannot open its display.

#include <string>

namespace horvane {

// True when a connection to `displayName` (DISPLAY's value when empty) can be
// opened; it is closed again at once.
bool XDisplayOpens(const std::string& displayName);

}  // namespace horvane
