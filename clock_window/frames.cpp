// Frame styles, transparency and text colour.
#include <QBitmap>
#include <QPainter>

#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/label_style.h"
#include "platform/screen_metrics.h"
#include "platform/text_numbers.h"

namespace horvane {

namespace {

// The strip frame styles 0..5 add at the right and bottom: one pixel of a
// 96-DPI screen, in this screen's pixels.
QSize FrameGrowth() {
    return QSize(static_cast<int>(RoundHalfEven(LogicalDpiX() / kBaseDpi)),
                 static_cast<int>(RoundHalfEven(LogicalDpiY() / kBaseDpi)));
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
        drawBox(1, 1, width() - 2, height() - 2, kOriginalBoxColour);
        drawLine(0, 0, 0, height(), kOriginalLineColour);
        drawLine(0, 0, width(), 0, kOriginalLineColour);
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

void ClockWindow::drawGradientFrame(QColor highlight, QColor shadow, int steps) {
    if (isMinimized()) return;
    const int W = width() - 1;
    const int H = height() - 1;
    const std::vector<QColor> highlightRings = RingColours(highlight, backColour_, steps);
    const std::vector<QColor> shadowRings = RingColours(shadow, backColour_, steps);
    QPainter p(&image_);
    for (int i = 0; i < steps; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        p.setPen(QPen(highlightRings[idx], 0));
        p.drawLine(i, H - i, i, i);
        p.drawLine(i, i, W - i, i);
        p.setPen(QPen(shadowRings[idx], 0));
        p.drawLine(W - i, i, W - i, H - i);
        p.drawLine(W - i, H - i, i, H - i);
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
    for (const QLabel* label : placeLines_.labels()) source += '\n' + label->text();
    source += QString("\n%1%2%3x%4")
                  .arg(zoneLine_->isVisible())
                  .arg(zoneAbbreviation_->isVisible())
                  .arg(width())
                  .arg(height());
    if (source == shapeSource_) return;
    shapeSource_ = source;
    // Rendered piece by piece: rendering the window itself would be clipped
    // to the shape it already has and leave the rest of the image undefined.
    QImage rendered(size(), QImage::Format_RGB32);
    rendered.fill(backColour_);
    {
        QPainter painter(&rendered);
        painter.drawImage(0, 0, image_);
        std::vector<QLabel*> labels = placeLines_.labels();
        labels.insert(labels.begin(), {timeLine_, zoneLine_, zoneAbbreviation_});
        for (QLabel* label : labels) {
            if (label->isVisible()) label->render(&painter, label->pos(), QRegion(), RenderFlag::DrawChildren);
        }
    }
    setMask(QBitmap::fromImage(rendered.createMaskFromColor(backColour_.rgb(), Qt::MaskInColor)));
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
    for (QLabel* label : placeLines_.labels()) label->setAutoFillBackground(opaque);
}

void ClockWindow::setLabelsTextColour(QColor colour) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) SetTextColour(*label, colour);
    for (QLabel* label : placeLines_.labels()) SetTextColour(*label, colour);
}

}  // namespace horvane
