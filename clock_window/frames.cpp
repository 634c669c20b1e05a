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

    const int frameStyle = settings_.frameStyle;
    if (const auto gradient = GradientFor(frameStyle)) {
        setBackColour(gradient->back);
        drawGradientFrame(gradient->mid, gradient->light, frameWidth_);
    } else if (frameStyle == kStyleOriginal) {
        drawBox(1, 1, width() - 2, height() - 2, kOriginalBoxColour);
        drawLine(0, 0, 0, height(), kOriginalLineColour);
        drawLine(0, 0, width(), 0, kOriginalLineColour);
    }
    if (frameStyle >= 0 && frameStyle <= kStyleOriginal) setFixedSize(size() + FrameGrowth());
    if (frameStyle == kStyleTransparent) {
        clearDrawing();
        setBackColour(kKeyColour);
        setLabelsOpaque(false);
        makeTransparent();
        showAt(QRect(pos(), size()));
    }
}

void ClockWindow::drawGradientFrame(std::uint32_t highlight, std::uint32_t shadow, int steps) {
    if (isMinimized()) return;
    const int W = width() - 1;
    const int H = height() - 1;
    const std::vector<std::uint32_t> highlightRings = RingColours(highlight, backColour(), steps);
    const std::vector<std::uint32_t> shadowRings = RingColours(shadow, backColour(), steps);
    QPainter p(&image_);
    for (int i = 0; i < steps; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        p.setPen(QPen(ColorFromBgr(highlightRings[idx]), 0));
        p.drawLine(i, H - i, i, i);
        p.drawLine(i, i, W - i, i);
        p.setPen(QPen(ColorFromBgr(shadowRings[idx]), 0));
        p.drawLine(W - i, i, W - i, H - i);
        p.drawLine(W - i, H - i, i, H - i);
    }
    p.end();
    update();
}

void ClockWindow::makeTransparent() {
    seeThrough_ = true;
    maskSource_.clear();
    updateTransparencyMask();
}

void ClockWindow::makeOpaque() {
    seeThrough_ = false;
    maskSource_.clear();
    clearMask();
}

void ClockWindow::updateTransparencyMask() {
    // Without a compositor a colour key is a window shape: every pixel that is
    // not the key colour stays, the rest lets the desktop and pointer through.
    // The shape follows the text, so it is rebuilt when a caption changes.
    if (!seeThrough_) return;
    QString source =
        timeLine_->text() + '\n' + zoneLine_->text() + '\n' + zoneAbbreviation_->text();
    for (const QLabel* label : placeLines_.labels()) source += '\n' + label->text();
    source += QString("\n%1%2%3x%4")
                  .arg(zoneLine_->isVisible())
                  .arg(zoneAbbreviation_->isVisible())
                  .arg(width())
                  .arg(height());
    if (source == maskSource_) return;
    maskSource_ = source;
    // Rendered piece by piece: rendering the window itself would be clipped
    // to the shape it already has and leave the rest of the image undefined.
    QImage rendered(size(), QImage::Format_RGB32);
    rendered.fill(ColorFromBgr(backColour_));
    {
        QPainter painter(&rendered);
        painter.drawImage(0, 0, image_);
        std::vector<QLabel*> labels = placeLines_.labels();
        labels.insert(labels.begin(), {timeLine_, zoneLine_, zoneAbbreviation_});
        for (QLabel* label : labels) {
            if (label->isVisible()) label->render(&painter, label->pos(), QRegion(), RenderFlag::DrawChildren);
        }
    }
    const QImage shape =
        rendered.createMaskFromColor(ColorFromBgr(backColour_).rgb(), Qt::MaskInColor);
    setMask(QBitmap::fromImage(shape));
}

void ClockWindow::applyFrame(int style) {
    settings_.frameStyle = style;
    applyFrameStyle();
    saveSettings();
}

void ClockWindow::applyTextColour(int index) {
    const auto colour = TextColourFor(index);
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

void ClockWindow::setLabelsTextColour(std::uint32_t bgr) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) SetTextColour(*label, bgr);
    for (QLabel* label : placeLines_.labels()) SetTextColour(*label, bgr);
}

}  // namespace horvane
