#include "platform/window_shape.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#if QT_CONFIG(xcb)
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif
#include <cmath>
#include <cstdint>
#include <vector>

namespace horvane {

namespace {

// The device-independent pixels that hold any part of `device` (device
// pixels, `ratio` to one of them) in a window of `size`.
QRegion CoverInLogicalPixels(const QRegion& device, qreal ratio, QSize size) {
    QBitmap cover(size);
    cover.fill(Qt::color0);
    QPainter painter(&cover);
    for (const QRect& r : device) {
        const QPoint topLeft(static_cast<int>(std::floor(r.left() / ratio)),
                             static_cast<int>(std::floor(r.top() / ratio)));
        const QPoint end(static_cast<int>(std::ceil((r.right() + 1) / ratio)),
                         static_cast<int>(std::ceil((r.bottom() + 1) / ratio)));
        painter.fillRect(QRect(topLeft, end - QPoint(1, 1)), Qt::color1);
    }
    painter.end();
    return QRegion(cover);
}

// The window's X shape, after Qt has sent the widget's mask.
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

}  // namespace

void SetWindowShape(QWidget& window, const QRegion& devicePixels) {
    const qreal ratio = window.devicePixelRatioF();
    if (ratio == 1) {
        window.setMask(devicePixels);
        return;
    }
    // Qt's mask covers every device-independent pixel that holds text; the
    // screen gets the exact shape after it.
    window.setMask(CoverInLogicalPixels(devicePixels, ratio, window.size()));
    SetShapeInDevicePixels(window, devicePixels);
}

}  // namespace horvane
