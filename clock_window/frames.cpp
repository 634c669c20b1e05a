// Frame styles, transparency and text colour.
#include <QBitmap>
#include <QPainter>
#include <cmath>

#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/label_style.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"
#include "platform/window_shape.h"

namespace horvane {

namespace {

// The strip frame styles 0..5 add at the right and bottom: one pixel of a
// 96-DPI screen, in this screen's pixels.
QSize FrameGrowth() {
    return QSize(static_cast<int>(RoundHalfEven(LogicalDpiX() / kBaseDpi)),
                 static_cast<int>(RoundHalfEven(LogicalDpiY() / kBaseDpi)));
}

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

}  // namespace

void ClockWindow::applyFrameStyle() {
    clearDrawing();
    setBackColour(kKeyColour);
    setLabelsOpaque(true);
    zoneLine_->move(timeLine_->x(), zoneLine_->y());
    makeOpaque();
    showAt(QRect(pos(), size()));
    setFixedSize(layoutSize_);

    const FrameStyle style = settings_.frameStyle;
    if (const auto gradient = GradientFor(style)) {
        setBackColour(gradient->back);
        drawGradientFrame(gradient->mid, gradient->light, frameWidth_);
    } else if (style == FrameStyle::Original) {
        drawBox(QRect(1, 1, width() - 2, height() - 2), kOriginalBoxColour);
        fillDrawing(QRect(0, 0, 1, height()), kOriginalLineColour);
        fillDrawing(QRect(0, 0, width(), 1), kOriginalLineColour);
    }
    if (style != FrameStyle::Transparent) {
        setFixedSize(size() + FrameGrowth());
    } else {
        clearDrawing();
        setBackColour(kKeyColour);
        setLabelsOpaque(false);
        makeTransparent();
        showAt(QRect(pos(), size()));
    }
}

void ClockWindow::drawGradientFrame(QColor highlight, QColor shadow, int width) {
    if (isMinimized()) return;
    // One ring per device pixel: at a scale factor the band blends in finer
    // steps instead of showing enlarged ones.
    const qreal ratio = image_.devicePixelRatio();
    const QSize device = size() * ratio;
    const int steps = static_cast<int>(RoundHalfEven(width * ratio));
    const int W = device.width() - 1;
    const int H = device.height() - 1;
    const std::vector<QColor> highlightRings = RingColours(highlight, backColour_, steps);
    const std::vector<QColor> shadowRings = RingColours(shadow, backColour_, steps);
    QPainter p(&image_);
    p.scale(1 / ratio, 1 / ratio);  // device pixels; the fills round to whole ones
    for (int i = 0; i < steps; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        const int across = W - 2 * i + 1;
        const int down = H - 2 * i + 1;
        p.fillRect(QRect(i, i, 1, down), highlightRings[idx]);
        p.fillRect(QRect(i, i, across, 1), highlightRings[idx]);
        p.fillRect(QRect(W - i, i, 1, down), shadowRings[idx]);
        p.fillRect(QRect(i, H - i, across, 1), shadowRings[idx]);
    }
    p.end();
    update();
}

void ClockWindow::makeTransparent() {
    seeThrough_ = true;
    shapeSource_.clear();
    updateTransparencyMask();
}

void ClockWindow::makeOpaque() {
    seeThrough_ = false;
    shapeSource_.clear();
    deviceShape_ = QRegion();
    clearMask();
}

void ClockWindow::updateTransparencyMask() {
    // Without a compositor a colour key is a window shape: every pixel that is
    // not the key colour stays, the rest lets the desktop and pointer through.
    // The shape is the labels as they render, so it is made again only when
    // what they render has changed: rendering them paints them.
    if (!seeThrough_) return;
    QString source =
        timeLine_->text() + '\n' + zoneLine_->text() + '\n' + zoneAbbreviation_->text();
    for (const PlaceLine* line : placeLines_.lines()) source += '\n' + line->text();
    source += QString("\n%1%2%3x%4")
                  .arg(zoneLine_->isVisible())
                  .arg(zoneAbbreviation_->isVisible())
                  .arg(width())
                  .arg(height());
    if (source == shapeSource_) return;
    shapeSource_ = source;
    // Rendered piece by piece: rendering the window itself would be clipped
    // to the shape it already has and leave the rest of the image undefined.
    // At the screen's resolution, so the shape follows the letters' device
    // pixels.
    const qreal ratio = image_.devicePixelRatio();
    QImage rendered(size() * ratio, QImage::Format_RGB32);
    rendered.setDevicePixelRatio(ratio);
    rendered.fill(backColour_);
    {
        QPainter painter(&rendered);
        painter.drawImage(0, 0, image_);
        std::vector<QWidget*> lines = {timeLine_, zoneLine_, zoneAbbreviation_};
        for (PlaceLine* line : placeLines_.lines()) lines.push_back(line);
        for (QWidget* line : lines) {
            if (line->isVisible()) line->render(&painter, line->pos(), QRegion(), RenderFlag::DrawChildren);
        }
    }
    deviceShape_ = QRegion(
        QBitmap::fromImage(rendered.createMaskFromColor(backColour_.rgb(), Qt::MaskInColor)));
    if (ratio == 1) {
        setMask(deviceShape_);
        return;
    }
    // Qt's mask is in device-independent pixels: it covers every one that
    // holds text, and the screen gets the exact shape after it.
    setMask(CoverInLogicalPixels(deviceShape_, ratio, size()));
    SetShapeInDevicePixels(*this, deviceShape_);
}

void ClockWindow::applyFrame(FrameStyle style) {
    settings_.frameStyle = style;
    applyFrameStyle();
    saveSettings();
}

void ClockWindow::applyTextColour(int item) {
    const auto colour = TextColourFor(item);
    if (!colour) return;
    settings_.textColour = *colour;
    setLabelsTextColour(settings_.textColour);
    saveSettings();
}

void ClockWindow::setLabelsOpaque(bool opaque) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) {
        label->setAutoFillBackground(opaque);
    }
    for (PlaceLine* line : placeLines_.lines()) line->setAutoFillBackground(opaque);
}

void ClockWindow::setLabelsTextColour(QColor colour) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) SetTextColour(*label, colour);
    for (PlaceLine* line : placeLines_.lines()) SetTextColour(*line, colour);
}

}  // namespace horvane
