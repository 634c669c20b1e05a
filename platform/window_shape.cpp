#include "platform/window_shape.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#if QT_CONFIG(xcb)
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif
#include <cstdint>
#include <vector>

namespace horvane {

void SetShapeInDevicePixels([[maybe_unused]] QWidget& window,
                            [[maybe_unused]] const QRegion& devicePixels) {
#if QT_CONFIG(xcb)
    // Qt's shape stands for an empty region (no shape), as QWidget::setMask
    // reads it; a native window not yet made gets Qt's shape when it is.
    if (devicePixels.isEmpty() || !window.testAttribute(Qt::WA_WState_Created)) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers too, without a connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    if (shape == nullptr || !shape->present) return;
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(static_cast<std::size_t>(devicePixels.rectCount()));
    for (const QRect& r : devicePixels) {
        rectangles.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                              static_cast<std::uint16_t>(r.width()),
                              static_cast<std::uint16_t>(r.height())});
    }
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0, 0,
                         static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(connection);
#endif
}

}  // namespace horvane
