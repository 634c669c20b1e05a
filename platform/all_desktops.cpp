/*
 * Keeps a Qt top-level window on every virtual desktop of an X11 window manager, and puts it there
 * again each time it is shown. KeepOnAllDesktops installs an event filter that calls
 * PutOnAllDesktops on every Show event. PutOnAllDesktops interns the EWMH atoms. While the window
 * is unmapped, it writes the desktop and sticky-state properties on the window itself; once the
 * window is mapped, it sends requests to the root window instead. Without an X11 connection, or in
 * a build without xcb, nothing happens.
 */
#include "platform/all_desktops.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace horvane {

namespace {

#if QT_CONFIG(xcb)
// In EWMH, 0xFFFFFFFF in _NET_WM_DESKTOP means every desktop, action 1 in a _NET_WM_STATE request
// means add, and source 1 marks a normal application.
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
constexpr std::uint32_t kNetWmStateAdd = 1;
constexpr std::uint32_t kSourceApplication = 1;

// Every xcb reply is malloc'd and must be released with free; the deleter does this on each return
// path.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// With only_if_exists set to 0, the server creates the atom if it is missing. A failed round trip
// gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool HasAtom(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t value) {
    const ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // Format 32 means each item is one 32-bit atom, so the length in bytes divided by 4 is the
    // atom count. At most 1024 units are fetched.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == value) return true;
    }
    return false;
}

// The root window, and whether the window is mapped (then the window manager
// owns its desktop and state, and must be asked).
struct MapInfo {
    xcb_window_t root = XCB_WINDOW_NONE;
    bool mapped = false;
};

MapInfo MapInfoOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    MapInfo info;
    if (geometry) info.root = geometry->root;
    info.mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    return info;
}

// Sending to the root window with the substructure redirect and notify masks is how an EWMH window
// manager receives requests about a window it manages. The data holds five 32-bit words.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size(); ++i) message.data.data32[i] = data[i];
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void PutOnAllDesktops(QWidget& widget) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const xcb_atom_t desktop = Atom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = Atom(connection, "_NET_WM_STATE_STICKY");
    if (desktop == XCB_ATOM_NONE || state == XCB_ATOM_NONE || sticky == XCB_ATOM_NONE) return;

    const MapInfo info = MapInfoOf(connection, window);
    if (!info.mapped) {
        // Read by the window manager when it maps the window. Qt keeps the
        // states it finds here when it adds its own on mapping.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL,
                            32, 1, &kAllDesktops);
        // The filter runs on every show, so appending without this check would list the sticky
        // state more than once.
        if (!HasAtom(connection, window, state, sticky)) {
            xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32,
                                1, &sticky);
        }
    } else if (info.root != XCB_WINDOW_NONE) {
        SendToWindowManager(connection, info.root, window, desktop,
                            {kAllDesktops, kSourceApplication, 0, 0, 0});
        // The words are the action, the first state, a second state (none), and the source.
        SendToWindowManager(connection, info.root, window, state,
                            {kNetWmStateAdd, sticky, 0, kSourceApplication, 0});
    }
    // Requests are only queued until a flush, so without this the change could wait for Qt's next
    // flush.
    xcb_flush(connection);
}
#else
// Virtual desktops are an X11 notion.
void PutOnAllDesktops(QWidget&) {}
#endif

class AllDesktopsKeeper : public QObject {
  public:
    // The keeper is parented to the window, so it is deleted along with it. The filter always
    // returns false, so the Show event still reaches the window.
    explicit AllDesktopsKeeper(QWidget& window) : QObject(&window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent before the widget's native window is mapped.
        if (event->type() == QEvent::Show) PutOnAllDesktops(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void KeepOnAllDesktops(QWidget& window) {
    window.installEventFilter(new AllDesktopsKeeper(window));
    // A window that is already visible gets no Show event until it is hidden and shown again, so
    // it is placed now.
    if (window.isVisible()) PutOnAllDesktops(window);
}

}  // namespace horvane
