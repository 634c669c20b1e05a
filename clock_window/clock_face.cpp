#include "clock_window/clock_face.h"

#include <QBitmap>
#include <QPainter>
#include <cmath>
#include <vector>

namespace horvane {

QColor ClockFace::background() const {
    if (const auto gradient = GradientFor(frame_)) return gradient->back;
    // "Original" shows the see-through colour as a near-black background.
    return kKeyColour;
}

QSize ClockFace::sizeAround(QSize lines) const {
    return isSeeThrough() ? lines : lines + strip_;
}

QImage ClockFace::draw(QSize size, qreal ratio) const {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background());
    const QSize framed = isSeeThrough() ? size : size - strip_;
    if (const auto gradient = GradientFor(frame_)) {
        drawBand(image, framed, *gradient);
    } else if (frame_ == FrameStyle::Original) {
        drawOriginal(image, framed);
    }
    return image;
}

void ClockFace::drawBand(QImage& image, QSize framed, const GradientStyle& gradient) const {
    // One ring per device pixel: at a scale factor the band blends in finer
    // steps instead of showing enlarged ones.
    const qreal ratio = image.devicePixelRatio();
    const QSize device = framed * ratio;
    const int steps = static_cast<int>(std::nearbyint(bandWidth_ * ratio));
    const int W = device.width() - 1;
    const int H = device.height() - 1;
    const std::vector<QColor> highlight = RingColours(gradient.mid, gradient.back, steps);
    const std::vector<QColor> shadow = RingColours(gradient.light, gradient.back, steps);
    QPainter p(&image);
    p.scale(1 / ratio, 1 / ratio);  // device pixels; the fills round to whole ones
    for (int i = 0; i < steps; ++i) {
        const auto ring = static_cast<std::size_t>(i);
        const int across = W - 2 * i + 1;
        const int down = H - 2 * i + 1;
        p.fillRect(QRect(i, i, 1, down), highlight[ring]);
        p.fillRect(QRect(i, i, across, 1), highlight[ring]);
        p.fillRect(QRect(W - i, i, 1, down), shadow[ring]);
        p.fillRect(QRect(i, H - i, across, 1), shadow[ring]);
    }
}

void ClockFace::drawOriginal(QImage& image, QSize framed) {
    QPainter p(&image);
    const int w = framed.width();
    const int h = framed.height();
    // The amber box's outline inside (1, 1) .. (w - 2, h - 2), then the grey
    // left and top edges.
    const QRect box(1, 1, w - 2, h - 2);
    p.fillRect(QRect(box.left(), box.top(), box.width(), 1), kOriginalBoxColour);
    p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), kOriginalBoxColour);
    p.fillRect(QRect(box.left(), box.top(), 1, box.height()), kOriginalBoxColour);
    p.fillRect(QRect(box.right(), box.top(), 1, box.height()), kOriginalBoxColour);
    p.fillRect(QRect(0, 0, 1, h), kOriginalLineColour);
    p.fillRect(QRect(0, 0, w, 1), kOriginalLineColour);
}

QRegion ClockFace::seeThroughShape(const QImage& rendered) const {
    // Without a compositor a colour key is a window shape: every pixel that
    // is not the key colour stays, the rest lets the desktop and pointer through.
    if (!isSeeThrough()) return {};
    return QRegion(
        QBitmap::fromImage(rendered.createMaskFromColor(kKeyColour.rgb(), Qt::MaskInColor)));
}

}  // namespace horvane
