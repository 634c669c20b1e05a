// Frame styles, transparency and text colour.
#include <QBitmap>
#include <QPainter>

#include "clock_window/clock_window.h"
#include "clock_window/frame_palette.h"
#include "clock_window/label_style.h"
#include "platform/text_numbers.h"

namespace horvane {

namespace {

int PixelsOf(long twips, int twipsPerPixel) {
    return static_cast<int>(RoundHalfEven(static_cast<double>(twips) / twipsPerPixel));
}

}  // namespace

void ClockWindow::applyFrameStyle() {
    clearDrawing();
    setBackColour(kKeyColour);
    setLabelsOpaque(true);
    zoneLine_->move(timeLine_->x(), zoneLine_->y());
    makeOpaque();
    placeOnTop(PixelsOf(LeftTwips(), TwipsX), PixelsOf(TopTwips(), TwipsY),
                        PixelsOf(WidthTwips(), TwipsX), PixelsOf(HeightTwips(), TwipsY));
    SetWidthTwips(static_cast<double>(WinWidth));
    SetHeightTwips(static_cast<double>(WinHeight));

    const int frameStyle = settings_.frameStyle;
    if (const auto gradient = GradientFor(frameStyle)) {
        setBackColour(gradient->back);
        drawGradientFrame(this, gradient->mid, gradient->light, frameWidth_);
    } else if (frameStyle == kStyleOriginal) {
        drawBox(1, 1, width() - 2, height() - 2, kOriginalBoxColour);
        drawLine(0, 0, 0, height(), kOriginalLineColour);
        drawLine(0, 0, width(), 0, kOriginalLineColour);
    }
    if (frameStyle >= 0 && frameStyle <= kStyleOriginal) {
        SetWidthTwips(static_cast<double>(WidthTwips() + 15));
        SetHeightTwips(static_cast<double>(HeightTwips() + 15));
    }
    if (frameStyle == kStyleTransparent) {
        clearDrawing();
        setBackColour(kKeyColour);
        setLabelsOpaque(false);
        int perc = 100;
        makeTransparent(perc);
        placeOnTop(PixelsOf(LeftTwips(), TwipsX), PixelsOf(TopTwips(), TwipsY),
                            PixelsOf(WidthTwips(), TwipsX), PixelsOf(HeightTwips(), TwipsY));
    }
}

void ClockWindow::drawGradientFrame(QWidget* FormIn, std::uint32_t HiLiteCol,
                                      std::uint32_t ShadowCol, int Steps) {
    if (FormIn->isMinimized()) return;
    const int W = FormIn->width() - 1;
    const int H = FormIn->height() - 1;
    const std::vector<std::uint32_t> hiLite = RingColours(HiLiteCol, backColour(), Steps);
    const std::vector<std::uint32_t> shadow = RingColours(ShadowCol, backColour(), Steps);
    QPainter p(&image_);
    for (int i = 0; i < Steps; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        p.setPen(QPen(ColorFromBgr(hiLite[idx]), 0));
        p.drawLine(i, H - i, i, i);
        p.drawLine(i, i, W - i, i);
        p.setPen(QPen(ColorFromBgr(shadow[idx]), 0));
        p.drawLine(W - i, i, W - i, H - i);
        p.drawLine(W - i, H - i, i, H - i);
    }
    p.end();
    update();
}

long ClockWindow::makeTransparent(int& Perc) {
    if (Perc < 0 || Perc > 255) return 1;
    ChangeStyleWord(style_, true, WS_EX_LAYERED, true);
    maskSource_.clear();
    updateTransparencyMask();
    return 0;
}

long ClockWindow::makeOpaque() {
    ChangeStyleWord(style_, true, WS_EX_LAYERED, false);
    maskSource_.clear();
    clearMask();
    return 0;
}

void ClockWindow::updateTransparencyMask() {
    // Without a compositor a colour key is a window shape: every pixel that is
    // not the key colour stays, the rest lets the desktop and pointer through.
    // The shape follows the text, so it is rebuilt when a caption changes.
    if (!(style_.exStyle & WS_EX_LAYERED)) return;
    QString source =
        timeLine_->text() + '\n' + zoneLine_->text() + '\n' + zoneAbbreviation_->text();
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
        for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) {
            if (label->isVisible()) label->render(&painter, label->pos(), QRegion(), RenderFlag::DrawChildren);
        }
    }
    const QImage shape =
        rendered.createMaskFromColor(ColorFromBgr(backColour_).rgb(), Qt::MaskInColor);
    setMask(QBitmap::fromImage(shape));
}

void ClockWindow::applyFrame(int Index) {
    settings_.frameStyle = Index;
    applyFrameStyle();
    saveSettings();
}

void ClockWindow::applyTextColour(int Index) {
    const auto colour = TextColourFor(Index);
    if (!colour) return;
    settings_.textColour = *colour;
    setLabelsTextColour(settings_.textColour);
    saveSettings();
}

void ClockWindow::setLabelsOpaque(bool opaque) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_})
        label->setAutoFillBackground(opaque);
}

void ClockWindow::setLabelsTextColour(std::uint32_t bgr) {
    for (QLabel* label : {timeLine_, zoneLine_, zoneAbbreviation_}) SetTextColour(*label, bgr);
}

}  // namespace horvane
