#pragma once
// Keeps a top-level window on every virtual desktop (workspace) of an X11
// window manager: _NET_WM_DESKTOP = 0xFFFFFFFF plus the sticky state. The
// window manager drops both when a window is withdrawn, and a change of
// window type gives the widget a new native window, so they are set again
// each time the widget is shown. Other platforms have no such notion: there
// this does nothing.

class QWidget;

namespace horvane {

void KeepOnAllDesktops(QWidget& window);

}  // namespace horvane
